#pragma once
#include <cmath>
#include <type_traits>

namespace engine {

// Whether two boxes overlap or touch: the separating-axis test over their 3 + 3 face normals and
// 9 edge pairs. A trigger needs only this answer, and it costs a fraction of a box-box contact
// generation, which clips faces to find up to four points. Works on any 3-vectors `v[i]` and 3x3
// matrices `m[row][column]`: each box is given by its half sizes, its axes as the columns of
// `basis` and its centre, all in world space.
template <class Vec3, class Mat3>
bool BoxesOverlap(const Vec3& halfA, const Mat3& basisA, const Vec3& centreA, const Vec3& halfB, const Mat3& basisB,
                  const Vec3& centreB) {
  using Scalar = std::remove_cvref_t<decltype(halfA[0])>;
  // Nearly parallel edges give a cross product near zero: the small term keeps their test from
  // calling apart boxes that touch.
  constexpr Scalar kParallel = Scalar(1e-5);
  Scalar r[3][3], q[3][3], t[3];  // b's axes (by column) and centre in a's frame
  for (int i = 0; i < 3; ++i) {
    t[i] = 0;
    for (int k = 0; k < 3; ++k) t[i] += basisA[k][i] * (centreB[k] - centreA[k]);
    for (int j = 0; j < 3; ++j) {
      r[i][j] = basisA[0][i] * basisB[0][j] + basisA[1][i] * basisB[1][j] + basisA[2][i] * basisB[2][j];
      q[i][j] = std::fabs(r[i][j]) + kParallel;
    }
  }
  const Scalar ha[3] = {halfA[0], halfA[1], halfA[2]};
  const Scalar hb[3] = {halfB[0], halfB[1], halfB[2]};
  for (int i = 0; i < 3; ++i) {  // a's faces
    if (std::fabs(t[i]) > ha[i] + hb[0] * q[i][0] + hb[1] * q[i][1] + hb[2] * q[i][2]) return false;
  }
  for (int j = 0; j < 3; ++j) {  // b's faces
    const Scalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(along) > ha[0] * q[0][j] + ha[1] * q[1][j] + ha[2] * q[2][j] + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {  // a's edge i across b's edge j
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const Scalar reach = ha[i1] * q[i2][j] + ha[i2] * q[i1][j] + hb[j1] * q[i][j2] + hb[j2] * q[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach) return false;
    }
  }
  return true;
}

}  // namespace engine
