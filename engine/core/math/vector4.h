/*
 * Defines a plain four-float value type with componentwise arithmetic, most of it constexpr and
 * inline. The compound operators change the vector in place, while the free operators and static
 * functions return new values. Equality is a distance test built on subtraction and sqrMagnitude,
 * so it is not transitive and does not suit hashing or sorted keys.
 */
#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// Four-component vector: homogeneous coordinates, matrix rows and columns. Defaults to zero.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // A point is Vector4(p, 1), a direction Vector4(d, 0).
  constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Drops w.
  constexpr Vector3 xyz() const { return {x, y, z}; }

  // 0..3 are x, y, z, w; any other index throws std::out_of_range.
  float& operator[](int index);
  // The const overload returns a copy, so a component can be assigned by index only on a non-const
  // vector.
  float operator[](int index) const;

  float magnitude() const;
  // Avoids the root, so it is the cheaper choice for comparing lengths; compare it with a squared
  // limit.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Unit vector, or zero when the magnitude is 1e-5 or less.
  Vector4 normalized() const;
  // A vector of length 1e-5 or less is overwritten with zero, losing its direction.
  void Normalize() { *this = normalized(); }

  constexpr Vector4& operator+=(Vector4 v) {
    x += v.x;
    y += v.y;
    z += v.z;
    w += v.w;
    return *this;
  }
  constexpr Vector4& operator-=(Vector4 v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    w -= v.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  // Taking s by value matters when it is one of this vector's own components: with (2,4,6,8), v /=
  // v.x gives (1,2,3,4), whereas a reference would see x already changed to 1. A zero s is not
  // checked for.
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  // Counts w like the other components. A plane (n, d) dotted with a point (p, 1) therefore gives
  // n.p + d.
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  // t clamped to [0,1].
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  // t is used as given, so 1.5 between 2 and 4 yields 5.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

// Approximate: closer than about 1e-5.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// Defined as the negation of ==, so a vector holding NaN is unequal to everything, itself
// included.
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace engine
