/*
 * Checks the easing curves as plain functions from progress to value. Some tests loop over a list
 * of eases for properties they share: fixed ends, clamping, continuity and the midpoint. Others
 * compare single curves with values worked out by hand or look for overshoot.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Written out by hand: an ease that isn't listed here is skipped by the loops over this table.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,     Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 1.0f);
    // Outside [0,1] the progress is clamped.
    EXPECT_FLOAT_EQ(EvaluateEase(e, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1.5f), 1.0f);
  }
}

TEST(EaseTest, NearTheEndsEveryEaseIsContinuous) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    // Catches a curve that is exact at its ends but jumps right beside them. The tolerance leaves
    // room for steep or offset curves: InExpo starts near 2^-10, about 0.001, and InCirc is still
    // about 0.0014 short of 1 here.
    EXPECT_NEAR(EvaluateEase(e, 1e-6f), 0.0f, 0.01f);
    EXPECT_NEAR(EvaluateEase(e, 1.0f - 1e-6f), 1.0f, 0.01f);
  }
}

TEST(EaseTest, InOutEasesPassTheMiddleAtHalf) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(EvaluateEase(e, 0.5f), 0.5f, 1e-5f);
  }
}

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, KnownMidpoints) {
  // In and Out forms mirror each other as Out(t) = 1 - In(1 - t), which links the paired rows:
  // OutBack at 0.6 is 1 + 0.0990, and InBounce at 0.5 is 1 - 0.765625. InCirc at 0.6 is 1 - sqrt(1
  // - 0.36) = 0.2.
  const EasePoint points[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
      {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 1.0f - 0.03125f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::OutBack, 0.6f, 1.0990f},  // overshoots
      {Ease::InBack, 0.4f, -0.0990f},  // dips below the start
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(static_cast<int>(p.ease));
    EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-3f) << "t=" << p.t;
  }
}

TEST(EaseTest, ElasticEasesOvershootAndSettle) {
  float lowest = 0.0f;
  float highest = 0.0f;
  for (int i = 1; i < 100; ++i) {
    // Both extremes start from 0, so the limits below are met only by a curve that really leaves
    // the range from 0 to 1.
    lowest = std::min(lowest, EvaluateEase(Ease::InElastic, i / 100.0f));
    highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.0f));
  }
  EXPECT_LT(lowest, -0.05f);
  EXPECT_GT(highest, 1.05f);
}

}  // namespace
}  // namespace engine
