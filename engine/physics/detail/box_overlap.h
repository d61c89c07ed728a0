#pragma once
#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine::detail {

// Whether two boxes (half extents, world poses) overlap or touch: the separating-axis test over
// their 3 + 3 face normals and 9 edge pairs. A trigger needs only this answer, and it costs a
// fraction of Bullet's box-box contact generation, which clips faces to find up to four points.
inline bool BoxesOverlap(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b) {
  const btMatrix3x3& basisA = a.getBasis();
  const btMatrix3x3 rel = basisA.transposeTimes(b.getBasis());  // b's axes in a's frame, by column
  const btVector3 d = b.getOrigin() - a.getOrigin();
  const btScalar t[3] = {basisA.tdotx(d), basisA.tdoty(d), basisA.tdotz(d)};  // b's centre in a's frame
  const btScalar ha[3] = {halfA.x(), halfA.y(), halfA.z()};
  const btScalar hb[3] = {halfB.x(), halfB.y(), halfB.z()};
  // Nearly parallel edges give a cross product near zero: the small term keeps their test from
  // calling apart boxes that touch.
  constexpr btScalar kParallel = btScalar(1e-5);
  btScalar r[3][3], q[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = rel[i][j];
      q[i][j] = std::fabs(r[i][j]) + kParallel;
    }
  }
  for (int i = 0; i < 3; ++i) {  // a's faces
    if (std::fabs(t[i]) > ha[i] + hb[0] * q[i][0] + hb[1] * q[i][1] + hb[2] * q[i][2]) return false;
  }
  for (int j = 0; j < 3; ++j) {  // b's faces
    const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(along) > ha[0] * q[0][j] + ha[1] * q[1][j] + ha[2] * q[2][j] + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {  // a's edge i across b's edge j
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar reach = ha[i1] * q[i2][j] + ha[i2] * q[i1][j] + hb[j1] * q[i][j2] + hb[j2] * q[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach) return false;
    }
  }
  return true;
}

}  // namespace engine::detail
