#pragma once
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/object/ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
namespace detail {
class ContactTracker;
}

// One point of contact, seen from the receiving side: `normal` points from the other collider
// toward this one; separation is negative while they overlap.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What a collision callback receives, about the other side. The accessors read none once that
// side is destroyed.
class Collision {
 public:
  Collider* collider() const;
  Rigidbody* rigidbody() const;
  // The rigid body's object (and transform) when the other side has one, else the collider's.
  GameObject* gameObject() const;
  Transform* transform() const;
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  ContactPoint GetContact(int index) const { return contacts_.at(static_cast<size_t>(index)); }
  // The other side's velocity minus this side's, before the step resolved the contact.
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  // Total impulse the step applied to this side to resolve the contact.
  Vector3 impulse() const { return impulse_; }

  // Filled by the physics world.
  Collision(Ref<Collider> collider, Ref<Rigidbody> rigidbody, std::vector<ContactPoint> contacts,
            Vector3 relativeVelocity, Vector3 impulse);

 private:
  friend class detail::ContactTracker;  // fills one in place for every callback, keeping its storage
  Collision() = default;

  Ref<Collider> collider_;
  Ref<Rigidbody> rigidbody_;
  std::vector<ContactPoint> contacts_;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
};

}  // namespace engine
