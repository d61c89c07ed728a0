/*
 * Checks the easing curves behind EaseAnim as plain functions of time, with no world or frames.
 * EaseOf picks a curve by its enum value, and K calls it over a unit change and a unit duration,
 * so both input and result are fractions. One test sweeps the whole range of values for end points
 * and jumps; the other compares single points with known results and tries values outside the
 * range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/map/tween/ease_anim.h"

namespace Tarnix {
namespace {

float K(EaseAnim ease, float x) { return EaseOf(ease)(x, 1, 1); }

TEST(EaseAnimTest, EveryEaseRunsFromStartToEndWithoutAJump) {
  for (int i = 0; i < 31; ++i) {
    const auto ease = static_cast<EaseAnim>(i);
    EXPECT_NEAR(K(ease, 0), 0, 1e-5) << "ease " << i;
    // A curve built on powers of two needs its end pinned: 1 - 2^-10 is about 0.99902, too far
    // from 1 for this tolerance.
    EXPECT_NEAR(K(ease, 1), 1, 1e-5) << "ease " << i;
    float previous = K(ease, 0);
    for (int step = 1; step <= 1000; ++step) {
      const float k = K(ease, static_cast<float>(step) / 1000);
      // The limit is just wide enough for the circular curves, which are vertical at one end: the
      // last step of EaseInCirc covers sqrt(1 - 0.999^2), about 0.0447.
      ASSERT_LT(std::fabs(k - previous), 0.05f) << "ease " << i << " jumps at " << step / 1000.0f;
      previous = k;
    }
  }
}

TEST(EaseAnimTest, EasesAtAFewPoints) {
  struct Case {
    EaseAnim ease;
    float x, k;
  };
  // Many values follow from one another. EaseInBounce at 0.5 is 1 - 0.765625 = 0.234375, and
  // EaseInOutBounce at 0.25 is half of that, 0.1171875.
  const Case cases[] = {
      {EaseAnim::EaseLinear, 0.3f, 0.3f},         {EaseAnim::EaseInSine, 0.5f, 0.2928932f},
      {EaseAnim::EaseOutSine, 0.5f, 0.7071068f},  {EaseAnim::EaseInOutSine, 0.25f, 0.1464466f},
      {EaseAnim::EaseInQuad, 0.5f, 0.25f},        {EaseAnim::EaseOutQuad, 0.5f, 0.75f},
      {EaseAnim::EaseInOutQuad, 0.25f, 0.125f},   {EaseAnim::EaseInOutQuad, 0.75f, 0.875f},
      {EaseAnim::EaseInCubic, 0.5f, 0.125f},      {EaseAnim::EaseOutCubic, 0.5f, 0.875f},
      {EaseAnim::EaseInOutCubic, 0.75f, 0.9375f}, {EaseAnim::EaseInQuart, 0.5f, 0.0625f},
      {EaseAnim::EaseOutQuart, 0.5f, 0.9375f},    {EaseAnim::EaseInOutQuart, 0.25f, 0.03125f},
      {EaseAnim::EaseInQuint, 0.5f, 0.03125f},    {EaseAnim::EaseOutQuint, 0.5f, 0.96875f},
      {EaseAnim::EaseInOutQuint, 0.75f, 0.984375f}, {EaseAnim::EaseInExpo, 0.5f, 0.03125f},
      {EaseAnim::EaseOutExpo, 0.5f, 0.96875f},    {EaseAnim::EaseInOutExpo, 0.25f, 0.015625f},
      {EaseAnim::EaseInCirc, 0.5f, 0.1339746f},   {EaseAnim::EaseOutCirc, 0.5f, 0.8660254f},
      {EaseAnim::EaseInOutCirc, 0.75f, 0.9330127f}, {EaseAnim::EaseInBack, 0.5f, -0.0876975f},
      {EaseAnim::EaseOutBack, 0.6f, 1.0993517f},  // overshoots
      {EaseAnim::EaseInOutBack, 0.25f, -0.0996818f}, {EaseAnim::EaseInOutElastic, 0.5f, 0.5f},
      {EaseAnim::EaseOutElastic, 0.999f, 0.999f},  {EaseAnim::EaseInBounce, 0.5f, 0.234375f},
      {EaseAnim::EaseOutBounce, 0.5f, 0.765625f},  {EaseAnim::EaseInOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(K(c.ease, c.x), c.k, 2e-4) << "ease " << static_cast<int>(c.ease) << " at " << c.x;
  }
  // c and d scale the result and the time.
  EXPECT_FLOAT_EQ(EaseOf(EaseAnim::EaseInQuad)(1, 8, 2), 2);
  // Values outside the list ease linearly.
  EXPECT_FLOAT_EQ(EaseOf(static_cast<EaseAnim>(31))(0.3f, 1, 1), 0.3f);
  // Tried below the range as well as above it, since a check of the upper bound alone would let a
  // negative value through.
  EXPECT_FLOAT_EQ(EaseOf(static_cast<EaseAnim>(-4))(0.3f, 1, 1), 0.3f);
}

}  // namespace
}  // namespace Tarnix
