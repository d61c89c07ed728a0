#pragma once
#include "engine/core/world/frame_order.h"

namespace engine {

// A per-World service of a higher layer, created on first use through World::System<S>().
// It registers its frame work with World::AddHook in its constructor, at its
// point of the frame_order table.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
};

}  // namespace engine
