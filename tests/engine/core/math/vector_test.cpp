#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "tests/engine/core/math/math_test_support.h"

namespace engine {
namespace {

using math_test::Near;

TEST(VectorTest, NormalizeHasAThresholdOfOneHundredThousandth) {
  struct Case {
    Vector3 input;
    Vector3 expected;
  };
  const Case cases[] = {
      {{3, 4, 0}, {0.6f, 0.8f, 0}},
      {{0, 0, -7}, Vector3::back()},
      {{2e-5f, 0, 0}, Vector3::right()},  // small but above the threshold
      {{1e-5f, 0, 0}, Vector3::zero()},   // exactly at it
      {{5e-6f, 5e-6f, 5e-6f}, Vector3::zero()},
      {Vector3::zero(), Vector3::zero()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.input.normalized(), c.expected) << c.input.x;
    EXPECT_EQ(Vector3::Normalize(c.input), c.expected);
    Vector3 v = c.input;
    v.Normalize();
    EXPECT_EQ(v, c.expected);
    Vector2 flat{c.input.x, c.input.y};
    flat.Normalize();
    EXPECT_EQ(flat, Vector2(c.expected)) << c.input.x;
  }
}

TEST(VectorTest, EqualityIsApproximate) {
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
  EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2));
  EXPECT_NE(Vector2(1, 2), Vector2(1, 2.0001f));
}

TEST(VectorTest, CrossIsLeftHanded) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(VectorTest, SignedAngleFollowsTheRotationSense) {
  struct Case {
    Vector3 from, to, axis;
    float expected;
  };
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90},  // a heading of +90
      {Vector3::forward(), Vector3::left(), Vector3::up(), -90},
      {Vector3::forward(), Vector3::right(), Vector3::down(), -90},
      {Vector3::right(), Vector3::forward(), Vector3::up(), -90},
      {Vector3::forward(), {1, 0, 1}, {0, 3, 0}, 45},
      {Vector3::forward(), Vector3::down(), Vector3::right(), 90},  // pitch +90 is nose down
      {Vector3::forward(), Vector3::back(), Vector3::up(), 180},    // no turning sense: positive
      {Vector3::forward(), Vector3::zero(), Vector3::up(), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f) << c.expected;

  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {-1, -1}), -135, 1e-3f);
  EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, -1}), 135, 1e-3f);
  EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(VectorTest, MoveTowardsNeverOvershoots) {
  struct Case {
    Vector3 current, target;
    float maxDelta;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},   {{0, 0, 0}, {10, 0, 0}, 10, {10, 0, 0}},
      {{0, 0, 0}, {10, 0, 0}, 25, {10, 0, 0}}, {{1, 1, 1}, {1, 4, 5}, 2.5f, {1, 2.5f, 3}},
      {{0, 0, 0}, {10, 0, 0}, -2, {-2, 0, 0}},  // negative steps back off
      {{5, 5, 5}, {5, 5, 5}, 1, {5, 5, 5}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
  // Landing is exact, not merely close.
  const Vector3 target{0.1f, 0.2f, 0.3f};
  const Vector3 landed = Vector3::MoveTowards({0, 0, 0}, target, 1);
  EXPECT_EQ(landed.x, target.x);
  EXPECT_EQ(landed.z, target.z);
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1), Vector2(0, 1));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 9), Vector2(0, 4));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, -1), Vector2(0, -1));
}

TEST(VectorTest, ClampMagnitudeKeepsDirection) {
  struct Case {
    Vector3 input;
    float maxLength;
    Vector3 expected;
  };
  const Case cases[] = {
      {{3, 4, 0}, 2.5f, {1.5f, 2, 0}}, {{3, 4, 0}, 5, {3, 4, 0}}, {{3, 4, 0}, 10, {3, 4, 0}},
      {{3, 4, 0}, 0, {0, 0, 0}},       {{0, 0, 0}, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(c.input, c.maxLength), c.expected));
    EXPECT_EQ(Vector2::ClampMagnitude({c.input.x, c.input.y}, c.maxLength), Vector2(c.expected));
  }
}

