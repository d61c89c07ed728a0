/*
 * Gives the math tests readable failure messages and two tolerant comparisons, one for points and
 * one for rotations. The comparisons return an AssertionResult, so a failed EXPECT_TRUE prints
 * both values through the printers here.
 */
#pragma once

// Printers and comparisons shared by the math tests.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/math/math.h"

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector4 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler";
  // Euler angles are added because the four raw components are hard to read as a rotation.
  PrintTo(q.eulerAngles(), os);
}
inline void PrintTo(Color c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The casts print the channels as numbers; byte-sized values would otherwise be streamed as
// characters.
inline void PrintTo(Color32 c, std::ostream* os) {
  *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
inline void PrintTo(const Bounds& b, std::ostream* os) {
  *os << "Bounds(center ";
  PrintTo(b.center, os);
  *os << ", extents ";
  PrintTo(b.extents, os);
  *os << ")";
}
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
  for (int row = 0; row < 4; ++row) {
    *os << (row ? " | " : "[");
    for (int col = 0; col < 4; ++col) *os << (col ? " " : "") << m(row, col);
  }
  *os << "]";
}

}  // namespace engine

namespace math_test {

inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  // A NaN distance fails this comparison, so it is reported as a failure.
  if (engine::Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << ::testing::PrintToString(expected);
}

// Same rotation, whatever the quaternions' signs.
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                               float toleranceDeg = 0.01f) {
  // 4 atan2(|a - b|, |a + b|) stays precise for tiny angles, unlike acos of the dot product.
  const engine::Quaternion a = actual.normalized();
  engine::Quaternion b = expected.normalized();
  // q and -q are the same rotation. Without the flip, such a pair would have a sum of length 0 and
  // come out as 4 * 90 = 360 degrees apart.
  if (engine::Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z, dw = double(a.w) - b.w;
  const double sx = double(a.x) + b.x, sy = double(a.y) + b.y, sz = double(a.z) + b.z, sw = double(a.w) + b.w;
  // For unit quaternions of rotations t apart, the difference has length 2 sin(t/4) and the sum 2
  // cos(t/4). The arctangent therefore gives t/4, hence the factor 4.
  const double angle =
      4.0 *
      std::atan2(std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw), std::sqrt(sx * sx + sy * sy + sz * sz + sw * sw)) *
      180.0 / 3.14159265358979323846;
  if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << angle << " degrees away from "
                                       << ::testing::PrintToString(expected);
}

}  // namespace math_test
