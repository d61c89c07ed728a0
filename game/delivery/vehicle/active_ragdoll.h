#pragma once
#include "engine/anim/state_machine_behaviour.h"
#include "game/base/game_namespace.h"

namespace game {

// On the crash state of the driver's state machine: 0.25 s after the state starts, the spawned
// driver falls as a ragdoll. The wait runs on the Player of the state machine's object, so it
// ends with that object.
class ActiveRagdoll : public StateMachineBehaviour {
 public:
  static constexpr float kDelay = 0.25f;

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo) override;
  // Makes ahead of the first crash what its delayed fall needs, so that the crash allocates
  // nothing: the shared wait and a coroutine frame of the fall's size, kept for reuse.
  static void Warm();
};

}  // namespace game
