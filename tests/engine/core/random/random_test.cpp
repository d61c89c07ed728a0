/*
 * Checks RandomSource at three levels: the raw 32-bit output, its mapping to ints, floats and
 * vectors, and the spread of the results. Every draw advances one internal state, so expected
 * values depend on the order of the calls before them. Seeds are fixed throughout, which makes
 * even the statistical checks give the same result on each run. The exact numbers hold for the
 * present generator and mappings; changing either means new constants.
 */
#include "engine/core/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// States found by search whose next unit draw is exactly 1 or exactly 0.
constexpr std::uint64_t kStateBeforeOne = 16000857933116150955ULL;
constexpr std::uint64_t kStateBeforeZero = 8070669172673140856ULL;

TEST(RandomSourceTest, MatchesTheReferencePcg32Output) {
  // The output published with the reference implementation for seed 42, stream 54.
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  // The seed is the only argument, so a match also pins the stream the constructor picks by
  // itself.
  RandomSource random(42);
  for (std::uint32_t e : expected) EXPECT_EQ(random.NextUInt32(), e);
}

TEST(RandomSourceTest, RangeMappingIsPinned) {
  // Guards the mapping itself, which no standard library gets to change.
  RandomSource random(1);
  // Ints and floats come from the same generator, so the floats below are draws 11 to 14 and shift
  // if an int draw is added or removed. Nine significant digits identify a float exactly, which
  // allows EXPECT_EQ.
  const int expectedInts[] = {77, 40, 59, 44, 82, 47, 56, 97, 76, 65};
  for (int e : expectedInts) EXPECT_EQ(random.Range(0, 100), e);
  const float expectedFloats[] = {0.193456471f, 0.935495794f, 0.050055027f, 0.286310732f};
  for (float e : expectedFloats) EXPECT_EQ(random.value(), e);
}

TEST(RandomSourceTest, SameSeedSameSequenceAndInitStateRestarts) {
  RandomSource a(123);
  RandomSource b(123);
  RandomSource other(124);
  std::vector<std::uint32_t> first;
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t x = a.NextUInt32();
    first.push_back(x);
    EXPECT_EQ(x, b.NextUInt32());
    // Adds 1 when the neighbouring seed gives a different number. The bound of 95 in 100 leaves
    // room for chance matches.
    differences += x != other.NextUInt32();
  }
  EXPECT_GT(differences, 95);

  a.InitState(123);
  for (std::uint32_t x : first) EXPECT_EQ(a.NextUInt32(), x);
}

// Saves the state after ten draws, takes three more of different kinds, then replays them on a
// generator with another seed. The equal states at the end show that both consumed the same number
// of raw draws.
TEST(RandomSourceTest, StateRestoresTheSequence) {
  RandomSource random(9);
  for (int i = 0; i < 10; ++i) random.NextUInt32();
  const std::uint64_t saved = random.state();
  const int a = random.Range(0, 1000);
  const float b = random.value();
  const Vector3 c = random.onUnitSphere();

  RandomSource elsewhere(77);
  elsewhere.SetState(saved);
  EXPECT_EQ(elsewhere.Range(0, 1000), a);
  EXPECT_EQ(elsewhere.value(), b);
  const Vector3 c2 = elsewhere.onUnitSphere();
  EXPECT_EQ(c2.x, c.x);
  EXPECT_EQ(c2.y, c.y);
  EXPECT_EQ(c2.z, c.z);
  EXPECT_EQ(elsewhere.state(), random.state());
}

// The maximum is exclusive, so {-5, 5} has 10 possible values and {INT_MAX - 3, INT_MAX} has 3.
// Bounds plus the count of distinct results prove that each value came up; with at most 10 values,
// 2000 draws leave practically no chance of missing one.
TEST(RandomSourceTest, IntRangeCoversEveryValueButMax) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 1}, {0, 2}, {0, 10}, {-5, 5}, {-3, -1}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MIN + 4}};
  RandomSource random(5);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int r = random.Range(c.min, c.max);
      ASSERT_GE(r, c.min) << c.min << ".." << c.max;
      ASSERT_LT(r, c.max) << c.min << ".." << c.max;
      seen.insert(r);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
  }
}

TEST(RandomSourceTest, IntRangeSpanningAllIntsDoesNotOverflow) {
  RandomSource random(6);
  int negatives = 0;
  // The span is 2^32 - 1, too wide for an int, so a signed subtraction would overflow. About half
  // the results should be negative: 500 expected, 100 allowed either way.
  for (int i = 0; i < 1000; ++i) negatives += random.Range(INT_MIN, INT_MAX) < 0;
  EXPECT_GT(negatives, 400);
  EXPECT_LT(negatives, 600);
}

