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

// Lists the eligible elements (after the children's) and controllers (before the children's,
// each object's self controllers before its others) of every active rectangle below `go`.
void Gather(GameObject& go, LayoutRebuilder::Scratch& out) {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  const bool rect = dynamic_cast<RectTransform*>(go.transform()) != nullptr;
  if (rect) {
    const std::size_t first = out.controllers.size();
    std::size_t selfControllers = 0;
    for (const auto& component : go.components()) {
      auto* controller = dynamic_cast<ILayoutController*>(component.get());
      if (!controller || !Eligible(*component)) continue;
      out.controllers.push_back(controller);
      if (!dynamic_cast<ILayoutSelfController*>(controller)) continue;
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
    auto* element = dynamic_cast<ILayoutElement*>(component.get());
    if (element && Eligible(*component)) out.elements.push_back(element);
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
