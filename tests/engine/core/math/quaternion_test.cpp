#include "engine/core/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/engine/core/math/math_test_support.h"

namespace engine {
namespace {

using math_test::Near;
using math_test::SameRotation;

const float kHalfSqrt2 = std::sqrt(0.5f);

TEST(QuaternionTest, DefaultIsIdentityAndEqualityIsSignSensitive) {
  const Quaternion q;
  EXPECT_EQ(q.w, 1.0f);
  EXPECT_EQ(q, Quaternion::identity());
  const Quaternion r = Quaternion::Euler(10, 20, 30);
  const Quaternion negated{-r.x, -r.y, -r.z, -r.w};
  EXPECT_NE(r, negated);
  EXPECT_EQ(Quaternion::Angle(r, negated), 0.0f);
}

// One rotation applied to one vector, with the result the world conventions demand.
struct RotateCase {
  const char* name;
  Quaternion rotation;
  Vector3 input;
  Vector3 expected;
};

class QuaternionAxesTest : public ::testing::TestWithParam<RotateCase> {};

TEST_P(QuaternionAxesTest, RotatesAsTheConventionsSay) {
  const RotateCase& c = GetParam();
  EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, QuaternionAxesTest,
    ::testing::Values(
        RotateCase{"heading 90 faces +x", Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        RotateCase{"heading -90 faces -x", Quaternion::Euler(0, -90, 0), Vector3::forward(), Vector3::left()},
        RotateCase{"heading 180 faces -z", Quaternion::Euler(0, 180, 0), Vector3::forward(), Vector3::back()},
        RotateCase{"heading 45", Quaternion::Euler(0, 45, 0), Vector3::forward(), {kHalfSqrt2, 0, kHalfSqrt2}},
        RotateCase{"pitch +90 is nose down", Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        RotateCase{"pitch +90 tips up forward", Quaternion::Euler(90, 0, 0), Vector3::up(), Vector3::forward()},
        RotateCase{"roll +90 lifts +x", Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        RotateCase{"angle-axis up", Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        RotateCase{"angle-axis right", Quaternion::AngleAxis(90, Vector3::right()), Vector3::forward(),
                   Vector3::down()},
        RotateCase{"angle-axis forward", Quaternion::AngleAxis(90, Vector3::forward()), Vector3::right(),
                   Vector3::up()},
        RotateCase{"axis length ignored", Quaternion::AngleAxis(-90, {0, 5, 0}), Vector3::forward(), Vector3::left()},
        RotateCase{"zero axis is identity", Quaternion::AngleAxis(90, Vector3::zero()), Vector3::forward(),
                   Vector3::forward()},
        // z first, then x, then y: the reverse order would give forward and back here.
        RotateCase{"pitch before yaw", Quaternion::Euler(90, 90, 0), Vector3::up(), Vector3::right()},
        RotateCase{"roll before yaw", Quaternion::Euler(0, 90, 90), Vector3::right(), Vector3::up()},
        RotateCase{"roll before pitch", Quaternion::Euler(90, 0, 90), Vector3::right(), Vector3::forward()}));

TEST(QuaternionTest, HeadingIsAtan2OfTheFacing) {
  for (float heading : {-170.0f, -90.0f, -30.0f, 0.0f, 15.0f, 90.0f, 135.0f, 179.0f}) {
    const Vector3 facing = Quaternion::Euler(0, heading, 0) * Vector3::forward();
    EXPECT_NEAR(std::atan2(facing.x, facing.z) * Mathf::Rad2Deg, heading, 1e-3f) << heading;
  }
}

TEST(QuaternionTest, EulerIsYawTimesPitchTimesRoll) {
  const Vector3 angles[] = {{30, 40, 50}, {-75, 200, 10}, {89, -45, 300}, {170, 10, -20}};
  for (const Vector3 e : angles) {
    const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                Quaternion::AngleAxis(e.x, Vector3::right()) *
                                Quaternion::AngleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), expected));
  }
}

// Turns about one or two axes take a shorter way; the result must keep every bit, signs of
// zero included, since transforms compare rotations bit for bit.
TEST(QuaternionTest, EulerAboutSomeAxesKeepsTheBitsOfTheFullProduct) {
  const Vector3 angles[] = {{0, 37.5f, 0},  {0, -120, 0}, {0, 180, 0},    {0, -180, 0}, {0, 0, 90},
                            {0, 0, -33},    {12, 0, 0},   {-0.0f, 45, 0}, {0, 45, -0.0f}, {0, -0.0f, 0},
                            {-0.0f, -0.0f, -0.0f}, {0, 0, 0}, {20, 0, -70}, {0, 1e-30f, 0}};
  for (const Vector3 e : angles) {
    const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                Quaternion::AngleAxis(e.x, Vector3::right()) *
                                Quaternion::AngleAxis(e.z, Vector3::forward());
    const Quaternion got = Quaternion::Euler(e);
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof(Quaternion)), 0) << e.x << " " << e.y << " " << e.z;
  }
}

struct EulerCase {
  Vector3 input;
  Vector3 expected;  // eulerAngles() of Euler(input)
};

class QuaternionEulerAnglesTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerAnglesTest, ReadsBackCanonicalAngles) {
  const EulerCase& c = GetParam();
  const Vector3 e = Quaternion::Euler(c.input).eulerAngles();
  EXPECT_TRUE(Near(e, c.expected, 2e-3f));
}

