/*
 * Checks the scalar math helpers, mostly through tables of inputs and expected results: wrapping,
 * angles, rounding, comparison, interpolation and damping. The cases concentrate on edges, such as
 * negative inputs, exact halves, empty ranges and factors outside 0 to 1. Exact comparison is used
 * where the result should be exact, and a small tolerance elsewhere.
 */
#include "engine/core/math/mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Case3 {
  float a, b, expected;
};

TEST(MathfTest, RepeatWrapsNegativesToo) {
  // The result lies from 0 up to but not including the length, so 3 of 3 gives 0 and -370 of 360
  // gives -370 + 720 = 350.
  const Case3 cases[] = {{5, 3, 2},       {-1, 3, 2},       {3, 3, 0},        {0, 3, 0},
                         {7.5f, 2.5f, 0}, {-370, 360, 350}, {2.25f, 1, 0.25f}};
  for (const Case3& c : cases) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
}

TEST(MathfTest, PingPongBounces) {
  // The pattern repeats every twice the length: with length 2, 3 is on the way back at 4 - 3 = 1,
  // and 5.5 is 1.5 into the next round.
  const Case3 cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
  for (const Case3& c : cases) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a;
}

TEST(MathfTest, DeltaAngleIsShortestSignedTurn) {
  // Results lie above -180 and up to 180, so a half turn comes out as +180 in either direction.
  const Case3 cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                         {0, 180, 180}, {0, -180, 180}, {0, 540, 180}, {720, -45, -45}};
  for (const Case3& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
  // The result is not wrapped back into a circle: 350 plus half of the 20 degree turn is 360, not
  // 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2), -10, 1e-4f);  // t clamped
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // When the step reaches the target, the target comes back as given, 10 and not 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(MathfTest, RoundingSendsHalvesToEven) {
  struct Case {
    float input;
    int expected;
  };
  // 1e7f + 1 is a whole number where floats are 1 apart. Adding 0.5 and taking the floor would
  // give 10000002, so rounding must not work that way.
  const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},           {-0.5f, 0},
                        {-1.5f, -2}, {-2.5f, -2}, {0.49f, 0}, {0.51f, 1},          {-0.51f, -1},
                        {3.7f, 4},   {-3.7f, -4}, {0, 0},     {1e7f + 1, 10000001}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
    EXPECT_EQ(Mathf::Round(c.input), float(c.expected)) << c.input;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
}

TEST(MathfTest, ApproximatelyIsRelative) {
  struct Case {
    float a, b;
    bool expected;
  };
  // The tolerance grows with the values: 0.5 is close enough at a million but 2 is not. Next to
  // zero only a tiny floor remains, which lets 1e-45 through but not 1e-40.
  const Case cases[] = {
      {1, 1, true},
      {1, 1.0000001f, true},
      {1, 1.00001f, false},
      {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 2, false},
      {0, 0, true},
      {0, 1e-45f, true},
      {0, 1e-40f, false},
      {-1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " " << c.b;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " " << c.a;
  }
}

TEST(MathfTest, ClampAndLerpFamily) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 3.0f), 1.5f);
  EXPECT_EQ(Mathf::Clamp(7, 1, 4), 4);
  EXPECT_EQ(Mathf::Clamp(-7, 1, 4), 1);
  EXPECT_EQ(Mathf::Clamp(2, 1, 4), 2);
  EXPECT_EQ(Mathf::Clamp01(1.2f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(-0.2f), 0.0f);
  EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
  // An empty range gives 0 instead of dividing by zero.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 30), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
}

TEST(MathfTest, SmallHelpers) {
  EXPECT_EQ(Mathf::Sign(0), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, -1, 2}), 3);
  // An empty list gives 0.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
  // Ties go up: 3 lies midway between 2 and 4 and gives 4. 1 << 30 is the largest power of two an
  // int holds.
  const int closest[][2] = {{0, 1}, {1, 1}, {3, 4}, {5, 4}, {6, 8}, {7, 8}, {19, 16}, {100, 128}, {1 << 30, 1 << 30}};
  for (const auto& c : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(c[0]), c[1]) << c[0];
  EXPECT_NEAR(Mathf::Rad2Deg * Mathf::Deg2Rad, 1.0f, 1e-6f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Epsilon is the smallest positive float, so half of it rounds to zero.
  EXPECT_EQ(Mathf::Epsilon / 2, 0.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  float value = 0;
  float velocity = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // SmoothDamp updates velocity, which must be carried from frame to frame. 200 frames of 0.02
    // make 4 seconds, twenty times the smoothing time.
    value = Mathf::SmoothDamp(value, 1, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_LE(value, 1.0f);
  }
  EXPECT_NEAR(value, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
