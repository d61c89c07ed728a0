#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/base/game_namespace.h"

namespace game {

// A ragdoll bone switched on (it falls under gravity with its collider, if any, solid and
// enabled) or off (kinematic without gravity, its collider a disabled trigger). The driver and
// the pedestrians share it.
void SetRagdollBone(Rigidbody& bone, bool physical);

// The whole ragdoll on (the animator disabled, every bone falling) or off (every bone passive,
// then the animator restarted from its initial state, ResetAnimator).
void SetRagdoll(Animator* animator, const std::vector<Ref<Rigidbody>>& bones, bool active);

// The bones of a ragdoll: every rigid body on rootBone's object and its descendants (the
// inactive ones too when asked), each made passive; none without a root bone.
std::vector<Ref<Rigidbody>> CollectRagdollBones(const Transform* rootBone, bool includeInactive);

// Builds the bones' physics ahead of their first fall, which would otherwise build it in play:
// each bone switched on for one structure pass (no step: nothing moves and no contact is seen),
// then given back exactly the settings it had. Switched off, the bones keep what was built.
void WarmRagdollBones(const std::vector<Ref<Rigidbody>>& bones);

}  // namespace game
