#include "engine/core/math/rect.h"

#include <gtest/gtest.h>

#include "tests/engine/core/math/math_test_support.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
  const Rect r{0, 0, 10, 5};
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0}, true},  {{5, 2.5f}, true}, {{9.999f, 4.999f}, true}, {{10, 0}, false},
      {{0, 5}, false}, {{10, 5}, false},  {{-0.001f, 2}, false},    {{5, -0.001f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  // Neighbouring tiles never both claim a point on their shared edge.
  const Rect right{10, 0, 10, 5};
  EXPECT_TRUE(right.Contains({10, 2}) != r.Contains({10, 2}));
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
  const Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));      // contained
  EXPECT_TRUE(r.Overlaps({-5, -5, 30, 30}));  // containing
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));    // touching edge
  EXPECT_FALSE(r.Overlaps({0, 10.5f, 5, 5}));
}

TEST(RectTest, EdgesAndDerivedValues) {
  Rect r = Rect::MinMaxRect(1, 2, 5, 8);
  EXPECT_EQ(r, Rect(1, 2, 4, 6));
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMax(), 8.0f);
  EXPECT_EQ(r.center(), Vector2(3, 5));
  EXPECT_EQ(r.size(), Vector2(4, 6));
  EXPECT_EQ(r.min(), Vector2(1, 2));
  EXPECT_EQ(r.max(), Vector2(5, 8));
  r.SetXMin(0);  // right edge stays
  EXPECT_EQ(r, Rect(0, 2, 5, 6));
  r.SetCenter({0, 0});  // size stays
  EXPECT_EQ(r, Rect(-2.5f, -3, 5, 6));
  EXPECT_NE(r, Rect(-2.5f, -3, 5, 6.0001f));
}

}  // namespace
}  // namespace engine
