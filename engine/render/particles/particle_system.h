#pragma once
#include <vector>
#include "engine/core/object/behaviour.h"

namespace engine {

// A particle effect's playback state. Only the time-keeping is modelled (the backend would draw
// the particles): a playing system's time runs with scaled game time (or unscaled, if asked);
// a looping one wraps its time, a non-looping one stops by itself once its time reaches the
// duration. Play on awake starts it whenever it becomes enabled (so set it before its object is
// first active); becoming disabled stops and clears it.
//
// Play, Stop, Pause and Clear act on this system and, with withChildren, on the systems of its
// active descendants too.
class ParticleSystem : public Behaviour {
 public:
  struct MainModule {
    float duration = 5.0f;  // seconds
    bool loop = true;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
  };

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }

  // From stopped: starts at time 0. From paused: resumes. Playing: nothing.
  void Play(bool withChildren = true);
  // Stops emitting and rewinds the time to 0; the particles stay until Clear.
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Removes the particles.
  void Clear(bool withChildren = true);
  // Adds count particles at once, whatever the state.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return isPlaying(); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  int particleCount() const { return particleCount_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Fn>
  void ForTree(bool withChildren, Fn fn);

  MainModule main_;
  State state_ = State::Stopped;
  float time_ = 0.0f;
  int particleCount_ = 0;
  std::vector<ParticleSystem*> tree_;  // ForTree's list, kept so a crash's effects allocate nothing
};

}  // namespace engine
