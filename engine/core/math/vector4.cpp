/*
 * Implements the Vector4 members that need a square root, the shared math helpers or an exception.
 * All four components, w included, take part in each calculation.
 */
#include "engine/core/math/vector4.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/mathf.h"

namespace engine {

float& Vector4::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Vector4 index");
  }
}

float Vector4::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Vector4 index");
  }
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  // This is not a homogeneous divide: (0,0,3,4) has length 5 and becomes (0,0,0.6,0.8), not a
  // vector with w = 1.
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace engine
