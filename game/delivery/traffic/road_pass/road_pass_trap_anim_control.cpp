#include "game/delivery/traffic/road_pass/road_pass_trap_anim_control.h"

#include "engine/physics/collider.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/vehicle/ragdoll_bone.h"

namespace game {

void RoadPassTrapAnimControl::Update() {
  _Default();
  _SetAnimations();
}

void RoadPassTrapAnimControl::_Default() {
  if (!defaultSet) return;
  defaultSet = false;
  // The bones' colliders start switched off, so the first fall would build their physics in
  // play: built once here instead, at the first enable.
  if (!ragdollWarmed_) {
    ragdollWarmed_ = true;
    WarmRagdollBones(rigidbodies);
  }
  _SetRagdoll(false);
}

void RoadPassTrapAnimControl::_SetAnimations() {
  if (animator && roadPassTrap) animator->SetBool(kMoveHash, roadPassTrap->move);
}

void RoadPassTrapAnimControl::_SetRagdoll(bool active) { SetRagdoll(animator.get(), rigidbodies, active); }

void RoadPassTrapAnimControl::_GetRigidbodies() {
  if (!getRigid) return;
  getRigid = false;
  rigidbodies = CollectRagdollBones(rootBone.get(), false);
}

void RoadPassTrapAnimControl::OnTriggerEnter(Collider* other) {
  if (!other || !other->GetComponent<VehicleColliderDetector>()) return;
  if (roadPassTrap) roadPassTrap->move = false;
  _SetRagdoll(true);
  const Vector3 away = (transform()->position() - other->transform()->position()).normalized();  // zero within 1e-5
  const Vector3 push = (away + transform()->up()) * kPush;
  for (const Ref<Rigidbody>& bone : rigidbodies) {
    if (bone) bone->AddForce(push, ForceMode::VelocityChange);
  }
}

}  // namespace game
