#include "engine/extras/spline/bezier_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/object/game_object.h"
#include "tests/engine/core/math/math_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

using math_test::Near;

// Straight from (0,0,0) to (3,0,0); handles along the line, `reach` long.
BezierSpline* Straight(float reach) {
  auto* spline = GameObject::Create("road")->AddComponent<BezierSpline>();
  spline->SetPoints({{{0, 0, 0}, {}, {reach, 0, 0}}, {{3, 0, 0}, {-reach, 0, 0}, {}}});
  return spline;
}

// The usual four-point approximation of a quarter circle of radius r about the origin, from +x
// to +y.
BezierSpline* QuarterCircle(float r) {
  const float k = 0.5522847f * r;
  auto* spline = GameObject::Create("bend")->AddComponent<BezierSpline>();
  spline->SetPoints({{{r, 0, 0}, {}, {0, k, 0}}, {{0, r, 0}, {k, 0, 0}, {}}});
  return spline;
}

TEST(BezierSplineTest, EvenHandlesGiveAStraightLineAtConstantSpeed) {
  TestWorld tw;
  BezierSpline* s = Straight(1.0f);  // control points at 0, 1, 2, 3
  EXPECT_NEAR(s->length(), 3.0f, 1e-5f);
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    EXPECT_TRUE(Near(s->GetPoint(t), {3 * t, 0, 0}, 1e-5f)) << t;
    EXPECT_TRUE(Near(s->GetTangent(t), {3, 0, 0}, 1e-4f)) << t;
  }
  float t = 0;
  EXPECT_TRUE(Near(s->MoveAlongSpline(t, 1.0f), {1, 0, 0}, 1e-5f));
  EXPECT_NEAR(t, 1.0f / 3.0f, 1e-6f);
  s->MoveAlongSpline(t, 5.0f);  // an open spline stops at its end
  EXPECT_EQ(t, 1.0f);
  s->MoveAlongSpline(t, -1.5f);
  EXPECT_NEAR(t, 0.5f, 1e-5f);
}

TEST(BezierSplineTest, UnevenHandlesArcStepsConvergeWithAccuracy) {
  TestWorld tw;
  BezierSpline* s = Straight(0.6f);  // same line, but slower near the ends
  EXPECT_NEAR(s->length(), 3.0f, 1e-4f);
  // Each step uses the speed where it starts, so it overshoots out of the slow start; more
  // steps overshoot less.
  struct Case {
    int accuracy;
    float tolerance;
  };
  const Case cases[] = {{1, 0.75f}, {3, 0.16f}, {50, 0.01f}};
  float previousError = 1e9f;
  for (const Case& c : cases) {
    float t = 0;
    const float error = std::fabs(s->MoveAlongSpline(t, 1.0f, c.accuracy).x - 1.0f);
    EXPECT_LT(error, c.tolerance) << "accuracy " << c.accuracy;
    EXPECT_LT(error, previousError) << "accuracy " << c.accuracy;
    previousError = error;
  }
  // The arc-length table is exact on a line whatever the speed.
  const std::vector<Vector3> points = s->EvenlySpacedPoints(1.0f);
  ASSERT_EQ(points.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(points[i], {static_cast<float>(i), 0, 0}, 1e-3f)) << i;
}

TEST(BezierSplineTest, SpeedCountsEverySegment) {
  TestWorld tw;
  auto* s = GameObject::Create("road")->AddComponent<BezierSpline>();
  s->SetPoints({BezierPoint::Smooth({0, 0, 0}, {1, 0, 0}), BezierPoint::Smooth({3, 0, 0}, {1, 0, 0}),
                BezierPoint::Smooth({6, 0, 0}, {1, 0, 0})});
  EXPECT_NEAR(s->length(), 6.0f, 1e-4f);
  EXPECT_TRUE(Near(s->GetTangent(0.7f), {6, 0, 0}, 1e-4f));
  float t = 0;
  EXPECT_TRUE(Near(s->MoveAlongSpline(t, 4.0f), {4, 0, 0}, 1e-4f));
  EXPECT_NEAR(t, 4.0f / 6.0f, 1e-5f);
}

