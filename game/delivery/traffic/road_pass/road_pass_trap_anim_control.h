#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/base/game_namespace.h"
#include "game/delivery/traffic/road_pass/road_pass_trap.h"

namespace game {

// A pedestrian's animation and ragdoll, on its body's trigger. Each frame: a pending reset (the
// first frame after it is enabled) switches the ragdoll off; then the animator's bool "Move"
// follows the walker's move. When the player's vehicle (a collider carrying a
// VehicleColliderDetector) enters the trigger, the walker stops, the ragdoll goes on and every
// bone is pushed away from the vehicle and up: a velocity change of (s + up) x 2.5, s the unit
// direction from the vehicle's trigger to this object (none when they are within 0.00001). The
// vehicle is not crashed. A knocked-over pedestrian stays down until its object is enabled again.
class RoadPassTrapAnimControl : public Behaviour {
 public:
  Ref<RoadPassTrap> roadPassTrap;
  Ref<Animator> animator;
  bool getRigid = false;  // authoring switch of _GetRigidbodies
  Ref<Transform> rootBone;
  std::vector<Ref<Rigidbody>> rigidbodies;  // the ragdoll's bones
  bool defaultSet = false;  // ragdoll reset pending

  static constexpr const char* kMoveParameter = "Move";
  static constexpr int kMoveHash = Animator::StringToHash(kMoveParameter);
  static constexpr float kPush = 2.5f;

  // On: the animator is disabled and every bone falls under gravity with a solid collider. Off:
  // every bone is kinematic with a disabled trigger collider, then the animator is restarted from
  // its initial state.
  void _SetRagdoll(bool active);
  // Authoring, when getRigid is set: clears it; rigidbodies becomes every rigid body on rootBone's
  // object and its active descendants, each made passive as by _SetRagdoll(false) (without the
  // animator restart).
  void _GetRigidbodies();

  void OnTriggerEnter(Collider* other) override;

 protected:
  void OnEnable() override { defaultSet = true; }
  void Update() override;

 private:
  void _Default();
  void _SetAnimations();
  bool ragdollWarmed_ = false;
};

}  // namespace game