TEST(RandomSourceTest, EmptyOrReversedIntRangeReturnsMin) {
  RandomSource random(3);
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(10, 2), 10);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomSourceTest, FloatRangeStaysWithinItsEnds) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0, 1}, {-1, 1}, {2.5f, 2.75f}, {-1e30f, 1e30f}, {1e-30f, 2e-30f}, {10, -10}};
  RandomSource random(8);
  for (const Case& c : cases) {
    // Float ranges may be given in reverse, as {10, -10} is, so the ends are sorted before
    // checking. Unlike the int form, the upper end is included.
    const float lo = std::min(c.min, c.max);
    const float hi = std::max(c.min, c.max);
    for (int i = 0; i < 2000; ++i) {
      const float r = random.Range(c.min, c.max);
      ASSERT_GE(r, lo) << c.min << ".." << c.max;
      ASSERT_LE(r, hi) << c.min << ".." << c.max;
    }
  }
  EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
}

TEST(RandomSourceTest, BothEndsOfUnitAndFloatRangesAreReachable) {
  RandomSource random(0);
  // Forcing the state makes the next unit draw exactly 1, which random sampling would hardly ever
  // hit. Each draw moves the state on, so it is set again before every check.
  random.SetState(kStateBeforeOne);
  EXPECT_EQ(random.value(), 1.0f);
  random.SetState(kStateBeforeZero);
  EXPECT_EQ(random.value(), 0.0f);

  struct Case {
    float min, max;
  };
  const Case cases[] = {{0.1f, 0.7f}, {-3.3f, 1e7f}, {5, -5}};
  for (const Case& c : cases) {
    random.SetState(kStateBeforeOne);
    // Equality is exact: the mapping must land on max itself, with no rounding error, also for the
    // reversed {5, -5}, where a draw of 1 gives -5.
    EXPECT_EQ(random.Range(c.min, c.max), c.max);
    random.SetState(kStateBeforeZero);
    EXPECT_EQ(random.Range(c.min, c.max), c.min);
  }
}

TEST(RandomSourceTest, ValueIsUniformOnTheUnitInterval) {
  RandomSource random(11);
  constexpr int kDraws = 20000;
  int buckets[10] = {};
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // A draw of exactly 1.0 would index bucket 10, so min folds it into the last one. Each bucket
    // expects 2000 draws and may hold 1801 to 2199.
    ++buckets[std::min(9, static_cast<int>(v * 10))];
  }
  for (int count : buckets) {
    EXPECT_GT(count, kDraws / 10 * 9 / 10);
    EXPECT_LT(count, kDraws / 10 * 11 / 10);
  }
}

TEST(RandomSourceTest, GeometricSamplesLieWhereTheySay) {
  RandomSource random(13);
  int circleQuadrants[4] = {};
  int sphereOctants[8] = {};
  double circleFarHalf = 0;
  for (int i = 0; i < 4000; ++i) {
    const Vector2 c = random.insideUnitCircle();
    // Holds the squared length, which is why radius 1/2 is tested below as 0.25.
    const float circleLength = c.x * c.x + c.y * c.y;
    ASSERT_LE(circleLength, 1.0f);
    // Each negative sign sets one bit of the index: (-0.3, 0.4) goes to 1 and (-0.3, -0.4) to 3.
    // The octants add a third bit for z.
    ++circleQuadrants[(c.x < 0) + 2 * (c.y < 0)];
    // Uniform over the area puts 3/4 of the points beyond radius 1/2.
    circleFarHalf += circleLength > 0.25f;

    const Vector3 s = random.insideUnitSphere();
    ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);

    const Vector3 o = random.onUnitSphere();
    ASSERT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z), 1.0f, 1e-6f);
    ++sphereOctants[(o.x < 0) + 2 * (o.y < 0) + 4 * (o.z < 0)];
  }
  // An even spread gives 1000 per quadrant and 500 per octant. The area check would catch a radius
  // drawn uniformly, which puts about half of the points beyond 1/2 instead of 0.75.
  for (int count : circleQuadrants) EXPECT_GT(count, 850);
  for (int count : sphereOctants) EXPECT_GT(count, 400);
  EXPECT_NEAR(circleFarHalf / 4000, 0.75, 0.03);
}

}  // namespace
}  // namespace engine
