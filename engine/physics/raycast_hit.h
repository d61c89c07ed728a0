#pragma once
#include "engine/core/math/vector3.h"
#include "engine/core/object/ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a physics query. The accessors read none once the hit collider is destroyed.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;   // of the surface, facing the query
  float distance = 0;
  Ref<Collider> hitCollider;
  Ref<Rigidbody> hitRigidbody;

  Collider* collider() const;
  Rigidbody* rigidbody() const;
  // The rigid body's when the collider has one, else the collider's.
  Transform* transform() const;
  GameObject* gameObject() const;
};

}  // namespace engine
