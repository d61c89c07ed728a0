#include "engine/ui/layout/layout_rebuilder.h"

#include <cstddef>
#include <utility>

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

const LayoutRebuilder::Scratch::TypeFacts& Facts(const Component& c, LayoutRebuilder::Scratch& scratch) {
  const std::type_info* type = &typeid(c);
  for (const auto& facts : scratch.types) {
    if (facts.type == type) return facts;
  }
  const auto* controller = dynamic_cast<const ILayoutController*>(&c);
  scratch.types.push_back({type, dynamic_cast<const RectTransform*>(&c) != nullptr,
                           dynamic_cast<const ILayoutElement*>(&c) != nullptr, controller != nullptr,
                           dynamic_cast<const ILayoutSelfController*>(controller) != nullptr});
  return scratch.types.back();
}

// Lists the eligible elements (after the children's) and controllers (before the children's,
// each object's self controllers before its others) of every active rectangle below `go`.
void Gather(GameObject& go, LayoutRebuilder::Scratch& out) {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  const bool rect = go.transform() && Facts(*go.transform(), out).rect;
  if (rect) {
    const std::size_t first = out.controllers.size();
    std::size_t selfControllers = 0;
    for (const auto& component : go.components()) {
      const auto facts = Facts(*component, out);
      if (!facts.controller || !Eligible(*component)) continue;
      out.controllers.push_back(dynamic_cast<ILayoutController*>(component.get()));
      if (!facts.selfController) continue;
      // Moved up past the others listed before it, keeping the order within each kind.
      for (std::size_t i = out.controllers.size() - 1; i > first + selfControllers; --i) {
        std::swap(out.controllers[i], out.controllers[i - 1]);
      }
      ++selfControllers;
    }
  }
  for (const auto& child : go.children()) Gather(*child, out);
  if (!rect) return;
  for (const auto& component : go.components()) {
    if (Facts(*component, out).element && Eligible(*component)) {
      out.elements.push_back(dynamic_cast<ILayoutElement*>(component.get()));
    }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  Scratch scratch;
  ForceRebuildLayoutImmediate(layoutRoot, scratch);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot, Scratch& scratch) {
  if (!layoutRoot || !layoutRoot->gameObject()) return;
  scratch.elements.clear();
  scratch.controllers.clear();
  Gather(*layoutRoot->gameObject(), scratch);
  for (ILayoutElement* e : scratch.elements) e->CalculateLayoutInputHorizontal();
  for (ILayoutController* c : scratch.controllers) c->SetLayoutHorizontal();
  for (ILayoutElement* e : scratch.elements) e->CalculateLayoutInputVertical();
  for (ILayoutController* c : scratch.controllers) c->SetLayoutVertical();
}

}  // namespace engine
