#pragma once
#include <vector>

#include "engine/core/math/vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point where two solid colliders touch.
struct ContactPoint2D {
  Vector2 point;             // world space
  Vector2 normal;            // unit, from the partner towards the receiving collider
  float separation = 0.0f;   // negative while the shapes overlap
};

// What OnCollisionEnter2D / Stay2D / Exit2D receive. "collider" is the partner, "otherCollider"
// the receiver's own. The pointers are valid during the callback; keep a Ref to hold on to one.
struct Collision2D {
  Collider2D* collider = nullptr;        // the partner's collider
  Collider2D* otherCollider = nullptr;   // the receiving collider
  Rigidbody2D* rigidbody = nullptr;      // the partner's body; none for a collider without one
  Rigidbody2D* otherRigidbody = nullptr; // the receiver's body
  GameObject* gameObject = nullptr;      // the partner's object
  Transform* transform = nullptr;        // the partner's transform
  std::vector<ContactPoint2D> contacts;  // empty on exit
  // Partner's linear velocity minus the receiver's; for an enter, taken as they first touched.
  Vector2 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
