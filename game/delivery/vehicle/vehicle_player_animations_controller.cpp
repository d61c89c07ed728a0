/*
 * Gives the driver the animator controller that belongs to the vehicle, feeds it the touch input
 * and switches it to a ragdoll on request. Becoming active just raises a flag; the next Update
 * clears the old choice, picks a controller from the record and then sets the parameters, in that
 * order.
 */
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"

#include "game/delivery/following/movement_driver.h"
#include "game/delivery/vehicle/active_ragdoll.h"
#include "game/delivery/vehicle/animator_reset.h"
#include "game/delivery/vehicle/ragdoll_bone.h"

namespace game {

void VehiclePlayerAnimationsController::_Setup() {
  if (!setup) return;
  curAnimatorController = nullptr;
  setup = false;
}

void VehiclePlayerAnimationsController::ChooseController() {
  // A choice holds until _Setup clears it; while none has been found, the search runs again each
  // frame.
  if (curAnimatorController) return;
  AnimatorControllerPtr chosen;
  if (deliveryDataTransferObj) {
    for (const auto& row : deliveryDataTransferObj->vehicleSkins) {
      const Vehicles* vehicle = row.vehiclePrefab.Get();
      // The id is read from the row's prefab, and the first matching row wins.
      if (vehicle && vehicle->vehicleID == deliveryDataTransferObj->vehicleID) {
        chosen = row.playerAnimController;
        break;
      }
    }
  }
  // Stored first, because chosen is moved from below.
  curAnimatorController = chosen;
  if (!animator) return;
  animator->SetController(std::move(chosen));
  ResetAnimator(animator.get());
}

void VehiclePlayerAnimationsController::Start() {
  // The first crash's physics and wait, made now rather than in play.
  WarmRagdollBones(rigidbodies);
  ActiveRagdoll::Warm();
}

void VehiclePlayerAnimationsController::Update() {
  _Setup();
  ChooseController();
  MovementDriver* input = MovementDriver::Instance();
  if (!input || !animator) return;
  animator->SetBool("Move", input->move);
  animator->SetBool("TurnLeft", input->left);
  animator->SetBool("TurnRight", input->right);
  animator->SetInteger("CrashDir", input->crashDir);
}

void VehiclePlayerAnimationsController::_SetRagdoll(bool active) { SetRagdoll(animator.get(), rigidbodies, active); }

void VehiclePlayerAnimationsController::_GetRigidbodies() {
  if (!getRigid) return;
  // Later calls keep the collected list until the flag is raised again.
  getRigid = false;
  rigidbodies = CollectRagdollBones(rootBone.get(), true);
}

}  // namespace game
