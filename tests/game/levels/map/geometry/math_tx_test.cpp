/*
 * Checks MathTx: the angle of a vector to the x axis in degrees from 0 up to 360, and a Lerp that
 * clamps its parameter and rounds integer results. Tables of cases put ordinary values beside the
 * extremes of each type, where a naive difference or square would overflow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "game/levels/map/geometry/math_tx.h"

namespace Tarnix {
namespace {

struct AngleCase {
  Vector2 v;
  float degrees;
};

TEST(MathTxTest, FullAngleToTheXAxisRunsCounterClockwiseOverTheWholeTurn) {
  const AngleCase cases[] = {
      {{1, 0}, 0},       {{0, 1}, 90},       {{-1, 0}, 180},   {{0, -1}, 270},        {{1, -1}, 315},
      {{0, 0}, 0},       {{1e-16f, 0}, 0},   {{-1e-16f, 0}, 0},  // too short to have a direction
      {{1e20f, -1e20f}, 315}, {{-3e38f, 3e38f}, 135},           // squares beyond float range
      {{1e-10f, 1e-10f}, 45},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(MathTx::GetFullAngleOX(c.v), c.degrees, 1e-3) << c.v.x << "," << c.v.y;
  }
}

template <class I>
struct LerpCase {
  I a, b;
  float t;
  I expected;
};

// The type must be named in the call, since it cannot be deduced from nested braces.
template <class I>
void ExpectLerps(std::initializer_list<LerpCase<I>> cases) {
  for (const LerpCase<I>& c : cases) {
    EXPECT_EQ(MathTx::Lerp(c.a, c.b, c.t), c.expected) << c.a << ".." << c.b << " at " << c.t;
  }
}

TEST(MathTxTest, IntegerLerpRoundsHalvesToEvenAndKeepsItsEnds) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A t outside 0 to 1 is clamped, and
  // NaN gives the start. Between the int limits the difference does not fit an int, yet the
  // middle, -0.5, must round to 0.
  ExpectLerps<int>({
      {0, 5, 0.5f, 2},     {0, 7, 0.5f, 4},   {1, 2, 0.5f, 2},       {3, 4, 0.5f, 4},
      {0, 10, 1.7f, 10},   {0, 10, -1, 0},    {10, 0, 0.25f, 8},     {-5, 5, 0.25f, -2},  // -2.5 to even
      {kMin, kMax, 1, kMax}, {kMin, kMax, 0, kMin}, {kMin, kMax, 0.5f, 0}, {kMax, kMin, 0.5f, 0},
      {0, 10, std::nanf(""), 0},
  });
}

TEST(MathTxTest, LongLerpIsComputedInDouble) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
  ExpectLerps<int64_t>({
      {0, 20000001, 1, 20000001},  // single precision would end on 20,000,000
      {0, 20000001, 0.5f, 10000000},
      {0, 20000003, 0.5f, 10000002},
      {kMin, kMax, 1, kMax},
      {kMin, kMax, 0, kMin},
      {kMin, kMax, 0.5f, 0},
      {kMax - 1, kMax, 0.999f, kMax},  // ends that double cannot tell apart: the nearer one
      {kMin, kMin + 1, 0.001f, kMin},
  });
  EXPECT_DOUBLE_EQ(MathTx::Lerp(0.0, 1e300, 0.5f), 5e299);
  // The double form clamps as well: t = 3 counts as 1.
  EXPECT_DOUBLE_EQ(MathTx::Lerp(2.0, 4.0, 3.0f), 4.0);
}

}  // namespace
}  // namespace Tarnix