INSTANTIATE_TEST_SUITE_P(
    Angles, QuaternionEulerAnglesTest,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{-30, -45, -10}, {330, 315, 350}}, EulerCase{{80, 200, 300}, {80, 200, 300}},
                      EulerCase{{0, 720 + 90, 0}, {0, 90, 0}}, EulerCase{{45, 0, 359}, {45, 0, 359}},
                      // Pitch past vertical comes back as the equivalent within 90 of level.
                      EulerCase{{100, 0, 0}, {80, 180, 180}},
                      // Gimbal lock: straight down only defines yaw - roll, straight up yaw + roll.
                      EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 30, 20}, {90, 10, 0}},
                      EulerCase{{-90, 30, 20}, {270, 50, 0}}));

TEST(QuaternionTest, EulerAnglesAreInRangeAndRebuildTheRotation) {
  for (float x = -180; x <= 180; x += 37)
    for (float y = -180; y <= 180; y += 53)
      for (float z = -180; z <= 180; z += 71) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(e[i], 0.0f);
          EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << x << " " << y << " " << z;
      }
}

struct LookCase {
  Vector3 forward;
  Vector3 up;
  Vector3 expectedEuler;
};

class QuaternionLookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(QuaternionLookRotationTest, FacesForwardWithUpAsGiven) {
  const LookCase& c = GetParam();
  const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
  EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.expectedEuler)));
  if (c.forward != Vector3::zero()) {
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, QuaternionLookRotationTest,
                         ::testing::Values(LookCase{Vector3::forward(), Vector3::up(), {0, 0, 0}},
                                           LookCase{Vector3::right(), Vector3::up(), {0, 90, 0}},
                                           LookCase{Vector3::back(), Vector3::up(), {0, 180, 0}},
                                           LookCase{{-3, 0, 0}, Vector3::up(), {0, 270, 0}},
                                           LookCase{{2, 0, 2}, Vector3::up(), {0, 45, 0}},
                                           LookCase{{0, -1, 1}, Vector3::up(), {45, 0, 0}},
                                           LookCase{{0, 1, -1}, Vector3::up(), {-45, 180, 0}},
                                           LookCase{Vector3::forward(), Vector3::right(), {0, 0, -90}},
                                           LookCase{Vector3::forward(), {1, 1, 0}, {0, 0, -45}},
                                           // Forward parallel to up: the plain pitch that turns +z there.
                                           LookCase{Vector3::up(), Vector3::up(), {-90, 0, 0}},
                                           LookCase{Vector3::down(), Vector3::up(), {90, 0, 0}},
                                           LookCase{Vector3::zero(), Vector3::up(), {0, 0, 0}}));

TEST(QuaternionTest, AngleAxisRoundTrips) {
  struct Case {
    float angle;
    Vector3 axis;
  };
  const Case cases[] = {{90, Vector3::up()}, {45, {1, 1, 0}}, {170, {0, 0, -2}}, {359, Vector3::right()}};
  for (const Case& c : cases) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, c.angle, 1e-3f);
    EXPECT_TRUE(Near(axis, c.axis.normalized()));
  }
  float angle = -1;
  Vector3 axis;
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(5, 6, 7), Quaternion::Euler(5, 6, 7)), 0.0f);
}

