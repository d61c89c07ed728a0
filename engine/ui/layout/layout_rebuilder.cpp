#include "engine/ui/layout/layout_rebuilder.h"

#include <cstddef>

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

// By index, without a copy of the list, so that a steady frame allocates nothing; a component
// added meanwhile is seen too.
template <class T, class Call>
void ForEach(GameObject& go, Call call) {
  for (size_t i = 0; i < go.components().size(); ++i) {
    Component* c = go.components()[i].get();
    if (auto* t = dynamic_cast<T*>(c); t && Eligible(*c)) call(*t);
  }
}

template <class Call>
void CalculateInputs(GameObject& go, Call call) {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  for (const auto& child : go.children()) CalculateInputs(*child, call);
  if (!dynamic_cast<RectTransform*>(go.transform())) return;
  ForEach<ILayoutElement>(go, call);
}

// Self controllers first, then the others.
template <class Call>
void Control(GameObject& go, Call call) {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  if (dynamic_cast<RectTransform*>(go.transform())) {
    ForEach<ILayoutController>(go, [&](ILayoutController& c) {
      if (dynamic_cast<ILayoutSelfController*>(&c)) call(c);
    });
    ForEach<ILayoutController>(go, [&](ILayoutController& c) {
      if (!dynamic_cast<ILayoutSelfController*>(&c)) call(c);
    });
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
