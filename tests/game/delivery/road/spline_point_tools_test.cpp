/*
 * Checks how points are laid along a Bezier spline: how many a spacing yields, where they fall,
 * and how positions pass between local and world space. Each test opens its own world before it
 * creates game objects in it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/delivery/road/spline_point_tools.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// A straight spline of the given length along +z (handles on the line).
BezierSpline* Straight(float length) {
  // Handles a third of the length long space the four control points evenly, so z grows in
  // proportion to the curve parameter.
  auto* s = GameObject::Create("spline")->AddComponent<BezierSpline>();
  s->SetPoints({BezierPoint::Smooth({0, 0, 0}, {0, 0, length / 3}), BezierPoint::Smooth({0, 0, length}, {0, 0, length / 3})});
  return s;
}

TEST(SplinePointToolsTest, PointCountFromSpacing) {
  engine::testing::TestWorld tw;
  BezierSpline* s = Straight(3.05f);
  EXPECT_NEAR(s->length(), 3.05f, 1e-3);
  // 3.05 / 0.1 is 30.5, and the expected count is 31, not 30.
  EXPECT_EQ(SplinePointTools::GetPointNum(s, 0.1f), 31);
  EXPECT_EQ(SplinePointTools::GetPointNum(s, 0.0f), 0);
  EXPECT_EQ(SplinePointTools::GetPointNum(s, -1.0f), 0);
  EXPECT_EQ(SplinePointTools::GetPointNum(nullptr, 1.0f), 0);
}

TEST(SplinePointToolsTest, PointsAtEqualArcStepsOnAStraightSpline) {
  engine::testing::TestWorld tw;
  BezierSpline* s = Straight(4.0f);
  EXPECT_TRUE(SplinePointTools::GetPointsOnSpline(s, 0).empty());
  auto one = SplinePointTools::GetPointsOnSpline(s, 1);
  ASSERT_EQ(one.size(), 1u);
  // A lone point lies at the far end, while two or more begin at the start.
  EXPECT_NEAR(one[0].z, 4.0f, 1e-4);
  auto two = SplinePointTools::GetPointsOnSpline(s, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NEAR(two[0].z, 0.0f, 1e-4);
  EXPECT_NEAR(two[1].z, 4.0f, 1e-4);
  auto five = SplinePointTools::GetPointsOnSpline(s, 5);
  ASSERT_EQ(five.size(), 5u);
  // Five points leave four gaps of 4 / 4 = 1, so point i lies at z = i.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(five[static_cast<size_t>(i)].z, static_cast<float>(i), 0.02f) << i;
}

TEST(SplinePointToolsTest, PointsOnACurvedSplineAreEvenlySpaced) {
  engine::testing::TestWorld tw;
  auto* s = GameObject::Create("arc")->AddComponent<BezierSpline>();
  const float k = 0.5523f * 10;  // quarter circle of radius 10
  s->SetPoints({BezierPoint{{10, 0, 0}, {0, 0, -k}, {0, 0, k}}, BezierPoint{{0, 0, 10}, {k, 0, 0}, {-k, 0, 0}}});
  auto pts = SplinePointTools::GetPointsOnSpline(s, 11);
  ASSERT_EQ(pts.size(), 11u);
  float step = s->length() / 10;
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    // The distance is a chord, slightly shorter than the arc step of about 1.57, well within the 3
    // percent allowed.
    EXPECT_NEAR(Vector3::Distance(pts[i - 1], pts[i]), step, step * 0.03f) << i;
    EXPECT_NEAR(pts[i].magnitude(), 10.0f, 0.05f) << i;
  }
}

TEST(SplinePointToolsTest, LocalWorldRoundTrip) {
  engine::testing::TestWorld tw;
  Transform* t = GameObject::Create("lane")->transform();
  t->SetPosition({3, 1, -2});
  t->SetEulerAngles({0, 90, 0});
  t->SetLocalScale({2, 2, 2});
  std::vector<Vector3> local = {{0, 0, 0}, {0, 0, 1}, {1, 2, 3}};
  auto world = SplinePointTools::_ConvertPosToWorld(local, t);
  // (0, 0, 1) is doubled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0), then moved by 3 to x
  // = 5.
  EXPECT_NEAR(world[1].x, 5, 1e-4);
  auto back = SplinePointTools::_ConvertPosToLocal(world, t);
  for (size_t i = 0; i < local.size(); ++i) EXPECT_NEAR(Vector3::Distance(back[i], local[i]), 0, 1e-4);
}

}  // namespace
}  // namespace game
