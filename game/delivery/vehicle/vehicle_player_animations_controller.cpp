#include "game/delivery/vehicle/vehicle_player_animations_controller.h"

#include "engine/physics/collider.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/vehicle/animator_reset.h"

namespace game {

namespace {
void SetBodyPhysical(Rigidbody& body, bool physical) {
  body.SetUseGravity(physical);
  body.SetIsKinematic(!physical);
  if (Collider* collider = body.GetComponent<Collider>()) {
    collider->SetIsTrigger(!physical);
    collider->SetEnabled(physical);
  }
}
}  // namespace

void VehiclePlayerAnimationsController::_Setup() {
  if (!setup) return;
  curAnimatorController = nullptr;
  setup = false;
}

void VehiclePlayerAnimationsController::ChooseController() {
  if (curAnimatorController) return;
  AnimatorControllerPtr chosen;
  if (deliveryDataTransferObj) {
    for (const auto& row : deliveryDataTransferObj->vehicleSkins) {
      const Vehicles* vehicle = row.vehiclePrefab.Get();
      if (vehicle && vehicle->vehicleID == deliveryDataTransferObj->vehicleID) {
        chosen = row.playerAnimController;
        break;
      }
    }
  }
  curAnimatorController = chosen;
  if (!animator) return;
  animator->SetController(std::move(chosen));
  ResetAnimator(animator.get());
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

void VehiclePlayerAnimationsController::_SetRagdoll(bool active) {
  if (active && animator) animator->SetEnabled(false);
  for (const Ref<Rigidbody>& body : rigidbodies) {
    if (body) SetBodyPhysical(*body, active);
  }
  if (!active) ResetAnimator(animator.get());
}

void VehiclePlayerAnimationsController::_GetRigidbodies() {
  if (!getRigid) return;
  getRigid = false;
  rigidbodies.clear();
  if (!rootBone) return;
  for (Rigidbody* body : rootBone->GetComponentsInChildren<Rigidbody>(true)) {
    rigidbodies.emplace_back(body);
    SetBodyPhysical(*body, false);
  }
}

}  // namespace game
