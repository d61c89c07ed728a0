/*
 * Moves a system between stopped, playing and paused, and advances its time while it plays. Play,
 * Stop, Pause and Clear hand a small function to ForTree, which applies it to one system or a
 * whole subtree. The particle count is separate from the time: Update never changes it.
 */
#include "engine/render/particles/particle_system.h"

#include <cmath>

#include "engine/core/api/time.h"
#include "engine/core/object/game_object.h"

namespace engine {

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
  fn(*this);
  if (!withChildren) return;
  // The list is a member, so fn must not start another ForTree with children on this system while
  // the loop runs.
  gameObject()->GetComponentsInChildren(false, tree_);
  for (ParticleSystem* ps : tree_) {
    if (ps != this) fn(*ps);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Stopped) ps.time_ = 0.0f;
    ps.state_ = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    ps.state_ = State::Stopped;
    ps.time_ = 0.0f;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) { ps.particleCount_ = 0; });
}

void ParticleSystem::Emit(int count) {
  if (count > 0) particleCount_ += count;
}

void ParticleSystem::OnEnable() {
  // Starts this system alone; those below go by their own playOnAwake.
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  state_ = State::Stopped;
  time_ = 0.0f;
  particleCount_ = 0;
}

void ParticleSystem::Update() {
  if (state_ != State::Playing) return;
  const float dt = main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  time_ += dt * main_.simulationSpeed;
  if (time_ >= main_.duration) {
    if (main_.loop) {
      // Keeps the overshoot so that loops do not drift: with duration 5, a time of 5.2 becomes 0.2
      // and 12 becomes 2. A duration of 0 must not reach fmod, which would give NaN.
      time_ = main_.duration > 0 ? std::fmod(time_, main_.duration) : 0.0f;
    } else {
      state_ = State::Stopped;
      time_ = 0.0f;
    }
  }
}

}  // namespace engine
