/*
 * Switches the rigid bodies of a ragdoll between animated and physical, and prepares them for the
 * first switch. CollectRagdollBones supplies the list in its passive state, SetRagdoll flips the
 * whole list together with the animator, and WarmRagdollBones runs the same per-bone switch
 * briefly and undoes it.
 */
#include "game/delivery/vehicle/ragdoll_bone.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/delivery/vehicle/animator_reset.h"

namespace game {

void SetRagdollBone(Rigidbody& bone, bool physical) {
  bone.SetUseGravity(physical);
  bone.SetIsKinematic(!physical);
  if (Collider* collider = bone.GetComponent<Collider>()) {
    collider->SetIsTrigger(!physical);
    collider->SetEnabled(physical);
  }
}

void SetRagdoll(Animator* animator, const std::vector<Ref<Rigidbody>>& bones, bool active) {
  // The animator stops first, so that it doesn't pose bones that physics is about to move.
  if (active && animator) animator->SetEnabled(false);
  for (const Ref<Rigidbody>& bone : bones) {
    if (bone) SetRagdollBone(*bone, active);
  }
  // Comes last, so the animator restarts on bones that are already kinematic.
  if (!active) ResetAnimator(animator);
}

std::vector<Ref<Rigidbody>> CollectRagdollBones(const Transform* rootBone, bool includeInactive) {
  std::vector<Ref<Rigidbody>> bones;
  if (!rootBone) return bones;
  for (Rigidbody* bone : rootBone->GetComponentsInChildren<Rigidbody>(includeInactive)) {
    bones.emplace_back(bone);
    SetRagdollBone(*bone, false);
  }
  return bones;
}

void WarmRagdollBones(const std::vector<Ref<Rigidbody>>& bones) {
  struct Settings {
    Rigidbody* bone;
    Collider* collider;
    bool gravity, kinematic, trigger, enabled;
  };
  std::vector<Settings> before;
  for (const Ref<Rigidbody>& bone : bones) {
    if (!bone) continue;
    Collider* collider = bone->GetComponent<Collider>();
    before.push_back({bone.get(), collider, bone->useGravity(), bone->isKinematic(),
                      collider && collider->isTrigger(), collider && collider->enabled()});
    // The settings are recorded just before the switch, so the list must hold each bone once: a
    // second entry would record the switched-on state and leave the bone on.
    SetRagdollBone(*bone, true);
  }
  if (before.empty()) return;
  Physics::SyncTransforms();
  for (const Settings& s : before) {
    s.bone->SetUseGravity(s.gravity);
    s.bone->SetIsKinematic(s.kinematic);
    if (s.collider) {
      s.collider->SetIsTrigger(s.trigger);
      s.collider->SetEnabled(s.enabled);
    }
  }
}

}  // namespace game
