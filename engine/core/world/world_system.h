#pragma once

namespace engine {

// Points of the frame where a layer above the core (physics, tweens, animators, rendering) runs
// its work. See World::Frame for the whole order.
enum class FrameSlot {
  FixedSimulate,   // each fixed step, after FixedUpdate (3D physics, then 2D)
  FixedCallbacks,  // each fixed step, after every simulation: trigger and collision callbacks
  EarlyUpdate,     // after the fixed steps, before Update (pointer-on-collider events)
  AfterUpdate,     // after Update and its coroutines, before LateUpdate (tweens, then animators)
  Render,          // after LateUpdate (visibility, drawing)
};

// A per-World service of a higher layer, created on first use through World::System<S>().
// It registers its frame work with World::AddHook in its constructor.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
};

}  // namespace engine
