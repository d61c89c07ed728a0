/*
 * Plays scripted input frame by frame into an InputState and checks which touches, keys and mouse
 * buttons a reader of that state sees. A script is built up by chained calls that schedule events
 * on frame numbers. Step then hands over one frame's events and latches them, and only after the
 * latch do the queries show them. The tests therefore step through frames in ascending order from
 * 0 and query after each step.
 */
#include "engine/core/input/scripted_input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Feeds and latches one frame, the way the harness does.
void Step(const ScriptedInput& script, InputState& state, int frame) {
  script.Feed(frame, state);
  state.Latch(0.016f);
}

TEST(ScriptedInputTest, SwipeMovesInEqualStepsAndEndsAtTarget) {
  ScriptedInput script;
  // The finger goes down on frame 2, moves on frames 3 to 6 and lifts on the frame after the last
  // move, so the last frame is 2 + 4 + 1 = 7.
  script.Swipe(2, {100, 1000}, {500, 200}, 4);
  EXPECT_EQ(script.lastFrame(), 7);

  InputState state;
  for (int frame = 0; frame < 2; ++frame) Step(script, state, frame);
  EXPECT_EQ(state.touchCount(), 0);

  Step(script, state, 2);
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(state.GetTouch(0).position.x, 100.0f);

  // Each step covers a quarter of the way: (500 - 100) / 4 = 100 in x and (200 - 1000) / 4 = -200
  // in y.
  for (int frame = 3; frame <= 6; ++frame) {
    SCOPED_TRACE(frame);
    Step(script, state, frame);
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(state.GetTouch(0).deltaPosition.x, 100.0f);
    EXPECT_FLOAT_EQ(state.GetTouch(0).deltaPosition.y, -200.0f);
  }
  EXPECT_EQ(state.GetTouch(0).position.x, 500.0f);
  EXPECT_EQ(state.GetTouch(0).position.y, 200.0f);

  Step(script, state, 7);
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays visible for one latch, then it is gone.
  Step(script, state, 8);
  EXPECT_EQ(state.touchCount(), 0);
}

TEST(ScriptedInputTest, TapAndHoldSpanTheirFrames) {
  struct Case {
    const char* name;
    ScriptedInput script;
    int endedFrame;
  };
  // Started on frame 1, a hold of 5 frames ends on frame 6.
  Case cases[] = {
      {"tap", ScriptedInput().Tap(1, {5, 5}, 2), 2},
      {"hold", ScriptedInput().Hold(1, {5, 5}, 5, 2), 6},
      {"hold of zero frames lasts one", ScriptedInput().Hold(1, {5, 5}, 0, 2), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState state;
    // Runs one frame past the end to see the touch disappear.
    for (int frame = 0; frame <= c.endedFrame + 1; ++frame) {
      Step(c.script, state, frame);
      TouchPhase want = TouchPhase::Stationary;
      if (frame == 1) want = TouchPhase::Began;
      if (frame == c.endedFrame) want = TouchPhase::Ended;
      if (frame == 0 || frame > c.endedFrame) {
        EXPECT_EQ(state.touchCount(), 0) << "frame " << frame;
        continue;
      }
      ASSERT_EQ(state.touchCount(), 1) << "frame " << frame;
      EXPECT_EQ(state.GetTouch(0).fingerId, 2);
      EXPECT_EQ(state.GetTouch(0).phase, want) << "frame " << frame;
    }
  }
}

TEST(ScriptedInputTest, FeedsOneFrameInScheduledOrder) {
  ScriptedInput script;
  script.Down(0, 1, {1, 1}).Up(0, 1, {1, 1});  // order matters: up before down would be ignored
  script.Mouse(3, 1, true, {40, 50}).Key(3, KeyCode::F5, true);

  InputState state;
  Step(script, state, 0);
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
  // Nothing is scheduled on frame 1: the lift fed on frame 0 shows one latch later, so Began is
  // not lost.
  Step(script, state, 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);

  Step(script, state, 2);
  EXPECT_FALSE(state.GetMouseButton(1));
  Step(script, state, 3);
  EXPECT_TRUE(state.GetMouseButtonDown(1));
  EXPECT_TRUE(state.GetKeyDown(KeyCode::F5));
  EXPECT_EQ(state.mousePosition().x, 40.0f);
  EXPECT_EQ(state.mousePosition().y, 50.0f);
}

TEST(ScriptedInputTest, FeedingDoesNotConsume) {
  ScriptedInput script;
  script.Down(0, 0, {1, 1});
  for (int run = 0; run < 2; ++run) {
    // A fresh state for each run, so the second touch can only come from the script.
    InputState state;
    Step(script, state, 0);
    EXPECT_EQ(state.touchCount(), 1) << "run " << run;
  }
  EXPECT_EQ(ScriptedInput().lastFrame(), -1);
  EXPECT_TRUE(ScriptedInput().empty());
}

}  // namespace
}  // namespace engine
