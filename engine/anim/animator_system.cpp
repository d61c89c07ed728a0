#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world/world.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
  world.AddHook(frame_order::kAnimators, [this] { Update(); });
  // Room for a level's animators, so that one first switched on in play does not grow the list.
  animators_.reserve(kReservedAnimators);
}

void AnimatorSystem::Register(Animator* animator) { animators_.emplace_back(animator); }

int AnimatorSystem::animatorCount() const {
  return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](const auto& a) { return bool(a); }));
}

void AnimatorSystem::Update() {

  const float scaled = static_cast<float>(world_.time().deltaTime);
  const float unscaled = static_cast<float>(world_.time().unscaledDeltaTime);
  const size_t count = animators_.size();  // later arrivals wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i].get();
    if (a && a->isActiveAndEnabled()) a->Step(a->unscaledTime() ? unscaled : scaled);
  }
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
