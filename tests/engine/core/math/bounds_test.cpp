/*
 * Checks an axis-aligned box held as a centre and extents: growing it, casting rays at it and
 * asking about points and other boxes. Faces count as part of the box throughout, for rays that
 * graze them as well as for points and boxes that touch them.
 */
#include "engine/core/math/bounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/core/math/math_test_support.h"

namespace engine {
namespace {

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
  // The second argument is the full size, not the extents, so this box runs from -1 to 1 on each
  // axis.
  Bounds b{{0, 0, 0}, {2, 2, 2}};
  b.Encapsulate(Vector3{0.5f, 0.5f, 0.5f});  // already inside
  EXPECT_EQ(b, Bounds({0, 0, 0}, {2, 2, 2}));
  b.Encapsulate(Vector3{3, 0, 0});
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  b.Encapsulate(Bounds{{0, -10, 0}, {1, 1, 1}});
  EXPECT_EQ(b.min(), Vector3(-1, -10.5f, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  // Expand adds to the whole size, not to each side: (4, 11.5, 2) becomes (6, 13.5, 4).
  b.Expand(2);
  EXPECT_EQ(b.size(), Vector3(6, 13.5f, 4));
}

TEST(BoundsTest, IntersectRayReportsEntryDistance) {
  const Bounds box{{0, 0, 0}, {2, 2, 2}};
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  const Case cases[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 4},
      {{-5, 0, 0}, {10, 0, 0}, true, 4},   // direction length does not matter
      {{-5, 0, 0}, {-1, 0, 0}, false, 0},  // box behind the origin
      {{-5, 2, 0}, {1, 0, 0}, false, 0},   // passes above
      {{-5, 1, 0}, {1, 0, 0}, true, 4},    // grazes the top face
      {{0, 0, 0}, {0, 0, 1}, true, 0},     // starts inside
      {{-5, -5, 0}, {1, 1, 0}, true, 4 * std::sqrt(2.0f)},
      {{0, 0, -3}, {0.25f, 0, 1}, true, std::sqrt(4.25f)},  // enters at (0.5, 0, -1)
      {{0, 0, -3}, {0, 0, 0}, false, 0},
  };
  for (const Case& c : cases) {
    // A marker no hit could produce, to show that a miss leaves the output untouched.
    float distance = -123;
    EXPECT_EQ(box.IntersectRay(c.origin, c.direction, &distance), c.hit) << c.origin.x << " " << c.origin.y;
    if (c.hit)
      EXPECT_NEAR(distance, c.distance, 1e-4f);
    else
      EXPECT_EQ(distance, -123.0f);
  }
  // The distance output may be left out.
  EXPECT_TRUE(box.IntersectRay({-5, 0, 0}, {1, 0, 0}));
}

TEST(BoundsTest, PointQueriesTreatFacesAsInside) {
  const Bounds box{{1, 1, 1}, {2, 2, 2}};  // 0..2 on every axis
  EXPECT_TRUE(box.Contains({0, 0, 0}));
  EXPECT_TRUE(box.Contains({2, 2, 2}));
  EXPECT_FALSE(box.Contains({2.001f, 1, 1}));
  EXPECT_EQ(box.ClosestPoint({1, 1, 1}), Vector3(1, 1, 1));
  EXPECT_EQ(box.ClosestPoint({5, 1, -3}), Vector3(2, 1, 0));
  // The nearest point is (2, 1, 0), so the offset is 3 in x and 3 in z.
  EXPECT_FLOAT_EQ(box.SqrDistance({5, 1, -3}), 9 + 9);
  EXPECT_EQ(box.SqrDistance({0.5f, 0.5f, 0.5f}), 0.0f);
  EXPECT_TRUE(box.Intersects({{3, 1, 1}, {2, 2, 2}}));  // touching faces
  EXPECT_FALSE(box.Intersects({{3.1f, 1, 1}, {2, 2, 2}}));
}

}  // namespace
}  // namespace engine
