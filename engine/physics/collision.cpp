/*
 * Carries the other side of a contact to a callback. Its object and transform are looked up from
 * the refs on each call, so they can become null if a Collision is kept.
 */
#include "engine/physics/collision.h"

#include "engine/core/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collision::Collision(Ref<Collider> collider, Ref<Rigidbody> rigidbody, std::vector<ContactPoint> contacts,
                     Vector3 relativeVelocity, Vector3 impulse)
    : collider_(std::move(collider)),
      rigidbody_(std::move(rigidbody)),
      contacts_(std::move(contacts)),
      relativeVelocity_(relativeVelocity),
      impulse_(impulse) {}

Collider* Collision::collider() const { return collider_.get(); }
Rigidbody* Collision::rigidbody() const { return rigidbody_.get(); }

GameObject* Collision::gameObject() const {
  // For a collider on a child of the body, this gives the body's object, not the child.
  if (Rigidbody* body = rigidbody_.get()) return body->gameObject();
  Collider* c = collider_.get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  GameObject* go = gameObject();
  return go ? go->transform() : nullptr;
}

}  // namespace engine
