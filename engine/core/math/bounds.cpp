/*
 * Implements resizing, overlap, distance and ray queries for a box stored as centre and half-size.
 * Most of them rebuild the two opposite corners and work axis by axis, and growth to take in a
 * point goes back through SetMinMax.
 */
#include "engine/core/math/bounds.h"

#include <cmath>
#include <utility>

#include "engine/core/math/mathf.h"

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  // Corners (0, 0, 0) and (4, 2, 2) give extents (2, 1, 1) and centre (2, 1, 1).
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  // Two opposite corners are enough, because the minimum and maximum are taken per axis.
  Encapsulate(other.min());
  Encapsulate(other.max());
}

void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
         hi.z >= otherLo.z;
}

// Clamps each coordinate to the box, so an inside point comes back unchanged and SqrDistance
// yields 0 for it.
Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }

float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float* distance) const {
  // Unit length makes the slab parameters distances in world units, whatever length the caller
  // passed.
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero()) return false;
  const Vector3 lo = min(), hi = max();
  // Slab method: clip the ray's parameter range against each pair of parallel faces.
  float enter = 0.0f;
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis], d = dir[axis];
    if (std::fabs(d) < 1e-12f) {
      // Parallel to this slab: either always inside it or never.
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o) / d;
    float t1 = (hi[axis] - o) / d;
    // For faces at x = 2 and 4 and an origin at 0, a ray along -x gives -2 and -4. After the swap
    // exit becomes -2, below the starting enter of 0, so a box behind the origin is a miss.
    if (t0 > t1) std::swap(t0, t1);
    enter = Mathf::Max(enter, t0);
    exit = Mathf::Min(exit, t1);
    if (enter > exit) return false;
  }
  if (distance) *distance = enter;
  return true;
}

}  // namespace engine
