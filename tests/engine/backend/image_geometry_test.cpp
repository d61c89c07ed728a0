/*
 * Checks the triangles built for a partly filled image in three ways: their total area, one point
 * that must be covered and one that must not, and the uv at each corner. Area alone would accept
 * the right amount on the wrong side, and the points alone would accept a wrong amount. Each table
 * row runs as its own test on the same rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/windowed/image_geometry.h"

namespace engine::testing {
namespace {

struct FillCase {
  const char* name;
  Image::Type type;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vector2 covered;    // a point of the rectangle that must be shown
  Vector2 uncovered;  // and one that must not (ignored when amount is 1)
};

// GoogleTest finds this overload by argument type and prints the row's name in failures instead of
// its raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// Half the cross product of two edges; the absolute value makes either winding count as positive.
float Area(const std::vector<ImagePoint>& t, size_t i) {
  const Vector2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// The point is inside when it lies on the same side of all three edges, whichever way they wind.
// Points on an edge count as inside, so keep the table's points off the fill's border.
bool Inside(const std::vector<ImagePoint>& t, size_t i, Vector2 p) {
  const auto side = [](Vector2 a, Vector2 b, Vector2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  const float d1 = side(t[i].position, t[i + 1].position, p), d2 = side(t[i + 1].position, t[i + 2].position, p),
              d3 = side(t[i + 2].position, t[i].position, p);
  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

class ImageGeometryTest : public ::testing::TestWithParam<FillCase> {};

// A 200 x 100 rectangle with its lower-left corner at (-100, -50).
TEST_P(ImageGeometryTest, CoversTheFilledShareOfTheRectangle) {
  const FillCase& c = GetParam();
  const Rect r(-100, -50, 200, 100);
  const auto tris = ImageTriangles(r, c.type, c.method, c.origin, c.clockwise, c.amount);
  ASSERT_EQ(tris.size() % 3, 0u);
  float area = 0;
  bool covered = false, uncovered = false;
  for (size_t i = 0; i < tris.size(); i += 3) {
    area += Area(tris, i);
    covered = covered || Inside(tris, i, c.covered);
    uncovered = uncovered || Inside(tris, i, c.uncovered);
  }
  // Overlapping triangles would be counted twice and fail here. A quarter fill must come to 200 x
  // 100 x 0.25 = 5000.
  EXPECT_NEAR(area, r.width * r.height * c.amount, 1.0f);
  if (c.amount > 0) {
    EXPECT_TRUE(covered);
  }
  if (c.amount < 1) {
    EXPECT_FALSE(uncovered);
  }
  // uv follows position across the rectangle.
  for (const ImagePoint& p : tris) {
    // A partial fill crops the picture and does not squeeze it: filled a quarter from the left, x
    // ends at -50 and u at 0.25.
    EXPECT_NEAR(p.uv.x, (p.position.x - r.x) / r.width, 1e-4f);
    EXPECT_NEAR(p.uv.y, (p.position.y - r.y) / r.height, 1e-4f);
  }
}

using T = Image::Type;
using M = Image::FillMethod;
// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageGeometryTest,
    ::testing::Values(
        FillCase{"Simple", T::Simple, M::Horizontal, 0, true, 1.0f, {0, 0}, {0, 0}},
        FillCase{"HorizontalFromLeft", T::Filled, M::Horizontal, 0, true, 0.25f, {-90, 0}, {10, 0}},
        FillCase{"HorizontalFromRight", T::Filled, M::Horizontal, 1, true, 0.25f, {90, 0}, {-10, 0}},
        FillCase{"VerticalFromTop", T::Filled, M::Vertical, 1, true, 0.5f, {0, 40}, {0, -10}},
        // Clockwise from the bottom: bottom-left, then top-left... a quarter stops at the left.
        FillCase{"Radial360Quarter", T::Filled, M::Radial360, 0, true, 0.25f, {-60, -40}, {60, -40}},
        FillCase{"Radial360ThreeQuarters", T::Filled, M::Radial360, 0, true, 0.75f, {60, 40}, {60, -40}},
        FillCase{"Radial360CounterClockwise", T::Filled, M::Radial360, 0, false, 0.25f, {60, -40}, {-60, -40}},
        FillCase{"Radial180FromBottom", T::Filled, M::Radial180, 0, true, 0.5f, {-60, 20}, {60, 20}},
        FillCase{"Radial90FromBottomLeft", T::Filled, M::Radial90, 0, true, 0.5f, {-90, 40}, {90, -40}},
        FillCase{"Empty", T::Filled, M::Radial360, 0, true, 0.0f, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
