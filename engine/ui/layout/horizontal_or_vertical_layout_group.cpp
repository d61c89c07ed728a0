/*
 * Measures and places children in a single row or column. CalcAlongAxis totals the children's
 * minimum, preferred and flexible sizes for an axis, and SetChildrenAlongAxis reads those totals
 * back to share out the actual size, so the totals must be up to date first. Both get each child's
 * figures from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/core/math/mathf.h"
#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // An uncontrolled child has its present size as both minimum and preferred, so it can't shrink;
  // force-expand below may still widen the slot around it.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = static_cast<float>(axis == 0 ? this->padding.horizontal() : this->padding.vertical());
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0;
  // True when the axis runs across the children: axis 0 of a vertical group or axis 1 of a
  // horizontal one.
  bool acrossRow = isVertical != (axis == 1);
  for (const Ref<RectTransform>& ref : rectChildren()) {
    const RectTransform* child = ref.get();
    if (!child) continue;
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    if (acrossRow) {
      // Across the row the children share the same space, so the largest one decides instead of
      // the sum.
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!acrossRow && rectChildCount() > 0) {
    // The loop added spacing after every child, but there is none after the last. Three children
    // of 50, spacing 10 and padding 20 come to 20 + 180 - 10 = 190.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // A child may report a preferred size below its minimum; the total preferred must not fall under
  // the total minimum.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* self = rectTransform();
  if (!self) return;
  float size = self->rect().size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  float padding = static_cast<float>(axis == 0 ? this->padding.horizontal() : this->padding.vertical());
  bool acrossRow = isVertical != (axis == 1);
  const std::vector<Ref<RectTransform>>& children = rectChildren();

  if (acrossRow) {
    float inner = size - padding;
    for (const Ref<RectTransform>& ref : children) {
      RectTransform* child = ref.get();
      if (!child) continue;
      float min, preferred, flexible;
      GetChildSizes(child, axis, control, expand, min, preferred, flexible);
      // With size 200 and padding 20, inner is 180: a child preferring 100 gets 100, and a
      // flexible one gets min(180, 200) = 180. The child's minimum wins even when it is larger
      // than inner.
      float required = std::max(min, std::min(inner, flexible > 0 ? size : preferred));
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // The child keeps its size and is shifted inside its slot: 100 in a slot of 180 at
        // alignment 0.5 moves by 40.
        SetChildAlongAxis(child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? this->padding.left : this->padding.top);
  float flexibleMultiplier = 0;
  float surplus = size - totalPreferredSize(axis);
  if (surplus > 0) {
    if (totalFlexibleSize(axis) == 0) {
      // With nothing flexible to take the surplus, the whole block is moved by the alignment. The
      // total includes padding, which is taken off to leave the size of the content alone.
      pos = GetStartOffset(axis, totalPreferredSize(axis) - padding);
    } else if (totalFlexibleSize(axis) > 0) {
      // Spare room per unit of flexible size: a surplus of 90 over a total of 3 gives 30 each.
      flexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero; the factor then stays 0 and children start from their
  // minimum.
  if (totalMinSize(axis) != totalPreferredSize(axis)) {
    // How far children grow from minimum to preferred: totals of 100 and 300 in a size of 200 give
    // 0.5. Below the total minimum it clamps to 0, so children keep their minimum and run past the
    // end.
    minMaxLerp = Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
  }
  for (const Ref<RectTransform>& ref : children) {
    RectTransform* child = ref.get();
    if (!child) continue;
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      SetChildAlongAxis(child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child still takes up
    // its full share.
    pos += childSize + spacing;
  }
}

}  // namespace engine
