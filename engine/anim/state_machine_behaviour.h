#pragma once

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Script attached to a state of a controller (AnimatorState::AddBehaviour). Each animator gets
// its own instances when its controller is bound, so they may keep per-animator fields.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // When the state is entered (the default state: at the animator's first update).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
  // Each update in which the state is current, after its clip advanced.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
  // When a transition or Play leaves the state.
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
};

}  // namespace engine
