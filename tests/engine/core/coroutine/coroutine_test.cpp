/*
 * Checks when coroutines resume and what ends them, by stepping a TestWorld frame by frame. A
 * Runner component starts a routine, which calls Mark around its waits to log the frame number and
 * whether a fixed step is running; the tests then compare those logs. Parameterized suites cover
 * the waits and the ways to stop, and single tests cover nesting, self-stopping, restarts, refused
 * starts and scene loading. The routines hold the Runner by reference, so it must outlive any
 * routine that still touches it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/api/time.h"
#include "engine/core/object/game_object.h"
#include "engine/core/scene/scene_manager.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// Runs one routine that records the frame (and whether inside a fixed step) at which each wait
// ended.
class Runner : public Behaviour {
 public:
  using Body = std::function<Coroutine(Runner&)>;
  // Mark adds one entry to this list and one to resumedInFixed, so equal indexes belong to the
  // same mark.
  std::vector<int> resumedAt;
  std::vector<bool> resumedInFixed;
  bool finished = false;
  std::vector<int>* sink = nullptr;  // outlives the runner, for tests that destroy it

  void Mark() {
    if (sink) sink->push_back(Time::frameCount());
    resumedAt.push_back(Time::frameCount());
    resumedInFixed.push_back(Time::inFixedTimeStep());
  }
};

Coroutine NextFrames(Runner& r) {
  r.Mark();
  co_await NextFrame{};
  r.Mark();
  co_await NextFrame{};
  r.Mark();
  r.finished = true;
}

Coroutine Seconds(Runner& r) {
  r.Mark();
  co_await WaitForSeconds{0.1f};  // 6 frames of 1/60
  r.Mark();
  r.finished = true;
}

Coroutine Realtime(Runner& r) {
  r.Mark();
  co_await WaitForSecondsRealtime{0.05f};  // 3 frames, whatever the time scale
  r.Mark();
  r.finished = true;
}

// Started in the Update of frame 1, this resumes in a fixed step of frame 2, so the second mark
// must see inFixedTimeStep as true.
Coroutine Fixed(Runner& r) {
  r.Mark();
  co_await WaitForFixedUpdate{};
  r.Mark();
  r.finished = true;
}

// The end of a frame comes after its Update, so both marks carry the same frame number.
Coroutine EndOfFrame(Runner& r) {
  r.Mark();
  co_await WaitForEndOfFrame{};
  r.Mark();
  r.finished = true;
}

// Frame at which both predicates below let go: the one for WaitUntil turns true just when the one
// for WaitWhile turns false, so both cases expect the same mark. The test sets it before the first
// step.
int g_flagFrame = 0;
Coroutine Until(Runner& r) {
  r.Mark();
  co_await WaitUntil{[] { return Time::frameCount() >= g_flagFrame; }};
  r.Mark();
  r.finished = true;
}

Coroutine While(Runner& r) {
  r.Mark();
  co_await WaitWhile{[] { return Time::frameCount() < g_flagFrame; }};
  r.Mark();
  r.finished = true;
}

struct WaitCase {
  const char* name;
  Runner::Body body;
  float timeScale;
  std::vector<int> frames;  // frame of each mark; the start is frame 1's Update
  bool lastInFixed;
};

class CoroutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

// Starts the routine from Update of frame 1 and runs 15 frames.
class Starter : public Runner {
 public:
  Body body;
  void Update() override {
    // Without the frame check each Update would start one more routine, and their marks would mix.
    if (Time::frameCount() == 1) StartCoroutine(body(*this));
  }
};

TEST_P(CoroutineWaitTest, ResumesAtTheExpectedFrame) {
  const WaitCase& c = GetParam();
  TestWorld tw;
  g_flagFrame = 4;
  auto* r = GameObject::Create("r")->AddComponent<Starter>();
  // Has to be set before the first step, because the Update of frame 1 calls it.
  r->body = c.body;
  Time::SetTimeScale(c.timeScale);
  // Leaves room for the longest wait, which ends at frame 13.
  tw.Step(15);
  EXPECT_EQ(r->resumedAt, c.frames) << c.name;
  EXPECT_TRUE(r->finished);
  EXPECT_EQ(r->resumedInFixed.back(), c.lastInFixed) << c.name;
}

// Marks count from the start in frame 1: 0.1 s at 1/60 s per frame is 6 frames, so 1 + 6 = 7, and
// at half speed 12 frames, so 13. At scale 0 scaled time stands still, yet the realtime wait still
// ends after 3 frames, at 4.
INSTANTIATE_TEST_SUITE_P(
    Waits, CoroutineWaitTest,
    ::testing::Values(WaitCase{"next frame", NextFrames, 1, {1, 2, 3}, false},
                      WaitCase{"seconds", Seconds, 1, {1, 7}, false},
                      WaitCase{"seconds at half speed", Seconds, 0.5f, {1, 13}, false},
                      WaitCase{"realtime ignores scale", Realtime, 0.0f, {1, 4}, false},
                      WaitCase{"fixed update", Fixed, 1, {1, 2}, true},
                      WaitCase{"end of frame, same frame", EndOfFrame, 1, {1, 1}, false},
                      WaitCase{"until", Until, 1, {1, 4}, false},
                      WaitCase{"while", While, 1, {1, 4}, false}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores here, so "end of frame, same frame"
      // becomes end_of_frame__same_frame. The cast is needed because isalnum is undefined for
      // negative char values.
      std::string n = info.param.name;
      for (char& ch : n) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

Coroutine Forever(Runner& r) {
  for (;;) {
    r.Mark();
    co_await NextFrame{};
  }
}

struct StopCase {
  const char* name;
  std::function<void(Runner&, CoroutineRef)> stop;
  bool stops;
};

class CoroutineStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(CoroutineStopTest, StopsOnlyWhenItShould) {
  TestWorld tw;
  std::vector<int> marks;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->sink = &marks;
  CoroutineRef ref = r->StartCoroutine(Forever(*r));
  tw.Step(2);
  // One case destroys the runner in this call, so r must not be touched from here on; the counts
  // come from the local vector instead.
  GetParam().stop(*r, ref);
  size_t before = marks.size();
  tw.Step(3);
  // Forever marks once per frame, so 3 more frames add 3 marks if it still runs and none if it was
  // stopped.
  EXPECT_EQ(marks.size(), GetParam().stops ? before : before + 3) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Stopping, CoroutineStopTest,
    ::testing::Values(StopCase{"StopCoroutine", [](Runner& r, CoroutineRef c) { r.StopCoroutine(c); }, true},
                      StopCase{"StopAllCoroutines", [](Runner& r, CoroutineRef) { r.StopAllCoroutines(); }, true},
                      StopCase{"object deactivated", [](Runner& r, CoroutineRef) { r.gameObject()->SetActive(false); }, true},
                      StopCase{"parent deactivated",
                               [](Runner& r, CoroutineRef) {
                                 // Only the parent is switched off; the runner's object becomes
                                 // inactive through the hierarchy, and that must end its routines
                                 // too.
                                 GameObject* p = GameObject::Create("p");
                                 r.transform()->SetParent(p->transform());
                                 p->SetActive(false);
                               },
                               true},
                      StopCase{"object destroyed", [](Runner& r, CoroutineRef) { Object::DestroyImmediate(r.gameObject()); }, true},
                      StopCase{"behaviour only disabled", [](Runner& r, CoroutineRef) { r.SetEnabled(false); }, false}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

Coroutine Child(Runner& r) {
  co_await NextFrame{};
  co_await NextFrame{};
  r.Mark();
}

Coroutine Parent(Runner& r) {
  r.Mark();
  // StartCoroutine runs Child to its first wait, then Parent waits on the returned ref. In the
  // test below Child resumes in frames 2 and 3 and ends there, and Parent goes on within frame 3.
  co_await r.StartCoroutine(Child(r));
  r.Mark();
  r.finished = true;
}

TEST(CoroutineTest, WaitingForAnotherRoutineResumesWhenItEnds) {
  TestWorld tw;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  tw.Step();
  r->StartCoroutine(Parent(*r));  // outside a frame: frame 1 has passed
  tw.Step(3);
  EXPECT_EQ(r->resumedAt, (std::vector<int>{1, 3, 3}));
  EXPECT_TRUE(r->finished);
}

Coroutine SelfStopping(Runner& r) {
  r.Mark();
  // Stopping from inside doesn't cut the body off at once: it runs on to the next co_await and is
  // not resumed after it.
  r.StopAllCoroutines();
  co_await NextFrame{};
  r.Mark();  // never reached
}

TEST(CoroutineTest, ARoutineMayStopItselfAndStartsRunToTheFirstWait) {
  TestWorld tw;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(SelfStopping(*r));
  EXPECT_EQ(r->resumedAt.size(), 1u);  // ran at once
  tw.Step(3);
  EXPECT_EQ(r->resumedAt.size(), 1u);
  EXPECT_EQ(tw->coroutines().runningCount(), 0u);
}

// Routines restarted as a pooled object comes and goes: each start is a new routine, stopping an
// old one's ref touches none of the later ones, and the kept ones run on in start order.
TEST(CoroutineTest, RestartedRoutinesKeepTheirOwnIdentityAndOrder) {
  TestWorld tw;
  std::vector<int> marks;
  auto* keeper = GameObject::Create("keeper")->AddComponent<Runner>();
  auto* pooled = GameObject::Create("pooled")->AddComponent<Runner>();
  pooled->sink = &marks;
  keeper->StartCoroutine(Forever(*keeper));
  std::vector<CoroutineRef> refs;
  // Each life starts a routine, steps one frame and then deactivates the object, which ends the
  // routine. Reactivating brings nothing back, so of the five pooled routines only the one started
  // after the loop is live.
  for (int life = 0; life < 4; ++life) {
    refs.push_back(pooled->StartCoroutine(Forever(*pooled)));
    tw.Step();
    pooled->gameObject()->SetActive(false);
    tw.Step();
    pooled->gameObject()->SetActive(true);
  }
  refs.push_back(pooled->StartCoroutine(Forever(*pooled)));
  for (size_t i = 0; i < refs.size(); ++i) {
    for (size_t j = 0; j < i; ++j) EXPECT_NE(refs[i], refs[j]);
    EXPECT_EQ(tw->coroutines().IsRunning(refs[i]), i + 1 == refs.size()) << i;
  }
  pooled->StopCoroutine(refs.front());  // long gone: the live one goes on
  const size_t before = marks.size();
  const size_t keeperBefore = keeper->resumedAt.size();
  tw.Step(2);
  EXPECT_EQ(marks.size(), before + 2);
  EXPECT_EQ(keeper->resumedAt.size(), keeperBefore + 2);
  // The two are the keeper's routine and the last pooled one.
  EXPECT_EQ(tw->coroutines().runningCount(), 2u);
}

TEST(CoroutineTest, StartingOnAnInactiveObjectFailsWithAnError) {
  TestWorld tw;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->gameObject()->SetActive(false);
  CoroutineRef ref = r->StartCoroutine(Forever(*r));
  // The refused start gives an empty ref, and the body never ran even as far as its first Mark.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(r->resumedAt.empty());
  EXPECT_TRUE(tw.log().Contains("couldn't be started", LogLevel::Error));
}

// Taking op by value keeps the pointer in the coroutine's own frame for the length of the wait.
Coroutine AwaitLoad(Runner& r, AsyncOperationPtr op) {
  co_await op;
  r.Mark();
  r.finished = true;
}

TEST(CoroutineTest, AwaitsASceneOperation) {
  TestWorld tw;
  tw->scenes().AddToBuildList("level", [](Scene&) {});
  tw->scenes().SetLoadLatencyFrames(2);
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  // The runner must survive the load, since its marks are read afterwards, so the level is added
  // beside the current scene.
  r->StartCoroutine(AwaitLoad(*r, tw->scenes().LoadSceneAsync("level", LoadSceneMode::Additive)));
  tw.Step(5);
  ASSERT_TRUE(r->finished);
  EXPECT_EQ(r->resumedAt, (std::vector<int>{3}));  // activated at the start of frame 3, seen after its Update
}

}  // namespace
}  // namespace engine::testing
