#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/base/game_namespace.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The driver's look: the animation controller of the vehicle being driven (from the record's
// vehicle table), animation parameters that follow the touch input, and the ragdoll.
class VehiclePlayerAnimationsController : public Behaviour {
 public:
  Ref<Animator> animator;
  Ref<DeliveryDataTransferObj> deliveryDataTransferObj;
  AnimatorControllerPtr curAnimatorController;  // chosen for the current vehicle, or none
  bool getRigid = false;  // _GetRigidbodies collects the bodies once while set
  Ref<Transform> rootBone;
  std::vector<Ref<Rigidbody>> rigidbodies;
  bool setup = false;  // choose the controller again at the next frame

  // On: the animator stops and every ragdoll body falls with a solid collider. Off: every body
  // is kinematic with a disabled trigger collider, and the animator is reset.
  void _SetRagdoll(bool active);
  // The set-up check of the frame step alone: a pending set-up forgets the chosen controller.
  void _Setup();
  // While getRigid is set, once: rigidbodies becomes every body under rootBone, each switched off
  // (without the animator reset).
  void _GetRigidbodies();

 protected:
  void OnEnable() override { setup = true; }
  void Start() override;
  void Update() override;

 private:
  void ChooseController();
};

}  // namespace game
