/*
 * Checks how InputState turns raw finger, mouse and key events into per-frame reads. Events are
 * collected as they arrive and become visible only at Latch, which also works out phases, deltas
 * and down/up edges; reads then stay the same until the next latch. The table tests feed one frame
 * of events at a time and compare the result, carrying the same state through a whole sequence.
 * Further tests cover the mouse driven by finger 0, out-of-range reads and the listener that
 * reports raw events.
 */
#include "engine/core/input/input_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/core/input/expect_touches.h"

namespace engine {
namespace {

struct PhaseFrame {
  std::function<void(InputState&)> feed;  // raw events before the latch
  std::vector<ExpectedTouch> touches;     // state after the latch
};

struct PhaseCase {
  std::string name;
  std::vector<PhaseFrame> frames;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

// Stands for a frame without raw events, in which touches must still move on, from Began to
// Stationary or from Ended to gone.
void Nothing(InputState&) {}

// Several moves in one frame collapse into the net change: from {10, 10} through {15, 12} to {20,
// 30} gives delta {10, 20}, and a move away and back gives Stationary. A lift carries its last
// movement, so Up at {25, 30} after {20, 30} is Ended with delta {5, 0}. A tap within one frame
// keeps both edges by putting Ended off to the next latch. A finger lifted and pressed again in
// one frame yields two touches with the same id, the old one first.
const PhaseCase kPhaseCases[] = {
    {"DownStationaryMoveUpGone",
     {{[](InputState& s) { s.FingerDown(0, {10, 10}); }, {{0, TouchPhase::Began, {10, 10}, {0, 0}}}},
      {Nothing, {{0, TouchPhase::Stationary, {10, 10}, {0, 0}}}},
      {[](InputState& s) { s.FingerMove(0, {15, 12}); s.FingerMove(0, {20, 30}); },
       {{0, TouchPhase::Moved, {20, 30}, {10, 20}}}},
      {Nothing, {{0, TouchPhase::Stationary, {20, 30}, {0, 0}}}},
      {[](InputState& s) { s.FingerUp(0, {25, 30}); }, {{0, TouchPhase::Ended, {25, 30}, {5, 0}}}},
      {Nothing, {}}}},
    {"DownAndUpInOneFrameKeepsTheTap",
     {{[](InputState& s) { s.FingerDown(0, {5, 6}); s.FingerUp(0, {5, 6}); }, {{0, TouchPhase::Began, {5, 6}, {0, 0}}}},
      {Nothing, {{0, TouchPhase::Ended, {5, 6}, {0, 0}}}},
      {Nothing, {}}}},
    {"Cancel",
     {{[](InputState& s) { s.FingerDown(3, {1, 2}); }, {{3, TouchPhase::Began, {1, 2}, {0, 0}}}},
      {[](InputState& s) { s.FingerCancel(3); }, {{3, TouchPhase::Canceled, {1, 2}, {0, 0}}}},
      {Nothing, {}}}},
    {"BeganShowsLatestPositionWithZeroDelta",
     {{[](InputState& s) { s.FingerDown(0, {0, 0}); s.FingerMove(0, {7, 8}); }, {{0, TouchPhase::Began, {7, 8}, {0, 0}}}},
      {Nothing, {{0, TouchPhase::Stationary, {7, 8}, {0, 0}}}}}},
    {"MovedAndBackWithinAFrameIsStationary",
     {{[](InputState& s) { s.FingerDown(0, {1, 1}); }, {{0, TouchPhase::Began, {1, 1}, {0, 0}}}},
      {[](InputState& s) { s.FingerMove(0, {9, 9}); s.FingerMove(0, {1, 1}); },
       {{0, TouchPhase::Stationary, {1, 1}, {0, 0}}}}}},
    {"TwoFingersKeepDownOrderAndOwnPhases",
     {{[](InputState& s) { s.FingerDown(4, {0, 0}); }, {{4, TouchPhase::Began, {0, 0}, {0, 0}}}},
      {[](InputState& s) { s.FingerDown(1, {50, 50}); s.FingerMove(4, {2, 0}); },
       {{4, TouchPhase::Moved, {2, 0}, {2, 0}}, {1, TouchPhase::Began, {50, 50}, {0, 0}}}},
      {[](InputState& s) { s.FingerUp(4, {2, 0}); s.FingerMove(1, {50, 40}); },
       {{4, TouchPhase::Ended, {2, 0}, {0, 0}}, {1, TouchPhase::Moved, {50, 40}, {0, -10}}}},
      {Nothing, {{1, TouchPhase::Stationary, {50, 40}, {0, 0}}}}}},
    {"FingerReusedInOneFrameEndsOldAndBeginsNew",
     {{[](InputState& s) { s.FingerDown(0, {1, 1}); }, {{0, TouchPhase::Began, {1, 1}, {0, 0}}}},
      {[](InputState& s) { s.FingerUp(0, {2, 1}); s.FingerDown(0, {80, 80}); },
       {{0, TouchPhase::Ended, {2, 1}, {1, 0}}, {0, TouchPhase::Began, {80, 80}, {0, 0}}}},
      {Nothing, {{0, TouchPhase::Stationary, {80, 80}, {0, 0}}}}}},
    {"EventsForAnAbsentFingerAreIgnored",
     {{[](InputState& s) { s.FingerMove(2, {1, 1}); s.FingerUp(2, {1, 1}); s.FingerCancel(2); }, {}},
      {Nothing, {}}}},
    {"SecondDownForADownFingerIsAMove",
     {{[](InputState& s) { s.FingerDown(0, {1, 1}); }, {{0, TouchPhase::Began, {1, 1}, {0, 0}}}},
      {[](InputState& s) { s.FingerDown(0, {4, 5}); }, {{0, TouchPhase::Moved, {4, 5}, {3, 4}}}}}},
};

class TouchPhaseTest : public testing::TestWithParam<PhaseCase> {};

TEST_P(TouchPhaseTest, LatchesPhasesAndDeltas) {
  // One state lives through all frames of a case, because each phase and delta depends on the
  // frame before.
  InputState state;
  const PhaseCase& c = GetParam();
  for (std::size_t f = 0; f < c.frames.size(); ++f) {
    // The comparison helper reports only a touch index, so the trace adds the frame to a failure.
    SCOPED_TRACE("frame " + std::to_string(f));
    c.frames[f].feed(state);
    state.Latch(0.016f);
    ExpectTouches(state, c.frames[f].touches);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, TouchPhaseTest, testing::ValuesIn(kPhaseCases),
                         [](const testing::TestParamInfo<PhaseCase>& info) { return info.param.name; });

TEST(InputStateTest, TouchDeltaTimeIsZeroOnBeganAndFrameTimeAfter) {
  InputState state;
  state.FingerDown(0, {0, 0});
  state.Latch(0.02f);
  // A touch that has just begun has no earlier sample, so no time has passed for it, whatever
  // frame time was latched.
  EXPECT_EQ(state.GetTouch(0).deltaTime, 0.0f);
  state.FingerMove(0, {1, 0});
  state.Latch(0.03f);
  // The value is the frame time given to the latest latch, not the 0.02 + 0.03 total since the
  // finger went down.
  EXPECT_EQ(state.GetTouch(0).deltaTime, 0.03f);
  EXPECT_EQ(state.GetTouch(0).tapCount, 1);
}

TEST(InputStateTest, ReadsStayFixedUntilTheNextLatch) {
  InputState state;
  state.FingerDown(0, {10, 10});
  state.MouseButton(1, true);
  state.Key(KeyCode::Space, true);
  // Nothing shows before the latch.
  EXPECT_EQ(state.touchCount(), 0);
  // A read before the first latch gives the resting state, although the press has already been
  // received.
  EXPECT_FALSE(state.GetMouseButton(1));
  EXPECT_FALSE(state.GetKey(KeyCode::Space));

  state.Latch(0.016f);
  // These events arrive between two latches and must not disturb the frame being read, or two
  // readers in one frame could disagree.
  state.FingerMove(0, {30, 30});
  state.FingerDown(1, {5, 5});
  state.MouseMove({99, 99});
  state.MouseButton(1, false);
  state.Key(KeyCode::Space, false);
  // Events after the latch wait for the next one.
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(state.GetTouch(0).position.x, 10.0f);
  EXPECT_EQ(state.mousePosition().x, 10.0f);  // simulated by finger 0
  EXPECT_TRUE(state.GetMouseButtonDown(1));
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Space));

