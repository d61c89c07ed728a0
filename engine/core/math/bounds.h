#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// Axis-aligned box given by its centre and half-size. All tests treat the faces as inside.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  void SetMinMax(Vector3 min, Vector3 max);
  // Grows to take in the point (or the other box).
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  // Adds amount to the size along every axis (so each face moves by amount / 2).
  void Expand(float amount);
  void Expand(Vector3 amount);

  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  // The point itself when inside, else the nearest point on the surface.
  Vector3 ClosestPoint(Vector3 point) const;
  // Squared distance to the box; 0 inside.
  float SqrDistance(Vector3 point) const;
  // Whether the ray from origin along direction (any non-zero length) hits the box. distance, if
  // given, receives how far along the ray the box is entered, in world units; it is 0 when the
  // origin is inside, and is left untouched on a miss.
  bool IntersectRay(Vector3 origin, Vector3 direction, float* distance = nullptr) const;
};

// Approximate, as Vector3 ==.
constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine
