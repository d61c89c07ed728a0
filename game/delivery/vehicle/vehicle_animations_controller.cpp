/*
 * Runs the vehicle body in two modes. While it is animated, each frame copies the touch input's
 * flags into the animator; _SetRagdoll(true) stops the animator, frees the body and throws it by
 * the input's crashDir, which therefore has to be set before that call. _SetRagdoll(false) returns
 * the body to the animator.
 */
#include "game/delivery/vehicle/vehicle_animations_controller.h"

#include "game/delivery/following/movement_driver.h"
#include "game/delivery/vehicle/animator_reset.h"
#include "game/delivery/vehicle/ragdoll_bone.h"

namespace game {

void VehicleAnimationsController::Start() {
  // The body's physics as the first crash makes it, built now rather than in play.
  if (vehicleRigid && vehicleColl && vehicleRigid->GetComponent<Collider>() == vehicleColl.get()) {
    // The warm-up finds the collider through the body itself, so it fits only when vehicleColl is
    // the one found there.
    WarmRagdollBones({vehicleRigid});
  }
}

void VehicleAnimationsController::Update() {
  MovementDriver* input = MovementDriver::Instance();
  if (!input || !animator) return;
  animator->SetBool("Move", input->move);
  animator->SetBool("TurnLeft", input->left);
  animator->SetBool("TurnRight", input->right);
}

void VehicleAnimationsController::_SetRagdoll(bool active) {
  if (!active) {
    if (vehicleRigid) {
      vehicleRigid->SetUseGravity(false);
      vehicleRigid->SetIsKinematic(true);
    }
    if (vehicleColl) {
      vehicleColl->SetIsTrigger(true);
      vehicleColl->SetEnabled(false);
    }
    ResetAnimator(animator.get());
    return;
  }
  if (animator) animator->SetEnabled(false);
  if (vehicleColl) {
    vehicleColl->SetIsTrigger(false);
    vehicleColl->SetEnabled(true);
  }
  if (!vehicleRigid) return;
  vehicleRigid->SetUseGravity(true);
  // Has to come before the throw, since a kinematic body takes no force.
  vehicleRigid->SetIsKinematic(false);

  MovementDriver* input = MovementDriver::Instance();
  const int crashDir = input ? input->crashDir : 0;
  // For crashDir 1 the pick is 0 (left) or 1 (right); otherwise it is -1, which matches neither
  // test below, so crashDir alone decides.
  const int pick = crashDir == 1 ? Random::Range(0, 2) : -1;  // a head-on crash picks a side
  const Transform* body = vehicleRigid->transform();
  Vector3 throwDir;
  if (pick == 0 || crashDir == 2) {
    throwDir = body->forward() - body->right();
  } else if (pick == 1 || crashDir == 3) {
    throwDir = body->forward() + body->right();
  } else {
    // A crashDir outside 1 to 3, such as the 0 used without an input, lets the body fall without a
    // throw.
    return;
  }
  // Forward and right are perpendicular, so the throw adds 2.5 * 1.41, about 3.5, whatever the
  // body's mass.
  vehicleRigid->AddForce(throwDir * kThrowSpeed, ForceMode::VelocityChange);
}

}  // namespace game
