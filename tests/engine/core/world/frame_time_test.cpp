/*
 * Checks what one world frame does to time, fixed steps, queued callbacks, hooks and saved prefs.
 * Tests feed a chosen frame length and step the world, so results depend on the number of frames
 * and not on the machine's speed. Time left over from one frame carries into the next, which is
 * why the step counts are compared frame by frame. Prefs persistence is tested with two real World
 * objects, one after the other, on the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/api/time.h"
#include "engine/core/object/game_object.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// Counts the FixedUpdate calls since the last Update and stores the count once per frame. This
// relies on the fixed steps of a frame running before its Update.
class StepCounter : public Behaviour {
 public:
  int fixedThisFrame = 0;
  std::vector<int> perFrame;
  std::vector<float> fixedDeltas;
  void FixedUpdate() override {
    ++fixedThisFrame;
    fixedDeltas.push_back(Time::deltaTime());
  }
  void Update() override {
    perFrame.push_back(fixedThisFrame);
    fixedThisFrame = 0;
  }
};

// The length of stepsPerFrame also decides how many frames the test runs.
struct StepCase {
  float frameTime;
  float timeScale;
  std::vector<int> stepsPerFrame;  // frames 2.. (frame 1 runs Start, counted too)
};

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTest, StepsPerFrame) {
  const StepCase& c = GetParam();
  TestWorld tw;
  tw.SetFrameTime(c.frameTime);
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetTimeScale(c.timeScale);
  tw.Step(static_cast<int>(c.stepsPerFrame.size()));
  EXPECT_EQ(counter->perFrame, c.stepsPerFrame);
  for (float d : counter->fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);  // inside a step, deltaTime is the step
}

// The remainder explains the patterns. At 1/60 s the first frame holds 0.0167 s, short of a 0.02 s
// step; the second reaches 0.0333 s, runs one step and keeps 0.0133 s. By the sixth frame the
// remainder is used up, so the seventh runs none. A clamped frame gives 0.3333 s: 16 steps with
// 0.0133 s left, then 17.
INSTANTIATE_TEST_SUITE_P(
    FrameTimes, FixedStepTest,
    ::testing::Values(StepCase{1.0f / 60, 1, {0, 1, 1, 1, 1, 1, 0}},   // 60 fps: 5 steps per 6 frames
                      StepCase{0.02f, 1, {1, 1, 1, 1}},                  // exactly one per frame
                      StepCase{0.05f, 1, {2, 3, 2, 3}},                  // 2.5 per frame
                      StepCase{1.0f, 1, {16, 17, 17, 16}},               // clamped to 1/3 s per frame
                      StepCase{0.02f, 0, {0, 0, 0}},                     // paused
                      StepCase{0.02f, 0.5f, {0, 1, 0, 1}}));             // half speed

// 0.02 has no exact binary form, so a plain running sum could drift until some frame gets no step
// or two. The long run would expose that; the first frame is left out of the check.
TEST(TimeTest, FramesOfExactlyOneStepGiveOneStepEachForever) {
  TestWorld tw;
  tw.SetFrameTime(0.02f);
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  tw.Step(5000);
  int off = 0;
  for (size_t i = 1; i < counter->perFrame.size(); ++i) off += counter->perFrame[i] != 1;
  EXPECT_EQ(off, 0);
}

TEST(TimeTest, FieldsAdvanceWithScaledAndUnscaledTime) {
  TestWorld tw;
  tw.SetFrameTime(0.1f);
  tw.Step(2);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_NEAR(Time::time(), 0.2f, 1e-6);
  // Scale 0 stops time and deltaTime, but the three frames still add 0.3 s of unscaled time,
  // giving 0.5 s after five frames. realtimeSinceStartup also follows the frames fed in, not the
  // wall clock.
  Time::SetTimeScale(0);
  tw.Step(3);
  EXPECT_NEAR(Time::time(), 0.2f, 1e-6);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5f, 1e-6);
  Time::SetTimeScale(1);
  tw.SetFrameTime(2.0f);  // a hitch: deltaTime is clamped, unscaled is not
  tw.Step();
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-6);
}

TEST(TimeTest, InjectableClockGivesUtcAndLocalDates) {
  TestWorld tw;
  tw.clock().Set(DateTime{2026, 12, 30, 23, 30, 0});
  tw.clock().SetLocalOffsetMinutes(7 * 60);
  EXPECT_EQ(tw->clock().UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2026-12-30 23:30:00");
  // Seven hours after 23:30 is 06:30 on the next day, so the offset must carry into the date.
  EXPECT_EQ(tw->clock().Now().ToString("dd_MM_yyyy HH:mm"), "31_12_2026 06:30");
}

TEST(WorldTest, RefsOfAnEarlierWorldNeverResolveInALaterOne) {
  // Declared outside the block so that it outlives the first world and is tested while the second
  // one is current.
  Ref<GameObject> stale;
  {
    TestWorld first;
    stale = GameObject::Create("a");
    EXPECT_TRUE(stale);
  }
  TestWorld second;
  GameObject::Create("b");  // may reuse the same registry slot
  EXPECT_FALSE(stale);
}

TEST(WorldTest, MainThreadDispatcherDrainsAtTheStartOfTheFrame) {
  TestWorld tw;
  int ran = 0;
  tw->dispatcher().Enqueue([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  tw.Step();
  EXPECT_EQ(ran, 1);
  // The exception must not escape Step; it ends up in the log as an error.
  tw->dispatcher().Enqueue([] { throw std::runtime_error("boom"); });
  tw.Step();
  EXPECT_TRUE(tw.log().Contains("boom", LogLevel::Error));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(WorldPrefsTest, QuitSavesTheFileAndTheNextRunReadsIt) {
  // The process id keeps test processes running at the same time apart; the folder is still
  // emptied first, as an id can be reused after an aborted run.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ks-world-prefs-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  WorldConfig config;
  config.prefsPath = dir / "prefs.json";
  config.echoLog = false;
  {
    World world(config);
    world.prefs().SetInt("level", 4);
    world.Frame(1.0f / 60);
    // There is no explicit Save: quitting has to write the prefs. The block then destroys this
    // world before the next one reads the file.
    world.Quit();
  }
  {
    World world(config);
    EXPECT_EQ(world.prefs().GetInt("level"), 4);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(WorldHooksTest, AHookAddedWhileHooksRunStartsWithTheNextRun) {
  TestWorld tw;
  std::vector<std::string> ran;
  tw->AddHook(FrameSlot::AfterUpdate, 10, [&] {
    ran.push_back("late");
    // True only during the first run, so the 20 hooks are added once, while the hook list is being
    // run.
    if (ran.size() == 1) {
      for (int i = 0; i < 20; ++i) tw->AddHook(FrameSlot::AfterUpdate, 0, [&ran] { ran.push_back("early"); });
    }
  });
  tw.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"late"}));
  tw.Step();
  // One "late" from the first frame, then 20 "early" and one "late" from the second. The lower
  // number 0 runs before 10, although those hooks were added later.
  EXPECT_EQ(ran.size(), 22u);
  EXPECT_EQ(ran[1], "early");
  EXPECT_EQ(ran.back(), "late");
}

}  // namespace
}  // namespace engine::testing
