#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// A half-line from origin along a unit direction (camera picking rays, physics queries).
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();  // unit length (zero if made from a zero vector)

  constexpr Ray() = default;
  // The direction is normalized.
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

  // The point `distance` units along the ray.
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
