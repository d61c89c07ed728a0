/*
 * Transfers ragdoll parts between skeletons by matching object names. One step gathers the source
 * bodies into a list; the copy step walks the target hierarchy against that list, then mends the
 * joints in a second pass. The two passes share toRigidbodies, which holds the bodies matched by
 * the latest copy.
 */
#include "game/delivery/devtools/copy_ragdoll.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/delivery/devtools/dev_log.h"
#include "game/foundation/helpers.h"

namespace game {

namespace {

// Adds the source's component of type T to the target, or copies it onto the target's own.
template <class T>
void CopyPart(GameObject* target, const GameObject* source) {
  // A part the source lacks is skipped, so whatever the target already has of that type stays.
  const T* from = source->GetComponent<T>();
  if (!from) return;
  if (T* own = target->GetComponent<T>()) {
    ComponentExtensions::GetCopyOf(own, from);
  } else {
    ComponentExtensions::AddComponent(target, from);
  }
}

Rigidbody* Namesake(const std::vector<Ref<Rigidbody>>& bodies, const std::string& name) {
  // The first body with the name wins, so duplicate names resolve to the earliest match.
  for (const Ref<Rigidbody>& body : bodies) {
    if (body && body->gameObject()->name() == name) return body.get();
  }
  return nullptr;
}

}  // namespace

void CopyRagdoll::Update() {
  if (!copy) return;
  // Cleared before the work, so a missing root is logged once per request and not every frame.
  copy = false;
  _CopyRagdoll();
}

void CopyRagdoll::_CopyRagdoll() {
  if (!rootTo) {
    DevLog::MissingField(*this, "CopyRagdoll", "rootTo");
    return;
  }
  std::vector<Ref<Rigidbody>> matched;
  for (Transform* target : rootTo->gameObject()->GetComponentsInChildren<Transform>()) {
    GameObject* to = target->gameObject();
    for (const Ref<Rigidbody>& source : rigidbodies) {
      // Names are compared exactly. Two sources sharing a name both apply to the same target, the
      // later one on top, and its body is then listed twice.
      if (!source || source->gameObject()->name() != to->name()) continue;
      const GameObject* from = source->gameObject();
      CopyPart<Rigidbody>(to, from);
      CopyPart<BoxCollider>(to, from);
      CopyPart<SphereCollider>(to, from);
      CopyPart<CapsuleCollider>(to, from);
      CopyPart<MeshCollider>(to, from);
      CopyPart<CharacterJoint>(to, from);
      if (Rigidbody* body = to->GetComponent<Rigidbody>()) matched.emplace_back(body);
    }
  }
  // The new list first, so the joints are re-linked among the copied bodies.
  toRigidbodies = std::move(matched);
  // Linking waits until every bone has been visited, because a joint may refer to a body that is
  // matched later in the walk.
  for (const Ref<Rigidbody>& body : toRigidbodies) {
    CharacterJoint* joint = body->gameObject()->GetComponent<CharacterJoint>();
    if (!joint || !joint->connectedBody()) continue;
    const std::string wanted = joint->connectedBody()->gameObject()->name();
    Rigidbody* link = Namesake(toRigidbodies, wanted);
    if (!link) {
      Debug::LogWarning("CopyRagdoll: the joint of \"" + body->gameObject()->name() + "\" has no body \"" + wanted +
                        "\" among the copies and is left unconnected");
    }
    // A null link is passed on deliberately: it detaches the joint from the body it named before.
    joint->SetConnectedBody(link);
  }
}

void CopyRagdoll::_GetRootRagdoll() {
  if (!getRootRagdoll) return;
  getRootRagdoll = false;
  if (!rootFrom) {
    DevLog::MissingField(*this, "CopyRagdoll", "rootFrom");
    return;
  }
  // Emptied only after the root check, so a failed request keeps the list gathered earlier.
  rigidbodies.clear();
  for (Rigidbody* body : rootFrom->gameObject()->GetComponentsInChildren<Rigidbody>()) rigidbodies.emplace_back(body);
}

}  // namespace game
