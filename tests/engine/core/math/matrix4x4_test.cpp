#include "engine/core/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/core/math/math_test_support.h"

namespace engine {
namespace {

using math_test::Near;

struct TrsCase {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

class Matrix4x4TrsTest : public ::testing::TestWithParam<TrsCase> {};

TEST_P(Matrix4x4TrsTest, InverseUndoesTrs) {
  const TrsCase& c = GetParam();
  const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
  EXPECT_EQ(m * m.inverse(), Matrix4x4::identity());
  EXPECT_EQ(m.inverse() * m, Matrix4x4::identity());
}

TEST_P(Matrix4x4TrsTest, TransformsLikeScaleThenRotateThenTranslate) {
  const TrsCase& c = GetParam();
  const Quaternion rotation = Quaternion::Euler(c.euler);
  const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
  const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 7}};
  for (const Vector3& p : points) {
    const Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, p);
    EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p)));
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(expected), p, 1e-3f));
  }
  EXPECT_EQ(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale));
}

INSTANTIATE_TEST_SUITE_P(Transforms, Matrix4x4TrsTest,
                         ::testing::Values(TrsCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
                                           TrsCase{{-5, 0.5f, 10}, {30, -45, 60}, {2, 3, 0.5f}},
                                           TrsCase{{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},  // mirrored
                                           TrsCase{{100, -200, 50}, {170, 10, -80}, {0.1f, 0.1f, 4}}));

TEST(Matrix4x4Test, StorageIsColumnMajorAndIndexedRowCol) {
  Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
  EXPECT_EQ(m.m[12], 1.0f);
  EXPECT_EQ(m.m[13], 2.0f);
  EXPECT_EQ(m.m[14], 3.0f);
  EXPECT_EQ(m(0, 3), 1.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 1));
  m.SetColumn(1, {5, 6, 7, 8});
  EXPECT_EQ(m(2, 1), 7.0f);
  EXPECT_EQ(m.transpose()(1, 2), 7.0f);
  EXPECT_EQ(Matrix4x4(), Matrix4x4::identity());
}

TEST(Matrix4x4Test, SingularHasZeroInverse) {
  const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  EXPECT_EQ(flat.determinant(), 0.0f);
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumOntoTheClipCube) {
  const float near = 0.5f, far = 100.0f, aspect = 2.0f;
  const Matrix4x4 p = Matrix4x4::Perspective(90, aspect, near, far);
  struct Case {
    Vector3 view;
    Vector3 ndc;
  };
  // 90 degrees vertically: the top edge is at y == z, the right edge at x == aspect * z.
  const Case cases[] = {
      {{0, 0, near}, {0, 0, -1}},
      {{0, 0, far}, {0, 0, 1}},
      {{-2 * near, -near, near}, {-1, -1, -1}},
      {{2 * far, far, far}, {1, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc));
  EXPECT_NEAR(p.MultiplyPoint({0, 10, 10}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({10, 0, 10}).x, 0.5f, 1e-5f);
  EXPECT_EQ((p * Vector4(1, 2, 7, 1)).w, 7.0f);  // w is the view depth
  // Depth grows monotonically with distance.
  EXPECT_LT(p.MultiplyPoint({0, 0, 1}).z, p.MultiplyPoint({0, 0, 2}).z);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheClipCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, 11}), {1, 1, 1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 6}), {0, 0, 0}));
  EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, 6}), {0.5f, 0.5f, 0}));
}

}  // namespace
}  // namespace engine
