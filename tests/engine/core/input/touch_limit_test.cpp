#include <gtest/gtest.h>

#include "engine/core/input/input_state.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// Ten fingers at most, as phones report: more are ignored, with one warning, until one lifts.
TEST(InputStateTest, AtMostTenFingersAreHeldAndOneWarningNamesTheFirstIgnored) {
  engine::testing::TestWorld tw;  // the warning goes to its log
  InputState state;
  for (int finger = 0; finger < 12; ++finger) state.FingerDown(finger, {static_cast<float>(finger), 0});
  state.Latch(0.02f);
  EXPECT_EQ(state.touchCount(), InputState::kMaxTouches);
  EXPECT_EQ(state.GetTouch(9).fingerId, 9);
  state.FingerMove(10, {5, 5});  // ignored: never went down
  state.FingerUp(3, {3, 0});
  state.Latch(0.02f);
  EXPECT_EQ(state.touchCount(), 10);
  state.Latch(0.02f);
  state.FingerDown(11, {1, 1});  // a place is free again
  state.FingerDown(12, {1, 1});
  state.Latch(0.02f);
  EXPECT_EQ(state.touchCount(), 10);
  EXPECT_EQ(state.GetTouch(9).fingerId, 11);
  EXPECT_TRUE(tw.log().Contains("more than 10 fingers down at once; finger 10 and any further ones are ignored", LogLevel::Warning));
  EXPECT_EQ(tw.log().Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine::testing
