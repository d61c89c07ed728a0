/*
 * Implements the Vector3 operations that need roots, trigonometry or exceptions. RotateTowards and
 * SlerpUnclamped share one scheme: split each vector into length and unit direction, turn the
 * direction through UnitAngle and TurnToward, then scale it by a separately interpolated length.
 * Vectors too short to have a direction drop to the straight-line methods instead. SmoothDamp is
 * the one function with state across calls, and the caller holds that state in velocity.
 */
#include "engine/core/math/vector3.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/mathf.h"

namespace engine {

namespace {

// Some unit vector perpendicular to unit v.
Vector3 AnyPerpendicular(Vector3 v) {
  // The cross product vanishes when v lies along up, so right is the second choice. For v = up the
  // first result is zero and the second is (0, 0, -1).
  Vector3 p = Vector3::Cross(v, Vector3::up());
  if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(v, Vector3::right());
  return p.normalized();
}

// Unit `from` turned by `radians` in the plane it shares with unit `to`, toward `to`.
// When the two are (anti)parallel the plane is not defined and any perpendicular one is used.
Vector3 TurnToward(Vector3 from, Vector3 to, float radians) {
  // Taking away the part of `to` that lies along `from` leaves a vector at right angles to `from`,
  // whose length is the sine of the angle between them.
  Vector3 ortho = to - from * Vector3::Dot(from, to);
  const float length = ortho.magnitude();
  ortho = length > 1e-6f ? ortho / length : AnyPerpendicular(from);
  // Normalizing again removes the small length error left by rounding, so callers can scale the
  // result directly.
  return (from * std::cos(radians) + ortho * std::sin(radians)).normalized();
}

// Angle in radians between unit vectors, in [0, PI]. The clamp keeps a dot product rounded past 1
// from turning into NaN.
float UnitAngle(Vector3 a, Vector3 b) { return std::acos(Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f)); }

}  // namespace

float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index");
  }
}

float Vector3::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index");
  }
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float sqrDistance = delta.sqrMagnitude();
  // A negative maxDistanceDelta never counts as arriving and moves away from target: from the
  // origin with target (0,0,10) and -3, the result is (0,0,-3). The zero test keeps the division
  // below valid.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Forward crossed with right is up, so with axis up the dot product is 1 and the result is +90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
  return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return zero();
  // Dividing by the squared length makes up for onNormal appearing twice, so no root is needed.
  // (3,4,0) onto (2,0,0) gives 6 / 4 = 1.5, hence (3,0,0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

// With a zero planeNormal the projection is zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float currentLength = current.magnitude();
  const float targetLength = target.magnitude();
  // Without a direction there is no angle to turn through, so maxRadiansDelta is ignored here.
  if (currentLength <= 1e-5f || targetLength <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const float angle = UnitAngle(from, to);
  // Positive steps stop on the target direction, negative ones on its opposite.
  const float step =
      maxRadiansDelta >= 0.0f ? Mathf::Min(maxRadiansDelta, angle) : Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
  // The exact comparison works because a capped step is the angle itself, and returning `to`
  // avoids trigonometric rounding on arrival. With an angle of 1.57, a limit of 0.5 turns by 0.5,
  // while -3 is held to about -1.57.
  const Vector3 direction = step == angle ? to : TurnToward(from, to, step);
  return direction * Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  if (lengthA <= 1e-5f || lengthB <= 1e-5f) return LerpUnclamped(a, b, t);
  const Vector3 from = a / lengthA;
  const Vector3 to = b / lengthB;
  // Halfway from (1,0,0) to (0,3,0) turns 45 degrees at length 2, giving about (1.41, 1.41, 0).
  // Values of t outside [0,1] extrapolate both angle and length.
  return TurnToward(from, to, UnitAngle(from, to) * t) * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // Same spring as Mathf::SmoothDamp, applied to the offset as a whole so the speed cap is on
  // the vector's length rather than per axis.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A rational approximation of exp(-x) that stays within (0, 1] for x >= 0; x = 1 gives 1 /
  // 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTarget = target;
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // Moving the working target to match the shortened offset keeps current equal to target +
  // change. The real target is kept aside for the overshoot test.
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  // temp must be computed first, since it uses the velocity from before this update.
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // A positive dot product means output lies beyond the target as seen from current. Snapping to
  // the target and clearing velocity lets the next call start from rest.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = zero();
  }
  return output;
}

}  // namespace engine
