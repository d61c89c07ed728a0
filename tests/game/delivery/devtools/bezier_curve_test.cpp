/*
 * Tests a component that samples a quadratic curve between three objects and writes the points
 * into a LineRenderer. The fixture builds the curve and its control points; each test then changes
 * fields, steps the world and reads the line back. Vertices placed beforehand serve as markers
 * that show whether a step rewrote the line.
 */
#include "game/delivery/devtools/bezier_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/harness/test_world.h"

namespace game {
namespace {

// The TestWorld member is built before SetUp creates objects in it, and the raw pointers refer to
// objects of that world.
class BezierCurveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create("curve");
    curve = go->AddComponent<Bezier_Curve>();
    curve->start = Point("start", {0, 0, 0});
    curve->middle = Point("middle", {1, 2, 0});
    curve->end = Point("end", {2, 0, 0});
    // No test adds a LineRenderer: adding the curve component has to bring it along.
    line = go->GetComponent<LineRenderer>();
  }
  static GameObject* Point(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
  }
  engine::testing::TestWorld tw;
  Bezier_Curve* curve = nullptr;
  LineRenderer* line = nullptr;
};

TEST_F(BezierCurveTest, AddsItsLineRendererAndDrawsTheCurveInWorldSpace) {
  ASSERT_NE(line, nullptr);
  // Set to the opposite beforehand, so the check after the step proves that the component switches
  // it on.
  line->SetUseWorldSpace(false);
  curve->color = Color(1, 0, 0, 1);
  curve->width = 0.3f;
  tw.Step();
  EXPECT_TRUE(line->useWorldSpace());
  EXPECT_EQ(line->startColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(line->endColor(), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(line->startWidth(), 0.3f);
  EXPECT_FLOAT_EQ(line->endWidth(), 0.3f);
  ASSERT_EQ(line->positionCount(), 20);
  // Vertex 1 of 20 sits at t = 1/19.
  const float t = 1.0f / 19.0f;
  // The start is the origin and drops out, leaving 2t(1 - t) times the middle plus t squared times
  // the end. At t = 1/19 that is x = 38/361, about 0.105, and y = 72/361, about 0.199.
  EXPECT_NEAR(line->positions()[1].x, 2 * t * (1 - t) * 1 + t * t * 2, 1e-5f);
  EXPECT_NEAR(line->positions()[1].y, 2 * t * (1 - t) * 2, 1e-5f);
}

TEST_F(BezierCurveTest, VertexCountsFromNoneToMany) {
  struct Case {
    int points;
    int expectedCount;  // the earlier three vertices stay when the count is 0 or below
  } cases[] = {{-1, 3}, {0, 3}, {1, 1}, {2, 2}, {20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // Three marker vertices are restored for each case, so a count of 3 afterwards means the line
    // was left untouched.
    line->SetPositions({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    curve->numberOfPoints = c.points;
    tw.Step();
    ASSERT_EQ(line->positionCount(), c.expectedCount);
    if (c.points <= 0) {
      EXPECT_EQ(line->positions()[0], Vector3(9, 9, 9));
      continue;
    }
    EXPECT_EQ(line->positions().front(), Vector3(0, 0, 0));  // t = 0, even for a single vertex
    if (c.points >= 2) { EXPECT_EQ(line->positions().back(), Vector3(2, 0, 0)); }
    // With one vertex, spacing t by count - 1 would divide zero by zero, and the NaN would spread
    // into the coordinates.
    for (const Vector3& p : line->positions()) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  }
}

TEST_F(BezierCurveTest, AMissingControlPointLeavesTheLineAlone) {
  curve->middle = nullptr;
  line->SetPositions({{9, 9, 9}});
  // The curve must survive repeated steps with a null point and keep the old vertex.
  tw.Step(2);
  EXPECT_EQ(line->positionCount(), 1);
  EXPECT_EQ(line->positions()[0], Vector3(9, 9, 9));
}

}  // namespace
}  // namespace game
