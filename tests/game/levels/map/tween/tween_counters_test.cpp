/*
 * Runs number counters through simulated frames and checks both the value they hold and what their
 * callbacks receive. The fixture fixes a frame at a quarter of a second, so four steps make one
 * second of animation. A tween lasts for the distance divided by the rate, held between the
 * counter's shortest and longest time, and reports its value once a frame as it moves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/levels/map/tween/simple_tween.h"
#include "game/levels/map/tween/tween_counters.h"
#include "tests/harness/test_world.h"

namespace Tarnix {
namespace {

class TweenCountersTest : public ::testing::Test {
 protected:
  void SetUp() override { tw.SetFrameTime(0.25f); }
  engine::testing::TestWorld tw;
  GameObject* owner = GameObject::Create("counter");
  std::vector<int64_t> shown;
};

TEST_F(TweenCountersTest, ConstructionKeepsTheTimesInOrder) {
  // A negative maximum becomes 0, and a minimum above the maximum comes down to it: 1 and -2 give
  // 0 and 0, while 3 and 2 give a minimum of 2.
  const TweenIntValue negative(owner, 5, 1, -2, false, nullptr);
  EXPECT_EQ(negative.maxTweenTime, 0);
  EXPECT_EQ(negative.minTweenTime, 0);
  const TweenIntValue swapped(owner, 5, 3, 2, false, nullptr);
  EXPECT_EQ(swapped.minTweenTime, 2);
  EXPECT_EQ(swapped.value, 5);
  EXPECT_EQ(swapped.tweenId, 0);
}

TEST_F(TweenCountersTest, OnlyPositiveJumpsDownAndAnimatesUpWithinItsLimits) {
  TweenIntValue counter(owner, 100, 0.5f, 2, true, [this](int v) { shown.push_back(v); });
  // With onlyPositive set, a lower target is taken at once, with a single report and no frame
  // needed.
  counter.Tween(40, 100);
  EXPECT_EQ(counter.value, 40);
  EXPECT_EQ(shown, (std::vector<int64_t>{40}));
  shown.clear();
  counter.value = 100;
  counter.Tween(400, 100);  // 3 s at 100 a second, held to 2 s
  tw.Step(4);
  EXPECT_EQ(counter.value, 250);
  tw.Step(4);
  EXPECT_EQ(counter.value, 400);
  EXPECT_EQ(shown.size(), 8u);
  // Half a second is two frames, so the first one lands midway between 400 and 410.
  counter.Tween(410, 100);  // 0.1 s, held to 0.5 s
  tw.Step();
  EXPECT_EQ(counter.value, 405);
}

TEST_F(TweenCountersTest, ANewValueTakesOverFromWhereTheCounterStands) {
  TweenIntValue counter(owner, 0, 0, 10, false, [this](int v) { shown.push_back(v); });
  counter.Tween(100, 100);
  const int first = counter.tweenId;
  tw.Step(2);
  EXPECT_EQ(counter.value, 50);
  counter.Tween(0, 100);  // down too: not onlyPositive
  EXPECT_NE(counter.tweenId, first);
  tw.Step(2);
  EXPECT_EQ(counter.value, 0);
  EXPECT_EQ(shown, (std::vector<int64_t>{25, 50, 50, 25, 0}));  // the cancel reports as is once
}

TEST_F(TweenCountersTest, LargeCountsEndExactly) {
  TweenLongValue cash(owner, 0, 0, 1, false, nullptr);
  // Above 16777216 a float cannot hold every whole number, and 20000001 is one it would miss.
  cash.Tween(20000001, 1);
  tw.Step(5);
  EXPECT_EQ(cash.value, 20000001);

  TweenIntValue wide(owner, std::numeric_limits<int>::min(), 0, 1, false, nullptr);
  // The distance is 4294967295, more than an int can hold; the exact midpoint, -0.5, is expected
  // to read 0.
  wide.Tween(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  tw.Step(2);
  EXPECT_EQ(wide.value, 0);
  tw.Step(2);
  EXPECT_EQ(wide.value, std::numeric_limits<int>::max());

  TweenLongValue widest(owner, std::numeric_limits<int64_t>::min(), 0, 1, false, nullptr);
  // A zero rate must still end, here within the one-second maximum.
  widest.Tween(std::numeric_limits<int64_t>::max(), 0);
  tw.Step(4);
  EXPECT_EQ(widest.value, std::numeric_limits<int64_t>::max());
}

TEST_F(TweenCountersTest, StepsStopOnceTheOwnerOrTheCounterIsGone) {
  TweenIntValue counter(owner, 0, 0, 1, false, [this](int v) { shown.push_back(v); });
  counter.Tween(100, 100);
  tw.Step();
  Object::Destroy(owner);
  tw.Step(5);
  EXPECT_EQ(shown, (std::vector<int64_t>{25, 50}));  // destroyed at the end of the second frame

  GameObject* keeper = GameObject::Create("keeper");
  auto gone = std::make_unique<TweenIntValue>(keeper, 0, 0, 1, false, [this](int v) { shown.push_back(v); });
  gone->Tween(100, 100);
  tw.Step();
  shown.clear();
  gone.reset();
  tw.Step(5);
  EXPECT_TRUE(shown.empty());

  TweenIntValue original(keeper, 0, 0, 1, false, [this](int v) { shown.push_back(v); });
  original.Tween(100, 100);
  // Copied while the original's tween is running, so an id carried over would show here as
  // nonzero.
  TweenIntValue copy = original;  // shows the same value, drives nothing
  EXPECT_EQ(copy.tweenId, 0);
  tw.Step(4);
  EXPECT_EQ(original.value, 100);
  EXPECT_EQ(copy.value, 0);
}

}  // namespace
}  // namespace Tarnix
