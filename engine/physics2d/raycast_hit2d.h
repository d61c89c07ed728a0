#pragma once
#include "engine/core/math/vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a 2D ray cast; reads false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the collider's body, if it has one
  Transform* transform = nullptr;    // the collider's transform
  Vector2 point;                     // where the ray enters the collider (the origin if inside)
  Vector2 normal;                    // surface normal there; minus the direction when inside
  float distance = 0.0f;             // from the origin, in world units
  float fraction = 0.0f;             // distance / cast length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
