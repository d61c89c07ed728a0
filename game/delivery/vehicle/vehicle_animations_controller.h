#pragma once
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/base/game_namespace.h"

namespace game {

// The vehicle body's look: its animation parameters follow the touch input, and on a crash the
// body turns from animated into physical and is thrown aside.
class VehicleAnimationsController : public Behaviour {
 public:
  Ref<Animator> animator;
  Ref<Rigidbody> vehicleRigid;
  Ref<Collider> vehicleColl;
  bool getVehicle = false;      // set when the component becomes active; not read
  bool activeAnimator = false;  // not used

  // Speed of the throw, times the unit forward plus or minus right of the body.
  static constexpr float kThrowSpeed = 2.5f;

  // On: the animator stops, the body falls under gravity with a solid collider and is thrown
  // toward the front left (cause on the right), the front right (cause on the left) or, for a
  // head-on crash, either at random. Off: the body is kinematic again, its collider a disabled
  // trigger, and the animator is reset.
  void _SetRagdoll(bool active);
  void _GetVehicle() {}  // does nothing

 protected:
  void OnEnable() override { getVehicle = true; }
  void Start() override;
  void Update() override;

 private:
};

}  // namespace game
