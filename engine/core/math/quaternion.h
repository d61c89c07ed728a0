#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// Rotation as a unit quaternion. Axes are the world's (x right, y up, z forward, left-handed): a
// positive angle about y turns +z toward +x, about x turns +z toward -y (nose down), about z
// turns +x toward +y. Angles are in degrees.
//
// Defaults to identity, never to the all-zero quaternion.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rolls by z about forward, then pitches by x about right, then turns by y about up:
  // Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Angles that Euler() turns back into this rotation, each in [0,360). The pitch is kept within
  // 90 degrees of level (so it is in [0,90] or [270,360)); when it is straight up or down, z is 0.
  Vector3 eulerAngles() const;

  // Rotation by angleDeg about axis (any length; a zero axis gives identity).
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // Angle in [0,360] and unit axis; the axis is (1,0,0) for identity.
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  // Rotation whose forward (+z) is along `forward` and whose up is as close to `up` as possible.
  // A zero forward gives identity; a forward parallel to up gives FromToRotation(+z, forward).
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // Shortest rotation taking the direction of `from` to that of `to`. Opposite directions turn
  // 180 degrees about an axis perpendicular to `from`, preferring world up.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees, [0,180], between two rotations (q and -q count as the same).
  static float Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shorter arc; t clamped to [0,1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalized linear interpolation along the shorter arc: cheaper, not constant speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from toward to by at most maxDegreesDelta, landing exactly on to.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  static Quaternion Inverse(Quaternion q);
  // q scaled to unit length; identity if q is (nearly) zero.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
};

// Composition: (a * b) applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
// v rotated by q.
Vector3 operator*(Quaternion q, Vector3 v);

// Approximate, and sign sensitive: q and -q are the same rotation but compare unequal here.
// Use Angle(a, b) == 0 to ask whether two quaternions rotate alike.
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace engine
