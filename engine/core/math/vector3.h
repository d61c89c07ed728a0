#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

// 3D vector in world space: x right, y up, z forward (left-handed). Defaults to zero.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
  // z = 0.
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 FromVector2(Vector2 v) { return Vector3(v); }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // 0 is x, 1 is y, 2 is z; any other index throws std::out_of_range.
  float& operator[](int index);
  float operator[](int index) const;

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Unit vector, or zero when the magnitude is 1e-5 or less.
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }
  static Vector3 Normalize(Vector3 v) { return v.normalized(); }

  constexpr Vector3& operator+=(Vector3 v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross(right, up) == forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  // t clamped to [0,1].
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Steps toward target by at most maxDistanceDelta, never past it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Unsigned angle in degrees, [0,180]; 0 if either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle in degrees, positive when the turn from `from` to `to` is a positive rotation about
  // axis (so SignedAngle(forward, right, up) == +90). Zero counts as positive.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // v shortened to maxLength if longer; direction kept.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  // Component of v along onNormal (which need not be unit length); zero for a zero normal.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // v with its component along planeNormal removed.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Mirrors direction off a surface with unit normal `normal`.
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    const float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // Turns current's direction toward target's by at most maxRadiansDelta (a negative value
  // turns away, stopping at the opposite direction) and moves its length toward target's by at
  // most maxMagnitudeDelta. Falls back to MoveTowards if either vector is zero.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
  // Spherical interpolation: direction turns by angle * t, length goes linearly; t clamped.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  // Critically damped approach to target in about smoothTime seconds, speed capped at
  // maxSpeed (Mathf::Infinity for none). velocity carries state between calls; never overshoots.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

// Approximate: the points are closer than about 1e-5.
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

}  // namespace engine