TEST(BezierSplineTest, QuarterCircleMatchesTheArcWithinTolerance) {
  TestWorld tw;
  const float r = 2.0f;
  BezierSpline* s = QuarterCircle(r);
  EXPECT_NEAR(s->length(), Mathf::PI * r / 2, 2e-3f);
  for (float t = 0; t <= 1.0f; t += 0.125f) EXPECT_NEAR(s->GetPoint(t).magnitude(), r, 1e-3f) << t;
  // Ten arc steps of 0.1 with the default accuracy land 1 unit along the arc: 0.5 rad.
  float t = 0;
  Vector3 p;
  for (int i = 0; i < 10; ++i) p = s->MoveAlongSpline(t, 0.1f);
  EXPECT_TRUE(Near(p, {r * std::cos(0.5f), r * std::sin(0.5f), 0}, 5e-3f));
  // Spacing along the arc: neighbours one chord of 0.5 units of arc apart.
  const std::vector<Vector3> points = s->EvenlySpacedPoints(0.5f);
  ASSERT_EQ(points.size(), 7u);  // arc 3.14: 0, 0.5, ... 3.0
  const float chord = 2 * r * std::sin(0.5f / r / 2);
  for (size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(Vector3::Distance(points[i - 1], points[i]), chord, 2e-3f);
}

TEST(BezierSplineTest, WorldSpaceLoopingAndCacheInvalidation) {
  TestWorld tw;
  BezierSpline* s = Straight(1.0f);
  s->transform()->SetPosition({0, 0, 10});
  s->transform()->SetLocalScale({2, 2, 2});
  EXPECT_TRUE(Near(s->GetPoint(0.5f), {3, 0, 10}, 1e-5f));
  EXPECT_NEAR(s->length(), 6.0f, 1e-4f);  // the transform change is seen
  s->SetPoint(0, {{0, 0, 0}, {}, {}});
  s->SetPoint(1, {{3, 4, 0}, {}, {}});
  EXPECT_NEAR(s->length(), 10.0f, 1e-3f);  // and a point change

  // A closed triangle: t wraps, and moving past the end comes round again.
  s->transform()->SetLocalScale({1, 1, 1});
  s->SetPoints({{{0, 0, 0}, {}, {}}, {{3, 0, 0}, {}, {}}, {{0, 4, 0}, {}, {}}});
  s->SetLoop(true);
  EXPECT_EQ(s->segmentCount(), 3);
  EXPECT_NEAR(s->length(), 12.0f, 0.05f);
  EXPECT_TRUE(Near(s->GetPoint(1.0f), s->GetPoint(0.0f)));
  EXPECT_TRUE(Near(s->GetPoint(1.25f), s->GetPoint(0.25f)));
  float t = 0.9f;
  s->MoveAlongSpline(t, 2.0f);
  EXPECT_LT(t, 0.9f);
}

TEST(BezierSplineTest, ATOffTheNumberLineReadsAsTheStart) {
  TestWorld tw;
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    BezierSpline* s = Straight(1.0f);
    s->SetLoop(loop);
    EXPECT_TRUE(Near(s->GetPoint(kNaN), s->GetPoint(0.0f)));
    EXPECT_TRUE(Near(s->GetTangent(kNaN), s->GetTangent(0.0f)));
    // An open spline clamps infinities to its ends; a loop has no place for them.
    EXPECT_TRUE(Near(s->GetPoint(kInf), s->GetPoint(loop ? 0.0f : 1.0f)));
    EXPECT_TRUE(Near(s->GetPoint(-kInf), s->GetPoint(0.0f)));
    float t = kNaN;
    s->MoveAlongSpline(t, 1.0f);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_TRUE(s->EvenlySpacedPoints(kNaN).empty());
  }
}

}  // namespace
}  // namespace engine::testing
