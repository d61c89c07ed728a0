/*
 * Builds, combines, inverts and applies 4x4 transforms. Elements are reached by row and column, so
 * the formulas read as in mathematical notation whatever the storage order. Most builders start
 * from the identity and write just the entries that differ, while Perspective starts from zero.
 * The determinant and the inverse share one set of 2x2 minors, worked out in double and narrowed
 * to float at the end.
 */
#include "engine/core/math/matrix4x4.h"

#include <cmath>

#include "engine/core/math/mathf.h"

namespace engine {

Matrix4x4::Matrix4x4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4x4 Matrix4x4::zero() {
  Matrix4x4 r;
  // A new matrix is the identity, so its elements have to be cleared explicitly.
  for (float& e : r.m) e = 0.0f;
  return r;
}

Vector4 Matrix4x4::GetColumn(int col) const {
  const Matrix4x4& a = *this;
  return {a(0, col), a(1, col), a(2, col), a(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
  const Matrix4x4& a = *this;
  return {a(row, 0), a(row, 1), a(row, 2), a(row, 3)};
}

void Matrix4x4::SetColumn(int col, Vector4 v) {
  for (int row = 0; row < 4; ++row) (*this)(row, col) = v[row];
}

void Matrix4x4::SetRow(int row, Vector4 v) {
  for (int col = 0; col < 4; ++col) (*this)(row, col) = v[col];
}

// Scaling the first three columns equals Rotate * Scale without a full product. Scaling rows
// instead would stretch along the parent's axes after the rotation. With no rotation, scale.x = 2
// and position.x = 5, a point at x = 1 lands at 2 + 5 = 7.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    r(row, 0) *= scale.x;
    r(row, 1) *= scale.y;
    r(row, 2) *= scale.z;
  }
  r.SetColumn(3, Vector4(position, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
  Matrix4x4 r;
  r.SetColumn(3, Vector4(offset, 1.0f));
  return r;
}

// Holds for unit quaternions only, as nothing here normalizes q. A 90 degree turn about y has y =
// w = 0.7071, so column 2 becomes (1, 0, 0): +z goes to +x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4x4 r;
  r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
  r(0, 1) = 2.0f * (x * y - z * w);
  r(0, 2) = 2.0f * (x * z + y * w);
  r(1, 0) = 2.0f * (x * y + z * w);
  r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
  r(1, 2) = 2.0f * (y * z - x * w);
  r(2, 0) = 2.0f * (x * z - y * w);
  r(2, 1) = 2.0f * (y * z + x * w);
  r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  Matrix4x4 r;
  r(0, 0) = scale.x;
  r(1, 1) = scale.y;
  r(2, 2) = scale.z;
  return r;
}

namespace {

// Cofactor expansion over 2x2 minors of the top and bottom row pairs; in double so that
// products of near-cancelling terms keep their precision.
struct Minors {
  double top[6];     // 2x2 determinants of rows 0,1
  double bottom[6];  // 2x2 determinants of rows 2,3
};

Minors ComputeMinors(const Matrix4x4& a) {
  // Determinant and inverse rely on this order. Pair i and pair 5 - i together cover all four
  // columns, for example 1 = {0, 2} and 4 = {1, 3}.
  static constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  Minors minors{};
  for (int i = 0; i < 6; ++i) {
    const int c0 = kPairs[i][0], c1 = kPairs[i][1];
    // One factor is widened before multiplying; converting the finished product would come too
    // late to keep its low bits.
    minors.top[i] = double(a(0, c0)) * a(1, c1) - double(a(0, c1)) * a(1, c0);
    minors.bottom[i] = double(a(2, c0)) * a(3, c1) - double(a(2, c1)) * a(3, c0);
  }
  return minors;
}

double Determinant(const Minors& n) {
  // Laplace expansion by complementary minors: pairs {01,23}, {02,13}, {03,12}, ...
  return n.top[0] * n.bottom[5] - n.top[1] * n.bottom[4] + n.top[2] * n.bottom[3] + n.top[3] * n.bottom[2] -
         n.top[4] * n.bottom[1] + n.top[5] * n.bottom[0];
}

}  // namespace

// Narrowing can turn a tiny non-zero determinant into 0: a uniform scale of 1e-16 has 1e-48, below
// the float range, yet inverse() still handles it because it tests the double.
float Matrix4x4::determinant() const { return static_cast<float>(Determinant(ComputeMinors(*this))); }

Matrix4x4 Matrix4x4::inverse() const {
  const Matrix4x4& a = *this;
  const Minors n = ComputeMinors(a);
  const double det = Determinant(n);
  // Only an exact zero counts as singular, so a nearly singular matrix yields very large entries
  // instead. Infinite or NaN input that spoils the determinant also ends here.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  const double s = 1.0 / det;
  // Names: s0..s5 from rows 0-1, c0..c5 from rows 2-3 (columns 01,02,03,12,13,23).
  const double s0 = n.top[0], s1 = n.top[1], s2 = n.top[2], s3 = n.top[3], s4 = n.top[4], s5 = n.top[5];
  const double c0 = n.bottom[0], c1 = n.bottom[1], c2 = n.bottom[2], c3 = n.bottom[3], c4 = n.bottom[4],
               c5 = n.bottom[5];
  auto e = [&a](int row, int col) { return double(a(row, col)); };
  Matrix4x4 r;
  // Each entry is a signed 3x3 cofactor, transposed and divided by the determinant. Result columns
  // 0 and 1 combine elements of rows 0-1 with the bottom minors, columns 2 and 3 combine rows 2-3
  // with the top ones. For a diagonal of 2, 4, 5, 1 this entry is 4 * 5 / 40 = 0.5.
  r(0, 0) = float((e(1, 1) * c5 - e(1, 2) * c4 + e(1, 3) * c3) * s);
  r(0, 1) = float((-e(0, 1) * c5 + e(0, 2) * c4 - e(0, 3) * c3) * s);
  r(0, 2) = float((e(3, 1) * s5 - e(3, 2) * s4 + e(3, 3) * s3) * s);
  r(0, 3) = float((-e(2, 1) * s5 + e(2, 2) * s4 - e(2, 3) * s3) * s);
  r(1, 0) = float((-e(1, 0) * c5 + e(1, 2) * c2 - e(1, 3) * c1) * s);
  r(1, 1) = float((e(0, 0) * c5 - e(0, 2) * c2 + e(0, 3) * c1) * s);
  r(1, 2) = float((-e(3, 0) * s5 + e(3, 2) * s2 - e(3, 3) * s1) * s);
  r(1, 3) = float((e(2, 0) * s5 - e(2, 2) * s2 + e(2, 3) * s1) * s);
  r(2, 0) = float((e(1, 0) * c4 - e(1, 1) * c2 + e(1, 3) * c0) * s);
  r(2, 1) = float((-e(0, 0) * c4 + e(0, 1) * c2 - e(0, 3) * c0) * s);
  r(2, 2) = float((e(3, 0) * s4 - e(3, 1) * s2 + e(3, 3) * s0) * s);
  r(2, 3) = float((-e(2, 0) * s4 + e(2, 1) * s2 - e(2, 3) * s0) * s);
  r(3, 0) = float((-e(1, 0) * c3 + e(1, 1) * c1 - e(1, 2) * c0) * s);
  r(3, 1) = float((e(0, 0) * c3 - e(0, 1) * c1 + e(0, 2) * c0) * s);
  r(3, 2) = float((-e(3, 0) * s3 + e(3, 1) * s1 - e(3, 2) * s0) * s);
  r(3, 3) = float((e(2, 0) * s3 - e(2, 1) * s1 + e(2, 2) * s0) * s);
  return r;
}

// For a pure rotation this is also the inverse, at far less cost.
Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 h = *this * Vector4(p, 1.0f);
  // Under Perspective w is the view-space z, so this is a point in the camera's own plane; it
  // comes back undivided.
  if (h.w == 0.0f) return h.xyz();
  return h.xyz() / h.w;
}

// Correct only when the bottom row is 0, 0, 0, 1, as TRS leaves it; a projection needs
// MultiplyPoint for its divide.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so a unit direction may come back with another length. Surface normals
// under non-uniform scale need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// Near and far must differ and aspect must not be 0. With near 1 and far 101 the depth terms are
// 1.02 and -2.02: z = 1 gives -1 / 1 = -1, and z = 101 gives 101 / 101 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  const float depth = zFar - zNear;
  // Starting from zero matters for element (3, 3): the identity's 1 there would add to w.
  Matrix4x4 r = zero();
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = -2.0f * zFar * zNear / depth;
  r(3, 2) = 1.0f;  // w = view-space z
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

// Order matters: a translation by 5 times a scale of 2 takes x = 1 to 7, the reverse product takes
// it to 12.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r = Matrix4x4::zero();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  return r;
}

// The fourth column is weighted by v.w, so w = 1 applies the translation and w = 0 leaves it out.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int col = 0; col < 4; ++col)
    if (a.GetColumn(col) != b.GetColumn(col)) return false;
  return true;
}

}  // namespace engine
