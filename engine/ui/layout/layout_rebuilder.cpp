#include "engine/ui/layout/layout_rebuilder.h"

#include <vector>

#include "engine/core/object/game_object.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

namespace {

bool Eligible(const Component& c) {
  if (c.isBeingDestroyed()) return false;
  const auto* b = dynamic_cast<const Behaviour*>(&c);
  return !b || b->isActiveAndEnabled();
}

template <class T>
std::vector<T*> Find(GameObject& go) {
  std::vector<T*> out;
  for (const auto& c : go.components()) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && Eligible(*c)) out.push_back(t);
  }
  return out;
}

template <class Call>
void CalculateInputs(GameObject& go, Call call) {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  for (const auto& child : go.children()) CalculateInputs(*child, call);
  if (!dynamic_cast<RectTransform*>(go.transform())) return;
  for (ILayoutElement* e : Find<ILayoutElement>(go)) call(*e);
}

template <class Call>
void Control(GameObject& go, Call call) {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  if (dynamic_cast<RectTransform*>(go.transform())) {
    std::vector<ILayoutController*> controllers = Find<ILayoutController>(go);
    for (ILayoutController* c : controllers) {
      if (dynamic_cast<ILayoutSelfController*>(c)) call(*c);
    }
    for (ILayoutController* c : controllers) {
      if (!dynamic_cast<ILayoutSelfController*>(c)) call(*c);
    }
  }
  for (const auto& child : go.children()) Control(*child, call);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (!layoutRoot || !layoutRoot->gameObject()) return;
  GameObject& root = *layoutRoot->gameObject();
  CalculateInputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  CalculateInputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
