#pragma once

namespace engine {

struct Vector3;

// 2D vector (screen and UI positions, 2D physics). Defaults to zero.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  // Drops z.
  explicit Vector2(const Vector3& v);

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // 0 is x, 1 is y; any other index throws std::out_of_range.
  float& operator[](int index);
  float operator[](int index) const;

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Unit vector, or zero when the magnitude is 1e-5 or less.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  constexpr Vector2& operator+=(Vector2 v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  // t clamped to [0,1].
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Steps toward target by at most maxDistanceDelta, never past it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Unsigned angle in degrees, [0,180]; 0 if either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  // Angle in degrees, positive when turning counter-clockwise from `from` to `to`.
  static float SignedAngle(Vector2 from, Vector2 to);
  // v shortened to maxLength if longer; direction kept.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // v turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  // Mirrors direction off a surface with unit normal `normal`.
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    const float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y};
  }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

// Approximate: the points are closer than about 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
