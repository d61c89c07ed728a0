#pragma once
#include <cstddef>

#include "engine/core/world/frame_order.h"

namespace engine {

// A per-World service of a higher layer, created on first use through World::System<S>().
// It registers its frame work with World::AddHook in its constructor, at its
// point of the frame_order table.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  // A small number per system class, handed out on the class's first use and the same in every
  // World: each World keeps its own systems in a table by these numbers, so a lookup is an index.
  template <class S>
  static size_t KindOf() {
    static const size_t kind = NextKind();
    return kind;
  }

 private:
  static size_t NextKind();
};

}  // namespace engine
