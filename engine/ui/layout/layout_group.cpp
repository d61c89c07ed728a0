/*
 * Collects the child rectangles a group arranges, keeps the sizes the group reports, and places
 * children inside the padding. CalculateLayoutInputHorizontal rebuilds the child list, so it has
 * to run before the rest of a layout pass reads children_. SetLayoutInputForAxis fills the totals
 * behind the size getters, while GetStartOffset and SetChildAlongAxis do the placing.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/core/object/game_object.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

namespace {
bool IgnoresLayout(const GameObject& go) {
  for (const auto& c : go.components()) {
    const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
    if (!ignorer || c->isBeingDestroyed()) continue;
    // A disabled ignorer has no say, so its object is laid out as usual.
    if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    if (ignorer->ignoreLayout()) return true;
  }
  return false;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return AsRect(transform()); }

void LayoutGroup::Awake() { EnsureRectTransform(gameObject()); }

int LayoutGroup::rectChildCount() const {
  int n = 0;
  for (const auto& ref : children_) n += ref ? 1 : 0;
  return n;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (const auto& child : gameObject()->children()) {
    if (child->isBeingDestroyed() || !child->activeInHierarchy() || IgnoresLayout(*child)) continue;
    if (auto* rt = AsRect(child->transform())) children_.emplace_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const RectTransform* rt = rectTransform();
  float available = rt ? rt->rect().size()[axis] : 0.0f;
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  // With 200 available, padding 10 and 10 and content 100, the surplus is 80; an alignment
  // fraction of 0.5 starts the content at 10 + 40 = 50. Overfull content has a negative surplus,
  // which moves the start back by the same fraction.
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  if (!child) return;
  // sizeDelta equals the size only where the anchors coincide, which this call makes so on the
  // axis.
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

}  // namespace engine
