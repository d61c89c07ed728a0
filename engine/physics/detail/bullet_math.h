/*
 * Converts vectors, rotations and poses between engine and Bullet types, and tests values for
 * being finite and poses for being practically equal.
 */
#pragma once
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

// The engine and Bullet use the same component conventions (Hamilton quaternions on x, y, z),
// so values pass through unchanged.
namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline bool IsFinite(float f) { return std::isfinite(f); }
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

inline bool NearlySame(const btTransform& a, const btTransform& b) {
  constexpr btScalar kPos = 1e-5f;
  constexpr btScalar kRot = 1e-6f;
  // Compares squared lengths, which needs no square root: an offset of 2e-5 fails, as 4e-10 is
  // more than 1e-10.
  if ((a.getOrigin() - b.getOrigin()).length2() > kPos * kPos) return false;
  btQuaternion qa = a.getRotation(), qb = b.getRotation();
  // q and -q are the same rotation, so the sign of the dot product is ignored: 0.9999995 and
  // -0.9999995 both pass, 0.99 fails.
  return std::fabs(qa.dot(qb)) > 1 - kRot;
}

}  // namespace engine::detail
