#include "engine/ui/layout/layout_rebuilder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "engine/core/object/game_object.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

namespace {

using TypeFacts = LayoutRebuilder::Scratch::TypeFacts;

// The distance from a component's Component part to one of its interfaces. Within one
// most-derived class it never varies, so the walk finds an interface by adding it instead of a
// cross-cast per component (the casts were most of the walk's time).
template <class I>
std::ptrdiff_t OffsetOf(const I* part, const Component& c) {
  return part ? reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(&c) : 0;
}
template <class I>
I* At(Component* c, std::ptrdiff_t offset) {
  return std::launder(reinterpret_cast<I*>(reinterpret_cast<char*>(c) + offset));
}

std::size_t SlotOf(const std::type_info* type, std::size_t mask) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
}

void Index(LayoutRebuilder::Scratch& scratch, std::uint32_t entry) {
  const std::size_t mask = scratch.slots.size() - 1;
  std::size_t i = SlotOf(scratch.types[entry].type, mask);
  while (scratch.slots[i] != 0) i = (i + 1) & mask;
  scratch.slots[i] = entry + 1;
}

// What a component's class is, found by casting once per class and kept in the scratch: the
// walk runs twice a frame over every UI object.
const TypeFacts& Facts(const Component& c, LayoutRebuilder::Scratch& scratch) {
  const std::type_info* type = &typeid(c);
  auto& types = scratch.types;
  auto& slots = scratch.slots;
  if (!slots.empty()) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = SlotOf(type, mask); slots[i] != 0; i = (i + 1) & mask) {
      if (types[slots[i] - 1].type == type) return types[slots[i] - 1];
    }
  }
  const auto* controller = dynamic_cast<const ILayoutController*>(&c);
  const auto* element = dynamic_cast<const ILayoutElement*>(&c);
  types.push_back({type, dynamic_cast<const Behaviour*>(&c) != nullptr, element != nullptr, controller != nullptr,
                   dynamic_cast<const ILayoutSelfController*>(controller) != nullptr, OffsetOf(element, c),
                   OffsetOf(controller, c)});
  if (types.size() * 2 > slots.size()) {
    // Kept at most half full, so a free slot ends every search.
    slots.assign(std::max<std::size_t>(64, slots.size() * 2), 0);
    for (std::uint32_t e = 0; e < types.size(); ++e) Index(scratch, e);
  } else {
    Index(scratch, static_cast<std::uint32_t>(types.size() - 1));
  }
  return types.back();
}

bool Eligible(const Component& c, const TypeFacts& facts) {
  if (c.isBeingDestroyed()) return false;
  return !facts.behaviour || static_cast<const Behaviour&>(c).isActiveAndEnabled();
}

// Lists the eligible elements (after the children's) and controllers (before the children's,
// each object's self controllers before its others) of every active rectangle below `go`.
void Gather(GameObject& go, LayoutRebuilder::Scratch& out) {
  if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
  const bool rect = go.transform() && go.transform()->isRect();
  if (rect) {
    const std::size_t first = out.controllers.size();
    std::size_t selfControllers = 0;
    for (const auto& component : go.components()) {
      const TypeFacts& facts = Facts(*component, out);
      if (!facts.controller || !Eligible(*component, facts)) continue;
      out.controllers.push_back(At<ILayoutController>(component.get(), facts.controllerOffset));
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
    const TypeFacts& facts = Facts(*component, out);
    if (facts.element && Eligible(*component, facts)) {
      out.elements.push_back(At<ILayoutElement>(component.get(), facts.elementOffset));
    }
  }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect) rect->NoteLayoutChange();
}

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
