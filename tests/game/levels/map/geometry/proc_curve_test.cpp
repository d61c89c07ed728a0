/*
 * Checks the point generators of ProcCurve: shifted lines, arcs over a chord, circle points,
 * tangent points and arcs between angles. Each result is compared point by point with coordinates
 * worked out by hand, the 2D ones after being lifted to z = 0. Much of the table data covers small
 * counts and degenerate shapes, where the functions differ: some return one point, some none, and
 * some repeat a point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/levels/map/geometry/proc_curve.h"
#include "tests/harness/test_world.h"

namespace Tarnix {
namespace {

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected, const std::string& what) {
  // Must come first and must be an ASSERT: the loop indexes expected by the size of actual.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << what << " point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << what << " point " << i;
    EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4) << what << " point " << i;
  }
}

std::vector<Vector3> Flat(const std::vector<Vector2>& points) {
  std::vector<Vector3> out;
  for (Vector2 p : points) out.emplace_back(p);
  return out;
}

TEST(ProcCurveTest, SimpleCurveShiftsItsInnerPointsOffTheLine) {
  // One component of the unit normal of a 45 degree slope. Height 1 moves the midpoint (2, 2) to
  // (2 - r, 2 + r), and height 2 moves it twice as far.
  const float r = std::sqrt(0.5f);
  struct Case {
    const char* what;
    Vector3 start, end;
    int count;
    float h;
    std::vector<Vector3> expected;
  };
  // The count includes both ends, which stay put: 5 points leave three inner ones to shift. Counts
  // of 1 and 0 both give just the end point.
  const Case cases[] = {
      {"flat, up", {0, 0, 0}, {4, 0, 0}, 5, 1, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}}},
      {"flat, down", {0, 0, 0}, {4, 0, 0}, 3, -1, {{0, 0, 0}, {2, -1, 0}, {4, 0, 0}}},
      {"sloped", {0, 0, 0}, {4, 4, 0}, 3, 1, {{0, 0, 0}, {2 - r, 2 + r, 0}, {4, 4, 0}}},
      {"sloped, twice as far", {0, 0, 0}, {4, 4, 0}, 3, 2, {{0, 0, 0}, {2 - 2 * r, 2 + 2 * r, 0}, {4, 4, 0}}},
      {"vertical stays on the line", {0, 0, 0}, {0, 4, 0}, 3, 1, {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}}},
      {"no height", {0, 0, 0}, {4, 0, 0}, 3, 0, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}},
      {"two points", {0, 0, 0}, {4, 0, 0}, 2, 1, {{0, 0, 0}, {4, 0, 0}}},
      {"one point", {0, 0, 0}, {4, 0, 0}, 1, 1, {{4, 0, 0}}},
      {"none asked", {0, 0, 0}, {4, 0, 0}, 0, 1, {{4, 0, 0}}},
  };
  for (const Case& c : cases) ExpectPoints(ProcCurve::SimpleCurve2D(c.start, c.end, c.count, c.h), c.expected, c.what);
}

TEST(ProcCurveTest, ArcStandsOffTheChordAlongItsNormal) {
  // The chord (0,0)-(4,0) has the normal (0,-1).
  ExpectPoints(Flat(ProcCurve::ArcCurve2D({0, 0}, {4, 0}, 2, 1)), {{0, 0, 0}, {1, -0.75f, 0}, {2, -1, 0}, {3, -0.75f, 0}, {4, 0, 0}},
               "two a side");
  // The count is per side of the middle, so n gives 2n + 1 points; 0 is raised to 1. The offset
  // falls off as a parabola: in the case above, halfway between middle and end it is 1 - 0.5 * 0.5
  // = 0.75 of the height.
  ExpectPoints(Flat(ProcCurve::ArcCurve2D({0, 0}, {4, 0}, 0, 2)), {{0, 0, 0}, {2, -2, 0}, {4, 0, 0}}, "at least one a side");
  ExpectPoints(Flat(ProcCurve::ArcCurve2D({0, 0}, {0, 2}, 1, 1)), {{0, 0, 0}, {1, 1, 0}, {0, 2, 0}}, "upwards chord");
  // Equal ends have no normal, so the height of 5 has no effect, but the number of points stays.
  ExpectPoints(Flat(ProcCurve::ArcCurve2D({1, 1}, {1, 1}, 1, 5)), {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, "no chord");
}

TEST(ProcCurveTest, PerpendicularTurnsAQuarter) {
  // True turns counter-clockwise, (x, y) to (-y, x); false turns the other way.
  EXPECT_EQ(ProcCurve::Perpendicular({1, 2}, true), Vector2(-2, 1));
  EXPECT_EQ(ProcCurve::Perpendicular({1, 2}, false), Vector2(2, -1));
}

TEST(ProcCurveTest, CirclePointsGoRoundTheCenterFromTheStartPoint) {
  // The step is the sweep divided by the count, 360 / 4 = 90, so the end of the sweep is left out
  // and a full turn does not repeat its start.
  ExpectPoints(ProcCurve::CirclePointsAroundZ({1, 0, 0}, {0, 0, 0}, 360, 4), {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, "full turn");
  ExpectPoints(ProcCurve::CirclePointsAroundZ({0, -2, 0}, {0, 0, 0}, -180, 2), {{0, -2, 0}, {-2, 0, 0}}, "backwards from 270");
  ExpectPoints(ProcCurve::CirclePointsAroundZ({3, 2, 0}, {1, 2, 0}, 90, 1), {{3, 2, 0}}, "one point");
  EXPECT_TRUE(ProcCurve::CirclePointsAroundZ({1, 0, 0}, {0, 0, 0}, 90, 0).empty());
}

TEST(ProcCurveTest, TangentPointsTouchTheCircle) {
  engine::testing::TestWorld tw;
  const auto touch = ProcCurve::GetTangenteToCircleFromOuterPoint({0, 0}, 1, {2, 0});
  // The touch points lie at x = r * r / d = 1 / 2, and y follows from the circle: sqrt(1 - 0.25).
  EXPECT_NEAR(touch[0].x, 0.5f, 1e-5);
  EXPECT_NEAR(touch[0].y, std::sqrt(0.75f), 1e-5);  // the left one first
  EXPECT_NEAR(touch[1].y, -std::sqrt(0.75f), 1e-5);
  const auto off = ProcCurve::GetTangenteToCircleFromOuterPoint({1, 2}, 2, {7, 5});
  for (Vector2 p : off) {
    EXPECT_NEAR(Vector2::Distance(p, {1, 2}), 2, 1e-4);                          // on the circle
    EXPECT_NEAR(Vector2::Dot(p - Vector2(1, 2), Vector2(7, 5) - p), 0, 1e-3);  // square to the radius
  }
  // From a point on the circle both tangents meet in that point. This is a valid result and must
  // not log the message for inner points.
  const auto onCircle = ProcCurve::GetTangenteToCircleFromOuterPoint({0, 0}, 1, {1, 0});
  EXPECT_EQ(onCircle[0], Vector2(1, 0));
  EXPECT_EQ(onCircle[1], Vector2(1, 0));
  EXPECT_FALSE(tw.log().Contains("No tangents"));

  // The second case has radius 0 with the point on the center; it counts as inside, not as on the
  // circle. Both cases answer with the center twice.
  for (auto [center, radius, point] : {std::tuple{Vector2(0, 0), 1.0f, Vector2(0.5f, 0)}, std::tuple{Vector2(3, 3), 0.0f, Vector2(3, 3)}}) {
    tw.log().ClearCapture();
    const auto inside = ProcCurve::GetTangenteToCircleFromOuterPoint(center, radius, point);
    EXPECT_EQ(inside[0], center);
    EXPECT_EQ(inside[1], center);
    EXPECT_TRUE(tw.log().Contains("No tangents, point inside circle"));
  }
}

TEST(ProcCurveTest, ArcPointsRunBetweenTwoAngles) {
  engine::testing::TestWorld tw;
  const float r = std::sqrt(2.0f);
  // Radius 2 around (1, 2) at 0, 45 and 90 degrees; at 45 both offsets are 2 * sqrt(0.5) =
  // sqrt(2). Both end angles are included here, unlike in CirclePointsAroundZ.
  const std::vector<Vector3> quarter = {{3, 2, 3}, {1 + r, 2 + r, 3}, {1, 4, 3}};
  ExpectPoints(ProcCurve::ArcPoints({1, 2, 3}, 2, 0.0f, 90.0f, 3), quarter, "angles");
  // The lengths of the directions, 5 and 0.5, play no part; just their angles, 0 and 90, count.
  ExpectPoints(ProcCurve::ArcPoints({1, 2, 3}, 2, Vector2(5, 0), Vector2(0, 0.5f), 3), quarter, "directions");
  EXPECT_TRUE(tw.log().Contains("startAngle: 0"));
  EXPECT_TRUE(tw.log().Contains("endAngle: 90"));
  // One point, on the circle at the start angle.
  ExpectPoints(ProcCurve::ArcPoints({1, 2, 3}, 2, 90.0f, 90.0f, 5), {{1, 4, 3}}, "equal angles");
  ExpectPoints(ProcCurve::ArcPoints({1, 2, 3}, 2, 90.0f, 180.0f, 1), {{1, 4, 3}}, "one asked");
  ExpectPoints(ProcCurve::ArcPoints({1, 2, 3}, 2, Vector2(0, 1), Vector2(0, 1), 4), {{1, 4, 3}}, "same direction");
  // Asking for none still gives the start point, where CirclePointsAroundZ returns an empty list.
  ExpectPoints(ProcCurve::ArcPoints({1, 2, 3}, 2, Vector2(0, 1), Vector2(-1, 0), 0), {{1, 4, 3}}, "none asked");
}

}  // namespace
}  // namespace Tarnix
