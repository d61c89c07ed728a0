#pragma once
#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/base/game_namespace.h"

namespace game {

// Copies a ragdoll set-up from one skeleton onto another whose bones carry the same names.
//
// _CopyRagdoll: for every transform under rootTo (itself included) and every body of rigidbodies
// whose object has the same name, the target gets the source's rigid body, box, sphere, capsule
// and mesh colliders and character joint: added when it lacks one the source has, else the
// source's settings copied onto its own. toRigidbodies then becomes the matched target bodies in
// match order, and every joint on them is re-linked to the body among them named like its
// connected body; a joint whose connected body has no such namesake is left unconnected, with a
// warning, rather than jointed to the source skeleton. Each frame with `copy` set, the flag is
// cleared and the copy runs.
//
// _GetRootRagdoll: while getRootRagdoll is set, clears it and fills rigidbodies with every body
// under rootFrom. Nothing in the game runs it.
//
// A missing root logs one line naming the component and the field, and nothing is done.
class CopyRagdoll : public Behaviour {
 public:
  bool getRootRagdoll = false;
  Ref<Transform> rootFrom;
  std::vector<Ref<Rigidbody>> rigidbodies;
  bool copy = false;
  Ref<Transform> rootTo;
  std::vector<Ref<Rigidbody>> toRigidbodies;

  void _CopyRagdoll();
  void _GetRootRagdoll();

 protected:
  void Update() override;
};

}  // namespace game
