#pragma once
#include <vector>

#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"

namespace engine {

class Animator;
class World;

// Updates the World's animators once a frame, after the tweens (frame_order::kAnimators), in the
// order they woke. An animator that wakes during the pass is first updated in the next frame.
class AnimatorSystem : public WorldSystem {
 public:
  explicit AnimatorSystem(World& world);

  // Called by Animator::Awake.
  void Register(Animator* animator);
  int animatorCount() const;

 private:
  void Update();

  World& world_;
  static constexpr size_t kReservedAnimators = 256;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