  state.Latch(0.016f);
  EXPECT_EQ(state.touchCount(), 2);
  // Finger 0 moved the simulated mouse to 30 first and MouseMove set 99 after it; the later event
  // wins.
  EXPECT_EQ(state.mousePosition().x, 99.0f);
  EXPECT_TRUE(state.GetMouseButtonUp(1));
  EXPECT_TRUE(state.GetKeyUp(KeyCode::Space));
}

struct EdgeFrame {
  std::vector<bool> presses;  // raw level changes before the latch, in order
  // held is true in the frame of the press and false in the frame of the release, so down comes
  // with held and up comes without it.
  bool down, held, up;        // expected after the latch
};

struct EdgeCase {
  std::string name;
  std::vector<EdgeFrame> frames;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// At most one level change shows per latch, and what is left over waits. While held, release and
// press in one frame show only the release; the press comes out as down in the next frame and as
// plain held in the one after. Repeating the current level adds no edge, so {true, true} while
// held stays held, and a release without a press does nothing.
const EdgeCase kEdgeCases[] = {
    {"PressHoldRelease",
     {{{true}, true, true, false}, {{}, false, true, false}, {{false}, false, false, true}, {{}, false, false, false}}},
    {"PressAndReleaseInOneFrame",
     {{{true, false}, true, true, false}, {{}, false, false, true}, {{}, false, false, false}}},
    {"ReleaseAndPressInOneFrameWhileHeld",
     {{{true}, true, true, false}, {{false, true}, false, false, true}, {{}, true, true, false}, {{}, false, true, false}}},
    {"ClickThenHold",
     {{{true, false}, true, true, false}, {{true}, false, false, true}, {{}, true, true, false}, {{}, false, true, false}}},
    {"RepeatedPressMakesNoNewEdge", {{{true}, true, true, false}, {{true, true}, false, true, false}}},
    {"ReleaseWithoutPressIsNothing", {{{false}, false, false, false}}},
};

class ButtonEdgeTest : public testing::TestWithParam<EdgeCase> {};

// The same edge rules hold for mouse buttons (any index) and keys.
TEST_P(ButtonEdgeTest, LatchesEdges) {
  // Wraps the setter and the three reads of one input, so the same table can run against mouse
  // buttons and a key.
  struct Device {
    const char* name;
    std::function<void(InputState&, bool)> set;
    std::function<bool(const InputState&)> down, held, up;
  };
  const Device devices[] = {
      {"mouse 0", [](InputState& s, bool d) { s.MouseButton(0, d); },
       [](const InputState& s) { return s.GetMouseButtonDown(0); }, [](const InputState& s) { return s.GetMouseButton(0); },
       [](const InputState& s) { return s.GetMouseButtonUp(0); }},
      {"mouse 2", [](InputState& s, bool d) { s.MouseButton(2, d); },
       [](const InputState& s) { return s.GetMouseButtonDown(2); }, [](const InputState& s) { return s.GetMouseButton(2); },
       [](const InputState& s) { return s.GetMouseButtonUp(2); }},
      {"key", [](InputState& s, bool d) { s.Key(KeyCode::Escape, d); },
       [](const InputState& s) { return s.GetKeyDown(KeyCode::Escape); },
       [](const InputState& s) { return s.GetKey(KeyCode::Escape); },
       [](const InputState& s) { return s.GetKeyUp(KeyCode::Escape); }},
  };
  for (const Device& device : devices) {
    SCOPED_TRACE(device.name);
    // Each device starts from an untouched state; a level left over from the previous device would
    // change the first edge.
    InputState state;
    const auto& frames = GetParam().frames;
    for (std::size_t f = 0; f < frames.size(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      // Levels go in one by one and in order, since the order decides which edge shows first.
      for (bool level : frames[f].presses) device.set(state, level);
      state.Latch(0.016f);
      EXPECT_EQ(device.down(state), frames[f].down);
      EXPECT_EQ(device.held(state), frames[f].held);
      EXPECT_EQ(device.up(state), frames[f].up);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, ButtonEdgeTest, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST(InputStateTest, ButtonsAndKeysAreIndependent) {
  InputState state;
  state.MouseButton(1, true);
  state.Key(KeyCode::A, true);
  // Key also takes a plain int, and the read through the enumerator below must find the same key.
  state.Key(static_cast<int>(KeyCode::B), true);  // raw backend code
  state.Latch(0.016f);
  EXPECT_TRUE(state.GetMouseButton(1));
  EXPECT_FALSE(state.GetMouseButton(0));
  EXPECT_TRUE(state.GetKey(KeyCode::A));
  EXPECT_TRUE(state.GetKey(KeyCode::B));
  EXPECT_FALSE(state.GetKey(KeyCode::C));
}

TEST(InputStateTest, FingerZeroDrivesTheMouseWhenSimulating) {
  InputState state;
  // The rest of the test means nothing without simulation, so a changed default stops it here.
  ASSERT_TRUE(state.simulateMouseWithTouches);  // on by default
  state.FingerDown(0, {100, 200});
  state.Latch(0.016f);
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.mousePosition().x, 100.0f);
  EXPECT_EQ(state.mousePosition().y, 200.0f);

  state.FingerMove(0, {110, 210});
  // Finger 1 lands at 500, yet the mouse reads 110 below, the position of finger 0.
  state.FingerDown(1, {500, 500});  // other fingers leave the mouse alone
  state.Latch(0.016f);
  EXPECT_TRUE(state.GetMouseButton(0));
  EXPECT_FALSE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.mousePosition().x, 110.0f);

  state.FingerUp(0, {120, 220});
  // The lift carries a new position, so the mouse moves to 120 in the same frame in which the
  // button is released.
  state.Latch(0.016f);
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  EXPECT_EQ(state.mousePosition().x, 120.0f);

  state.FingerDown(0, {1, 1});
  // Press and cancel fall into one frame, so the button shows down at this latch and up at the
  // next, like a click within a frame.
  state.FingerCancel(0);
  state.Latch(0.016f);
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  state.Latch(0.016f);
  EXPECT_TRUE(state.GetMouseButtonUp(0));  // a cancel releases the button too
}

TEST(InputStateTest, TouchesLeaveTheMouseAloneWhenNotSimulating) {
  InputState state;
  state.simulateMouseWithTouches = false;
  // With simulation off, the mouse keeps this position even though finger 0 goes down at {100,
  // 200} afterwards.
  state.MouseMove({3, 4});
  state.FingerDown(0, {100, 200});
  state.Latch(0.016f);
  EXPECT_EQ(state.touchCount(), 1);
  EXPECT_FALSE(state.GetMouseButton(0));
  EXPECT_EQ(state.mousePosition().x, 3.0f);
  EXPECT_EQ(state.mousePosition().y, 4.0f);
}

TEST(InputStateTest, GetTouchOutOfRangeIsInert) {
  InputState state;
  state.FingerDown(0, {10, 10});
  state.Latch(0.016f);
  // One touch is down, so 0 is the only valid index: -1 lies just before it, 1 just past it and
  // 1000 far beyond.
  for (int index : {-1, 1, 1000}) {
    SCOPED_TRACE(index);
    const Touch& t = state.GetTouch(index);
    // Finger id -1 and phase Canceled mark the result as no real touch, so a caller that skips the
    // count check still reads harmless values.
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_EQ(t.tapCount, 0);
    EXPECT_EQ(t.position.x, 0.0f);
    EXPECT_EQ(t.position.y, 0.0f);
  }
  // The bad reads must not have altered the real touch.
  EXPECT_EQ(state.GetTouch(0).fingerId, 0);
}

TEST(InputStateTest, ListenerGetsRawEventsStampedWithTheFrameThatShowsThem) {
  InputState state;
  std::vector<InputEvent> seen;
  // Collects copies of the events, so they can be checked after the calls that produced them have
  // returned.
  state.SetEventListener([&](const InputEvent& e) { seen.push_back(e); });
  state.FingerDown(0, {1, 2});  // also drives the mouse, which is not reported
  state.Latch(0.016f);
  state.Latch(0.016f);
  state.Key(KeyCode::Tab, true);
  state.FingerMove(7, {3, 3});  // reported even though finger 7 is not down

  // Three raw calls give three events. The mouse press simulated from finger 0 is not among them;
  // replaying it next to the finger event would drive the mouse twice.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].frame, 1);  // the first latch makes frame 1
  EXPECT_EQ(seen[0].kind, InputEventKind::FingerDown);
  EXPECT_EQ(seen[0].id, 0);
  EXPECT_EQ(seen[0].position.y, 2.0f);
  // The stamp is the number of latches so far plus one: two latches have passed, so the key will
  // first show in frame 3.
  EXPECT_EQ(seen[1].frame, 3);
  EXPECT_EQ(seen[1].kind, InputEventKind::Key);
  EXPECT_EQ(seen[1].id, static_cast<int>(KeyCode::Tab));
  EXPECT_TRUE(seen[1].down);
  // The listener sees events before any filtering by finger state, so this move is reported
  // although it has no effect on the touches.
  EXPECT_EQ(seen[2].kind, InputEventKind::FingerMove);
  EXPECT_EQ(state.latchCount(), 2);
}

}  // namespace
}  // namespace engine
