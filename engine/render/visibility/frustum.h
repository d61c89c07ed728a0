#pragma once
#include <array>

#include "engine/core/math/bounds.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector4.h"

namespace engine {

// The six planes of a view volume, taken from a world-to-clip matrix (OpenGL clip space). Each
// plane (a, b, c, d) keeps a*x + b*y + c*z + d >= 0 on the inside.
struct Frustum {
  std::array<Vector4, 6> planes;  // left, right, bottom, top, near, far

  static Frustum FromMatrix(const Matrix4x4& worldToClip);
  bool Contains(Vector3 point) const;
  // Conservative: a box near a corner of the volume may pass although it lies just outside;
  // a box that touches a plane counts as inside.
  bool Intersects(const Bounds& box) const;
};

}  // namespace engine
