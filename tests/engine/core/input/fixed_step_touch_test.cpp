/*
 * Checks that fixed steps see each phase of a touch even when frames and steps don't line up. The
 * table tests drive an InputState by hand: raw events, Latch, then zero or more
 * BeginFixedStep/EndFixedStep pairs, between which the touch reads follow the step view. A
 * finger's changes are held back until a step has shown them, while the frame's own view stays as
 * latched. The last test runs the same idea through a TestWorld, with a behaviour that logs phases
 * from FixedUpdate and Update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/api/input.h"
#include "engine/core/api/time.h"
#include "engine/core/input/input_state.h"
#include "engine/core/object/game_object.h"
#include "tests/engine/core/input/expect_touches.h"
#include "tests/harness/test_world.h"

namespace engine {
namespace {

// ---------------------------------------------------------------- the step view, frame by frame

struct StepFrame {
  std::function<void(InputState&)> feed;     // raw events before the latch
  std::vector<std::vector<ExpectedTouch>> steps;  // what each fixed step of the frame reads
};

struct StepCase {
  std::string name;
  std::vector<StepFrame> frames;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

void Nothing(InputState&) {}
// A frame in which no fixed step runs, unlike kNone, which is one step that reads no touches.
const std::vector<std::vector<ExpectedTouch>> kNoStep = {};
const std::vector<ExpectedTouch> kNone = {};

// Deltas are measured from what the steps last saw, not from the previous frame: moves to {3, 0}
// and {7, 1} with no step between them give one Moved with delta {7, 1}. A finger that lags shows
// one phase per step, so an early lift can read as Stationary first and Ended a step later. When a
// finger is pressed again before its old contact has been shown as ended, the old one ends first;
// a whole contact in between, such as the one at {2, 2}, is dropped in favour of the latest at {3,
// 3}.
const StepCase kStepCases[] = {
    {"ATapBegunWithoutAStepIsSeenByTheNextStepsInOrder",
     {{[](InputState& s) { s.FingerDown(0, {10, 10}); }, kNoStep},
      {Nothing, {{{0, TouchPhase::Began, {10, 10}, {0, 0}}}}},
      {[](InputState& s) { s.FingerUp(0, {10, 10}); }, {{{0, TouchPhase::Stationary, {10, 10}, {0, 0}}}}},
      {Nothing, {{{0, TouchPhase::Ended, {10, 10}, {0, 0}}}}},
      {Nothing, {kNone}}}},
    {"AOneFrameSwipeBetweenTwoStepsIsSeenAsMoved",
     {{[](InputState& s) { s.FingerDown(0, {100, 50}); }, {{{0, TouchPhase::Began, {100, 50}, {0, 0}}}}},
      {[](InputState& s) { s.FingerMove(0, {40, 50}); }, kNoStep},
      {[](InputState& s) { s.FingerUp(0, {40, 50}); }, {{{0, TouchPhase::Moved, {40, 50}, {-60, 0}}}}},
      {Nothing, {{{0, TouchPhase::Ended, {40, 50}, {0, 0}}}}},
      {Nothing, {kNone}}}},
    {"DownAndUpBetweenTwoStepsKeepsBothEdges",
     {{[](InputState& s) { s.FingerDown(0, {5, 5}); s.FingerUp(0, {5, 5}); }, kNoStep},
      {Nothing, {{{0, TouchPhase::Began, {5, 5}, {0, 0}}}}},
      {Nothing, {{{0, TouchPhase::Ended, {5, 5}, {0, 0}}}}},
      {Nothing, {kNone}}}},
    {"MovesWithoutAStepAddUpIntoOneMoved",
     {{[](InputState& s) { s.FingerDown(0, {0, 0}); }, {{{0, TouchPhase::Began, {0, 0}, {0, 0}}}}},
      {[](InputState& s) { s.FingerMove(0, {3, 0}); }, kNoStep},
      {Nothing, kNoStep},
      {[](InputState& s) { s.FingerMove(0, {7, 1}); }, {{{0, TouchPhase::Moved, {7, 1}, {7, 1}}}}},
      {Nothing, {{{0, TouchPhase::Stationary, {7, 1}, {0, 0}}}}}}},
    {"EveryStepOfAFrameThatIsCaughtUpSeesTheFrame",
     {{[](InputState& s) { s.FingerDown(0, {1, 1}); },
       {{{0, TouchPhase::Began, {1, 1}, {0, 0}}}, {{0, TouchPhase::Began, {1, 1}, {0, 0}}}}},
      {[](InputState& s) { s.FingerMove(0, {2, 1}); },
       {{{0, TouchPhase::Moved, {2, 1}, {1, 0}}}, {{0, TouchPhase::Moved, {2, 1}, {1, 0}}}}}}},
    {"ALaggingFingerCatchesUpInAFrameOfTwoSteps",
     {{[](InputState& s) { s.FingerDown(0, {1, 1}); }, kNoStep},
      {[](InputState& s) { s.FingerMove(0, {4, 1}); },
       {{{0, TouchPhase::Began, {1, 1}, {0, 0}}}, {{0, TouchPhase::Moved, {4, 1}, {3, 0}}}}}}},
    {"FingersKeepTheirOwnPhasesInDownOrder",
     {{[](InputState& s) { s.FingerDown(4, {0, 0}); s.FingerDown(1, {50, 50}); }, kNoStep},
      {[](InputState& s) { s.FingerUp(1, {50, 50}); },
       {{{4, TouchPhase::Began, {0, 0}, {0, 0}}, {1, TouchPhase::Began, {50, 50}, {0, 0}}}}},
      {Nothing, {{{4, TouchPhase::Stationary, {0, 0}, {0, 0}}, {1, TouchPhase::Ended, {50, 50}, {0, 0}}}}},
      {Nothing, {{{4, TouchPhase::Stationary, {0, 0}, {0, 0}}}}}}},
    {"AFingerReusedWithoutAStepEndsTheOldContactFirst",
     {{[](InputState& s) { s.FingerDown(0, {1, 1}); }, {{{0, TouchPhase::Began, {1, 1}, {0, 0}}}}},
      {[](InputState& s) { s.FingerUp(0, {2, 1}); s.FingerDown(0, {80, 80}); }, kNoStep},
      {Nothing, {{{0, TouchPhase::Ended, {2, 1}, {1, 0}}}}},
      {Nothing, {{{0, TouchPhase::Began, {80, 80}, {0, 0}}}}},
      {Nothing, {{{0, TouchPhase::Stationary, {80, 80}, {0, 0}}}}}}},
    {"WhileNoStepRunsAFingerKeepsTheShownContactAndItsLatest",
     {{[](InputState& s) { s.FingerDown(0, {1, 1}); }, {{{0, TouchPhase::Began, {1, 1}, {0, 0}}}}},
      {[](InputState& s) { s.FingerUp(0, {1, 1}); }, kNoStep},
      {[](InputState& s) { s.FingerDown(0, {2, 2}); }, kNoStep},
      {[](InputState& s) { s.FingerUp(0, {2, 2}); }, kNoStep},
      {[](InputState& s) { s.FingerDown(0, {3, 3}); }, kNoStep},
      {Nothing, {{{0, TouchPhase::Ended, {1, 1}, {0, 0}}}}},
      {Nothing, {{{0, TouchPhase::Began, {3, 3}, {0, 0}}}}},
      {Nothing, {{{0, TouchPhase::Stationary, {3, 3}, {0, 0}}}}}}},
};

class FixedStepTouchTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTouchTest, StepsSeeEveryPhaseAndFramesKeepTheirOwn) {
  InputState state;
  const StepCase& c = GetParam();
  for (std::size_t f = 0; f < c.frames.size(); ++f) {
    c.frames[f].feed(state);
    // Events fed above become readable only here, so the latch has to come before both the copy
    // and the steps.
    state.Latch(1.0f / 60.0f);
    // A copy taken before any step, so that the check after the loop can tell whether the step
    // view leaked into the frame's view.
    const std::vector<Touch> frame = state.touches();
    for (std::size_t step = 0; step < c.frames[f].steps.size(); ++step) {
      SCOPED_TRACE("frame " + std::to_string(f) + ", step " + std::to_string(step));
      // Begin and End must stay paired around the reads: End brings back the frame's touches and
      // lets the next Begin move a lagging finger on by one phase.
      state.BeginFixedStep();
      ExpectTouches(state, c.frames[f].steps[step]);
      state.EndFixedStep();
    }
    // Outside the steps the frame's own touches read as they were latched.
    ASSERT_EQ(state.touchCount(), static_cast<int>(frame.size())) << "frame " << f;
    // Only phases are compared here, as the step view differs from the frame's most visibly in
    // them.
    for (std::size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(state.GetTouch(static_cast<int>(i)).phase, frame[i].phase);
  }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, FixedStepTouchTest, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// ---------------------------------------------------------------- through the World's frames

// Notes the first touch's phase in each FixedUpdate and each Update, with the frame number.
class PhaseRecorder : public Behaviour {
 public:
  void FixedUpdate() override { Note(fixed); }
  void Update() override { Note(updates); }
  std::vector<std::string> fixed;
  std::vector<std::string> updates;

 private:
  static std::string Name(TouchPhase phase) {
    switch (phase) {
      case TouchPhase::Began: return "Began";
      case TouchPhase::Moved: return "Moved";
      case TouchPhase::Stationary: return "Stationary";
      case TouchPhase::Ended: return "Ended";
      case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only for a value outside the enumerators, since each case above returns.
    return "?";
  }
  void Note(std::vector<std::string>& to) const {
    // Frames without a touch leave no entry, so the expected lists also prove that nothing was
    // seen at other times. An entry looks like "7 Began".
    if (Input::touchCount() > 0) to.push_back(std::to_string(Time::frameCount()) + " " + Name(Input::GetTouch(0).phase));
  }
};

TEST(FixedStepTouchWorldTest, AtSixtyFramesATapInTheFrameWithoutAStepReachesFixedUpdate) {
  testing::TestWorld tw;  // 1/60 s frames, 0.02 s steps: frames 1, 7, 13, ... run no step
  auto* recorder = GameObject::Create("recorder")->AddComponent<PhaseRecorder>();
  // Runs frames 1 to 6, so the tap's first frame, 7, is one that has no step.
  tw.Step(6);
  tw.input().Down(7, 0, {10, 10}).Up(8, 0, {10, 10});
  tw.Step(4);
  // Update follows the frames: Began in 7, Ended in 8. FixedUpdate has no step in 7, so it gets
  // Began in 8 and Ended in 9, one frame later but with neither edge lost.
  EXPECT_EQ(recorder->fixed, (std::vector<std::string>{"8 Began", "9 Ended"}));
  EXPECT_EQ(recorder->updates, (std::vector<std::string>{"7 Began", "8 Ended"}));
}

}  // namespace
}  // namespace engine
