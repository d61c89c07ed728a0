#include "engine/core/math/quaternion.h"

#include <cmath>

#include "engine/core/math/mathf.h"

namespace engine {

namespace {

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Degrees wrapped into [0,360).
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// Rotation whose local axes are the given orthonormal right, up and forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Rotation matrix columns are r, u, f; m<row><col>.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates for precision.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

// AngleAxis(+0, a unit axis) is exactly the identity; most turns are about one axis (headings,
// the HUD's arrow), so the other two skip their sine and cosine. The products stay as they
// were: multiplying by the identity can still change the sign of a zero.
Quaternion AxisTurn(float angleDeg, Vector3 axis) {
  return angleDeg == 0.0f && !std::signbit(angleDeg) ? Quaternion::identity() : Quaternion::AngleAxis(angleDeg, axis);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AxisTurn(y, Vector3::up()) * AxisTurn(x, Vector3::right()) * AxisTurn(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
  // With half angles, q = qy * qx * qz expands to
  //   w + x = cos((y-z)/2) * P,   y - z = sin((y-z)/2) * P,   P = cos(x/2) + sin(x/2)
  //   w - x = cos((y+z)/2) * M,   y + z = sin((y+z)/2) * M,   M = cos(x/2) - sin(x/2)
  // (left: quaternion components, right: angles). Each pair gives a well-conditioned atan2;
  // P or M reaching zero is gimbal lock, where only the other sum of angles is defined.
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  const double p = std::hypot(qw + qx, qy - qz);
  const double m = std::hypot(qw - qx, qy + qz);
  double halfDiff = std::atan2(qy - qz, qw + qx);  // (y - z) / 2
  double halfSum = std::atan2(qy + qz, qw - qx);   // (y + z) / 2
  constexpr double kGimbal = 1e-5;
  if (m < kGimbal)
    halfSum = halfDiff;  // pitched straight down: keep z = 0
  else if (p < kGimbal)
    halfDiff = halfSum;  // straight up
  const double halfPitch = std::atan2(p - m, p + m);
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(2.0 * halfPitch * kDegrees), WrapDegrees((halfSum + halfDiff) * kDegrees),
          WrapDegrees((halfSum - halfDiff) * kDegrees)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return identity();
  const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  const Quaternion q = normalized();
  const Vector3 v{q.x, q.y, q.z};
  const float length = v.magnitude();
  angleDeg = 2.0f * std::atan2(length, q.w) * Mathf::Rad2Deg;
  axis = length > 1e-6f ? v / length : Vector3::right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  const Vector3 rn = r.normalized();
  return FromBasis(rn, Vector3::Cross(f, rn), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float d = Vector3::Dot(a, b);
  if (d < -1.0f + 1e-6f) {
    Vector3 axis = Vector3::ProjectOnPlane(Vector3::up(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::ProjectOnPlane(Vector3::right(), a);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half-way quaternion: (a x b, 1 + a.b) normalized is the rotation by the angle between them.
  const Vector3 c = Vector3::Cross(a, b);
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = Scaled(b, -1.0f);
    d = -d;
  }
  // Nearly equal: sin(theta) is too small to divide by, and a straight blend is exact enough.
  if (d > 0.9995f) return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
  const float theta = std::acos(d);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Normalize(Sum(Scaled(a, wa), Scaled(b, wb)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
  return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float sqrLength = Dot(q, q);
  if (sqrLength < Mathf::Epsilon) return identity();
  return Scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / sqrLength);
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float length = std::sqrt(Dot(q, q));
  if (length < Mathf::Epsilon) return identity();
  return Scaled(q, 1.0f / length);
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v' = v + w t + u x t with u = (x, y, z) and t = 2 u x v.
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace engine
