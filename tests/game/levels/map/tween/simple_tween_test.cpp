/*
 * Exercises the tween engine through its static calls, stepping the world in fixed frames so that
 * each reported value can be worked out by hand. Starting a tween takes a record from a shared
 * pool, reusing a free one or appending; each frame advances the running records, reports their
 * values and completes those that reach their end. Recorded sends a float tween's reports and
 * completions into the fixture, and Take empties the list, so a check sees only what came since
 * the last one. Much of the file covers records that change hands: cancelled, reused, or started
 * while the pool is being stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/map/tween/simple_tween.h"
#include "tests/harness/test_world.h"

namespace Tarnix {
namespace {

// Frames of 0.25 s; `values` records every report of the float tweens that report into it.
class SimpleTweenTest : public ::testing::Test {
 protected:
  void SetUp() override { tw.SetFrameTime(0.25f); }

  // Returns the pooled record itself, not a copy, so a test can go on setting it up or watch it
  // later. Once it is free, the same reference may describe another tween.
  SimpleTweenObject& Recorded(GameObject* owner, float from, float to, float time) {
    return SimpleTween::Value(owner, from, to, time)
        .SetOnUpdate([this](float v) { values.push_back(v); })
        .AddCompleteCallBack([this] { ++completions; });
  }
  std::vector<float> Take() { return std::exchange(values, {}); }

  engine::testing::TestWorld tw;
  // Members are built in the order they are declared, so the world above already exists when this
  // object is created.
  GameObject* owner = GameObject::Create("owner");
  std::vector<float> values;
  int completions = 0;
};

TEST_F(SimpleTweenTest, TheFirstTweenMakesTheEngineKeptAcrossScenes) {
  EXPECT_FALSE(SimpleTween::Instance);
  // Both calls run while there is no engine, so they must cope with its absence.
  SimpleTween::Cancel(owner, true);  // nothing to cancel yet
  SimpleTween::ForceCancelAll();
  Recorded(owner, 0, 1, 1);
  ASSERT_TRUE(SimpleTween::Instance);
  EXPECT_EQ(SimpleTween::Instance->gameObject()->name(), "SimpleTween");
  EXPECT_TRUE(SimpleTween::Instance->gameObject()->scene()->isPersistent());
  EXPECT_EQ(SimpleTween::tweenObjects.size(), 1u);
}

TEST_F(SimpleTweenTest, AFloatTweenReportsEachStepThenCompletesOnce) {
  SimpleTweenObject& t = Recorded(owner, 2, 10, 1);
  EXPECT_EQ(t.dValue, 8);
  EXPECT_EQ(t.minValue, 2);
  EXPECT_EQ(t.maxValue, 10);
  tw.Step(6);
  // Each frame covers a quarter of the way: 2 + 8 * 0.25 = 4, then 6, 8 and 10. The last two of
  // the six frames report nothing.
  EXPECT_EQ(Take(), (std::vector<float>{4, 6, 8, 10}));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t.IsFree);
}

TEST_F(SimpleTweenTest, ADurationOfZeroEndsInItsFirstStep) {
  Recorded(owner, 0, 5, 0);
  tw.Step();
  // Only the end value is reported, with no start value before it and no division by the zero
  // duration.
  EXPECT_EQ(Take(), (std::vector<float>{5}));
  EXPECT_EQ(completions, 1);
}

TEST_F(SimpleTweenTest, ADelayTakesWholeFrames) {
  tw.SetFrameTime(0.04f);
  SimpleTweenObject& t = Recorded(owner, 0, 1, 1).SetDelay(0.1f);
  tw.Step(3);  // 0.06, 0.02 and -0.02 left
  EXPECT_TRUE(Take().empty());
  EXPECT_NEAR(t.delay, -0.02f, 1e-6);
  // The 0.02 s by which the delay was overrun is not credited to the tween: its time starts at 0
  // and the next frame brings it to 0.04, not 0.06.
  EXPECT_EQ(t.currTime, 0);
  tw.Step();
  EXPECT_NEAR(t.currTime, 0.04f, 1e-6);
  EXPECT_EQ(Take().size(), 1u);
}

TEST_F(SimpleTweenTest, CancellingReportsOnceAndCompletesOnlyWhenAsked) {
  struct Case {
    CancelCondition condition;
    bool onComplete;
    float reported;
  };
  // One frame into the tween its value is 10 * 0.25 = 2.5, which is what AsIs reports; the other
  // two conditions report an end of the range instead.
  const Case cases[] = {{CancelCondition::SetEndValue, false, 10}, {CancelCondition::SetStartValue, true, 0},
                        {CancelCondition::AsIs, false, 2.5f}, {CancelCondition::AsIs, true, 2.5f}};
  for (const Case& c : cases) {
    completions = 0;
    SimpleTweenObject& t = Recorded(owner, 0, 10, 1);
    tw.Step();
    // Throws away the 2.5 reported by the step, leaving only the cancel's own report to compare.
    Take();
    SimpleTween::Cancel(owner, c.onComplete, c.condition);
    EXPECT_EQ(Take(), (std::vector<float>{c.reported})) << static_cast<int>(c.condition);
    EXPECT_EQ(completions, c.onComplete ? 1 : 0) << static_cast<int>(c.condition);
    EXPECT_TRUE(t.IsFree);
    t.Cancel(true, CancelCondition::SetEndValue);  // a free record is left alone
    tw.Step(5);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(completions, c.onComplete ? 1 : 0);
  }
}

TEST_F(SimpleTweenTest, CancelsByOwnerTakeOnlyThatOwnersTweensAndCanSetTheValue) {
  GameObject* other = GameObject::Create("other");
  std::vector<Vector3> points;
  Recorded(owner, 0, 10, 1);
  SimpleTween::Value(owner, Vector3{0, 0, 0}, Vector3{4, 0, 0}, 1).SetOnUpdate([&](Vector3 p) { points.push_back(p); });
  SimpleTweenObject& others = Recorded(other, 0, 1, 1);
  tw.Step();
  Take();
  points.clear();
  SimpleTween::Cancel(owner, false, 7.0f);
  EXPECT_EQ(Take(), (std::vector<float>{7}));
  EXPECT_EQ(points, (std::vector<Vector3>{{1, 0, 0}}));  // the point tween reports its point as it stands
  EXPECT_FALSE(others.IsFree);
  // The reverse mismatch: a point given to a float tween is ignored, and it reports the 0.25 it
  // had reached.
  SimpleTween::Cancel(other, false, Vector3{9, 9, 9});
  EXPECT_EQ(Take(), (std::vector<float>{0.25f}));
  SimpleTween::Cancel(nullptr, true);
  SimpleTween::Cancel(-5, true);
  EXPECT_TRUE(Take().empty());
}

TEST_F(SimpleTweenTest, IdsNameOneStartOfATween) {
  SimpleTweenObject& first = Recorded(owner, 0, 1, 0);
  // Copied out now, because first and second turn out to be the same record and its id changes
  // with the second start.
  const int firstId = first.ID();
  tw.Step();
  SimpleTweenObject& second = Recorded(owner, 0, 1, 1);
  EXPECT_EQ(&second, &first);  // the free record is reused
  EXPECT_GT(second.ID(), firstId);
  SimpleTween::Cancel(firstId, false);  // the old id holds nothing
  EXPECT_FALSE(second.IsFree);
  SimpleTween::Cancel(second.ID(), false);
  EXPECT_TRUE(second.IsFree);
}

TEST_F(SimpleTweenTest, ACompletionThatRestartsItsOwnerKeepsTheNewTween) {
  // The completion cancels its owner and starts a new tween, which takes the very record completing.
  SimpleTweenObject& t = SimpleTween::Value(owner, 0, 1, 0.25f);
  const int firstId = t.ID();
  int restarts = 0;
  t.AddCompleteCallBack([&] {
    ++restarts;
    // Frees the record that is completing, so the Value call below finds it and takes it over.
    // Without this the record would still be in use and a new one would be appended. The false
    // also keeps this callback from being run again.
    SimpleTween::Cancel(owner, false);
    SimpleTween::Value(owner, 100, 200, 0.5f).SetOnUpdate([this](float v) { values.push_back(v); });
  });
  tw.Step();
  EXPECT_EQ(restarts, 1);
  EXPECT_NE(t.ID(), firstId);
  // The engine must not release the record after the callback, since by then it belongs to the new
  // tween.
  EXPECT_FALSE(t.IsFree);
  tw.Step(3);
  // The new tween lasts two frames, 100 + 100 * 0.5 = 150 and then 200; the third frame finds it
  // finished.
  EXPECT_EQ(Take(), (std::vector<float>{150, 200}));
  EXPECT_TRUE(t.IsFree);
}

TEST_F(SimpleTweenTest, TweensStartedDuringAFrameStepFromTheNext) {
  SimpleTweenObject* started = nullptr;
  SimpleTween::Value(owner, 0, 1, 0.25f).AddCompleteCallBack([&] {
    started = &Recorded(owner, 0, 1, 1);  // no free record: appended to the pool being stepped
  });
  tw.Step();
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(SimpleTween::tweenObjects.size(), 2u);
  // Although appended during the loop over the pool, the new record is not advanced in that same
  // frame.
  EXPECT_EQ(started->currTime, 0);
  tw.Step();
  EXPECT_EQ(Take(), (std::vector<float>{0.25f}));
}

TEST_F(SimpleTweenTest, ACycledTweenRestartsAtEveryEnd) {
  SimpleTweenObject& t = Recorded(owner, 0, 1, 0.5f).SetCycled();
  tw.Step(5);
  // The frame that reaches 1 also rewinds the tween, so the next report is 0.5 and no 0 appears in
  // between. Five frames make two full rounds and a half.
  EXPECT_EQ(Take(), (std::vector<float>{0.5f, 1, 0.5f, 1, 0.5f}));
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(t.IsFree);
  SimpleTween::ForceCancel(owner);
  EXPECT_TRUE(t.IsFree);
  // The flag has to be cleared with the record, or the next tween to reuse it would start out
  // cycled.
  EXPECT_FALSE(t.IsCycled);
}

TEST_F(SimpleTweenTest, AMoveKeepsRunningWhenItsOwnerIsGone) {
  GameObject* moved = GameObject::Create("moved");
  std::vector<Vector3> points;
  SimpleTween::Move(moved, Vector3{0, 0, 0}, Vector3{0, 4, 0}, 1)
      .SetOnUpdate([&](Vector3 p) { points.push_back(p); })
      .AddCompleteCallBack([this] { ++completions; });
  tw.Step();
  EXPECT_EQ(moved->transform()->position(), Vector3(0, 1, 0));
  Object::Destroy(moved);
  tw.Step(4);
  // One point before the destroy and three after it; the fourth of the later frames adds none.
  // From the second frame on there is no transform left to move, yet the reports go on.
  EXPECT_EQ(points.size(), 4u);
  EXPECT_EQ(points.back(), Vector3(0, 4, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(SimpleTweenTest, EasesApplyToEveryCoordinate) {
  std::vector<Vector3> points;
  SimpleTween::Value(owner, Vector3{0, 0, 0}, Vector3{10, -10, 20}, 1)
      .SetEase(EaseAnim::EaseInQuad)
      .SetOnUpdate([&](Vector3 p) { points.push_back(p); });
  Recorded(owner, 0, 10, 1).SetEase(EaseAnim::EaseOutBack);
  SimpleTweenObject& unknown = Recorded(owner, 0, 1, 1).SetEase(static_cast<EaseAnim>(99));
  EXPECT_EQ(static_cast<int>(unknown.easeAnim), 99);
  tw.Step(2);
  // Half way, EaseInQuad gives 0.25 of each change: 10, -10 and 20 become 2.5, -2.5 and 5.
  EXPECT_EQ(points[1], Vector3(2.5f, -2.5f, 5));
  const std::vector<float> v = Take();
  ASSERT_EQ(v.size(), 4u);
  // Two float tweens report in turn in each frame, so entries 2 and 3 belong to the second frame,
  // half way through.
  EXPECT_NEAR(v[2], 10 * 1.0876975f, 1e-4);  // back, overshooting from half way
  EXPECT_EQ(v[3], 0.5f);                      // linear
}

TEST_F(SimpleTweenTest, APoolAboveFiftyDropsOneFreeRecordAFrame) {
  // With a duration of 0 all sixty end in the first frame, leaving a pool full of free records.
  for (int i = 0; i < 60; ++i) SimpleTween::Value(owner, 0, 1, 0);
  std::vector<size_t> sizes;
  for (int frame = 0; frame < 12; ++frame) {
    tw.Step();
    sizes.push_back(SimpleTween::tweenObjects.size());
  }
  // The first record goes in the very frame that freed it, giving 59; after ten frames the pool is
  // at 50 and is left there.
  EXPECT_EQ(sizes, (std::vector<size_t>{59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 50, 50}));
}

}  // namespace
}  // namespace Tarnix
