#include "engine/render/visibility/frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
  // Gribb-Hartmann: each clip-space bound -w <= x <= w etc. is a row combination.
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  auto add = [](Vector4 a, Vector4 b) { return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); };
  auto sub = [](Vector4 a, Vector4 b) { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); };
  Frustum f;
  f.planes = {add(r3, r0), sub(r3, r0), add(r3, r1), sub(r3, r1), add(r3, r2), sub(r3, r2)};
  for (Vector4& p : f.planes) {
    // Normalized so that a tolerance means the same distance on every plane.
    const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (len > 0) p = Vector4(p.x / len, p.y / len, p.z / len, p.w / len);
  }
  return f;
}

bool Frustum::Contains(Vector3 point) const {
  for (const Vector4& p : planes) {
    if (p.x * point.x + p.y * point.y + p.z * point.z + p.w < -1e-5f) return false;
  }
  return true;
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Vector4& p : planes) {
    // The box corner furthest along the plane's normal.
    const Vector3 c = box.center;
    const Vector3 e = box.extents;
    const float reach = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < -1e-5f) return false;
  }
  return true;
}

}  // namespace engine
