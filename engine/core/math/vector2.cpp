/*
 * Holds the Vector2 operations that need square roots, trigonometry, exceptions or the full
 * Vector3 type, which the header only forward-declares. Lengths come from sqrMagnitude, and the
 * methods that divide by a length first handle lengths at or near zero. No state is kept between
 * calls.
 */
#include "engine/core/math/vector2.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/mathf.h"
#include "engine/core/math/vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float& Vector2::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2 index");
  }
}

float Vector2::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2 index");
  }
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 delta = target - current;
  const float sqrDistance = delta.sqrMagnitude();
  // The zero test also covers a negative maxDistanceDelta, which skips the second test and would
  // otherwise divide 0 by 0 below. From (0,0) to (3,4) with a step of 2, 25 > 4, so the result is
  // (1.2, 1.6).
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign comes from the 2D cross product: (1,0) to (0,1) gives 1, so +90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
  return v;
}

}  // namespace engine
