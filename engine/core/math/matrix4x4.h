#pragma once

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace engine {

// 4x4 matrix acting on column vectors (p' = M * p), so A * B applies B first. Stored
// column-major, m[col * 4 + row], which is the layout OpenGL takes as is.
//
// Defaults to identity.
//
// View space for the projections: the camera sits at the origin looking along +z with +y up and
// +x to the right, the same axes as a camera object's own transform. So the view matrix is simply
// the inverse of the camera's unscaled TRS, with no axis flip. Clip space is OpenGL's: after the
// divide x, y and z are in [-1,1], z = -1 on the near plane and +1 on the far plane.
struct Matrix4x4 {
  float m[16];

  Matrix4x4();  // identity
  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 zero();

  float& operator()(int row, int col) { return m[col * 4 + row]; }
  float operator()(int row, int col) const { return m[col * 4 + row]; }

  Vector4 GetColumn(int col) const;
  Vector4 GetRow(int row) const;
  void SetColumn(int col, Vector4 v);
  void SetRow(int row, Vector4 v);

  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);

  // The zero matrix if this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  // Full transform with perspective divide (skipped when the resulting w is 0).
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform, ignoring the bottom row: cheaper for TRS-like matrices.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Direction: the upper 3x3 only, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  // Perspective projection; fovDeg is the vertical field of view, aspect is width / height,
  // near and far are positive distances along view-space +z.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  // Orthographic projection of the view-space box [left,right] x [bottom,top] x [zNear,zFar].
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

// Approximate, column by column (as Vector4 ==).
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