TEST(VectorTest, ProjectionsAndReflection) {
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180, 1e-4f);
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(VectorTest, LerpClampsAndUnclampedExtrapolates) {
  const Vector3 a{0, 0, 0}, b{10, 20, 30};
  EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 5, 7.5f));
  EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, 40, 60));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 1.5f), Vector2(4, 8));
  EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {4, 8, 12, 16}, 0.5f), Vector4(2, 4, 6, 8));
}

TEST(VectorTest, RotateTowardsAndSlerpTurnAndScale) {
  const float quarter = Mathf::PI / 4;
  const float c = std::sqrt(0.5f);
  // Direction turns by the angle limit, length moves by the length limit.
  EXPECT_TRUE(Near(Vector3::RotateTowards({0, 0, 2}, {4, 0, 0}, quarter, 1), Vector3(c, 0, c) * 3));
  EXPECT_TRUE(Near(Vector3::RotateTowards({0, 0, 2}, {4, 0, 0}, 10, 10), {4, 0, 0}));
  // Negative limits turn away, stopping at the opposite direction.
  EXPECT_TRUE(Near(Vector3::RotateTowards({0, 0, 1}, {1, 0, 0}, -quarter, 0), Vector3(-c, 0, c)));
  EXPECT_TRUE(Near(Vector3::RotateTowards({0, 0, 1}, {1, 0, 0}, -10, 0), {-1, 0, 0}));
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero(), {3, 0, 0}, 1, 1), {1, 0, 0}));

  EXPECT_TRUE(Near(Vector3::Slerp({0, 0, 1}, {3, 0, 0}, 0.5f), Vector3(c, 0, c) * 2));
  EXPECT_TRUE(Near(Vector3::Slerp({0, 0, 1}, {3, 0, 0}, 7), {3, 0, 0}));
  const Vector3 halfway = Vector3::Slerp({0, 0, 1}, {0, 0, -1}, 0.5f);  // opposite: any great circle
  EXPECT_NEAR(halfway.magnitude(), 1, 1e-5f);
  EXPECT_NEAR(halfway.z, 0, 1e-5f);
}

TEST(VectorTest, SmoothDampSettlesOnTargetWithoutOvershoot) {
  const Vector3 target{10, -5, 2};
  Vector3 position{0, 0, 0};
  Vector3 velocity;
  float previous = Vector3::Distance(position, target);
  for (int frame = 0; frame < 300; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    const float distance = Vector3::Distance(position, target);
    EXPECT_LE(distance, previous + 1e-6f);
    EXPECT_GE(Vector3::Dot(target - position, target), -1e-3f);  // never past the target
    previous = distance;
  }
  EXPECT_TRUE(Near(position, target, 1e-3f));

  // The speed cap holds.
  Vector3 capped{0, 0, 0};
  Vector3 cappedVelocity;
  for (int frame = 0; frame < 10; ++frame) {
    const Vector3 next = Vector3::SmoothDamp(capped, {100, 0, 0}, cappedVelocity, 1, 2, 0.1f);
    EXPECT_LE(Vector3::Distance(next, capped), 2 * 0.1f + 1e-4f);
    capped = next;
  }
}

TEST(VectorTest, IndexingAndConversions) {
  Vector3 v{1, 2, 3};
  v[1] = 5;
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v.y, 5.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector4()[4], std::out_of_range);
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector3::FromVector2({4, 5}), Vector3(4, 5, 0));
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
  EXPECT_FLOAT_EQ(Vector4(1, 2, 2, 4).magnitude(), 5);
  EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10);
  EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3::one(), Vector3(1, 3, 5));
  EXPECT_EQ(-Vector2(1, -1) / 2.0f, Vector2(-0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
