/*
 * Resolves the hit's two Refs on each call, so the answers follow the objects as they are now, not
 * as they were at the query.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/core/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider* RaycastHit::collider() const { return hitCollider.get(); }
Rigidbody* RaycastHit::rigidbody() const { return hitRigidbody.get(); }

GameObject* RaycastHit::gameObject() const {
  // The body comes first: a hit on a child's collider reports the parent object that carries the
  // Rigidbody.
  if (Rigidbody* body = hitRigidbody.get()) return body->gameObject();
  Collider* c = hitCollider.get();
  return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  GameObject* go = gameObject();
  return go ? go->transform() : nullptr;
}

}  // namespace engine