TEST(QuaternionTest, InterpolationEndpointsClampingAndShortestArc) {
  const Quaternion a = Quaternion::Euler(0, 0, 0);
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  const Quaternion bNegated{-b.x, -b.y, -b.z, -b.w};
  using Interpolate = Quaternion (*)(Quaternion, Quaternion, float);
  for (Interpolate f : {Interpolate(&Quaternion::Slerp), Interpolate(&Quaternion::Lerp)}) {
    EXPECT_TRUE(SameRotation(f(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(f(a, b, 1.0f), b));
    EXPECT_TRUE(SameRotation(f(a, b, -1.0f), a));
    EXPECT_TRUE(SameRotation(f(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(f(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(f(a, bNegated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_NEAR(Quaternion::Dot(f(a, b, 0.3f), f(a, b, 0.3f)), 1.0f, 1e-5f);
  }
  // Constant angular speed: a quarter of the way is a quarter of the angle.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0)));
}

TEST(QuaternionTest, RotateTowardsStepsAndLandsExactly) {
  const Quaternion from = Quaternion::Euler(0, 0, 0);
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  struct Case {
    float maxDegrees;
    Quaternion expected;
  };
  const Case cases[] = {
      {0, from}, {30, Quaternion::Euler(0, 30, 0)}, {89.9f, Quaternion::Euler(0, 89.9f, 0)}, {90, to}, {500, to}};
  for (const Case& c : cases)
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, c.maxDegrees), c.expected)) << c.maxDegrees;
  const Quaternion done = Quaternion::RotateTowards(from, to, 500);
  EXPECT_EQ(done.y, to.y);
  EXPECT_EQ(done.w, to.w);
}

TEST(QuaternionTest, InverseUndoes) {
  const Quaternion rotations[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 170, 5),
                                  Quaternion::AngleAxis(180, {1, 2, 3}), Quaternion::identity()};
  const Vector3 v{1, -2, 3};
  for (const Quaternion& q : rotations) {
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  }
  // Not only the conjugate: a scaled quaternion still inverts.
  const Quaternion scaled{0, 0, 0, 2};
  EXPECT_TRUE(SameRotation(scaled * Quaternion::Inverse(scaled), Quaternion::identity()));
  EXPECT_NEAR((scaled * Quaternion::Inverse(scaled)).w, 1.0f, 1e-6f);
}

TEST(QuaternionTest, CompositionAppliesRightOperandFirst) {
  const Quaternion yaw = Quaternion::Euler(0, 90, 0);
  const Quaternion pitch = Quaternion::Euler(90, 0, 0);
  const Vector3 v = Vector3::up();
  EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
  EXPECT_TRUE(Near((yaw * pitch) * v, Vector3::right()));
  EXPECT_TRUE(Near((pitch * yaw) * v, Vector3::forward()));
}

TEST(QuaternionTest, FromToRotationTakesFromOntoTo) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  const Case cases[] = {
      {Vector3::forward(), Vector3::right()},
      {{0, 0, 3}, {0, 2, 2}},
      {{1, 2, 3}, {-3, 1, 0.5f}},
      {Vector3::up(), Vector3::up()},
      {{1, 1, 1}, {2, 2, 2}},  // parallel
      {Vector3::forward(), Vector3::back()},
      {Vector3::up(), Vector3::down()},
      {Vector3::right(), {-5, 0, 0}},
      {{1, 2, 3}, {-1, -2, -3}},  // opposite
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.05f);
  }
  // Turning round on level ground pivots about up, leaving up alone.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(), Vector3::up()));
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, NormalizeScalesToUnitOrFallsBackToIdentity) {
  const Quaternion q = Quaternion::Normalize({0, 3, 0, 4});
  EXPECT_FLOAT_EQ(q.y, 0.6f);
  EXPECT_FLOAT_EQ(q.w, 0.8f);
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
  Quaternion m{0, 0, 2, 0};
  m.Normalize();
  EXPECT_FLOAT_EQ(m.z, 1.0f);
}

}  // namespace
}  // namespace engine
