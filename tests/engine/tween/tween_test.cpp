/*
 * Runs tweens against a test world and checks the values they write, their callbacks and the life
 * of their handles. The fixture supplies one object and a fixed frame length, so a one-second
 * tween takes eight steps and expected positions can be worked out by counting frames. A tween
 * does nothing when it is made; its start value is read and its target written in later updates,
 * or when it is killed with completion. Most tests choose the linear ease so that progress equals
 * elapsed time, and the others mostly check end values or counts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/api/time.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/graphic_properties.h"
#include "engine/tween/tweens.h"
#include "tests/harness/test_world.h"

namespace engine {
namespace {

// Frames of 1/8 s keep elapsed times exact.
constexpr float kFrame = 0.125f;

// A colour target that is also a component, so it can be tweened and is destroyed along with its
// object. The colour is public so that a test can write to it behind the tween's back.
class FakeGraphic : public Behaviour, public ColorProperty {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Color color = Color::white();
};

// Sets the frame length before a test makes any tween. The object and its transform belong to the
// world, not to the fixture.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    tw.SetFrameTime(kFrame);
    go = GameObject::Create("mover");
    t = go->transform();
  }
  float x() const { return t->position().x; }

  testing::TestWorld tw;
  GameObject* go;
  Transform* t;
};

TEST_F(TweenTest, MoveAdvancesInTheFrameItWasMadeAndCompletesOnceAtItsEnd) {
  int completed = 0;
  TweenHandle h = Tween::Move(t, {8, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  // Each frame adds 1/8 of the way. The two extra steps at 8 show that the ended tween neither
  // moves on nor completes again.
  const float expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8};
  for (float e : expected) {
    tw.Step();
    EXPECT_FLOAT_EQ(x(), e);
  }
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSettable) {
  Tween::Move(t, {1, 0, 0}, 1.0f);
  tw.Step(4);
  // Halfway through, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way.
  EXPECT_FLOAT_EQ(x(), 0.75f);
  tw.Step(4);

  Tween::SetDefaultEase(Ease::InQuad);
  Tween::LocalMove(t, {0, 0, 0}, 1.0f);  // from 1 back to 0, made after the change
  tw.Step(4);
  // InQuad has covered 0.25 of the way from 1 to 0, which leaves 0.75; the earlier default would
  // give 0.25.
  EXPECT_FLOAT_EQ(x(), 0.75f);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenItEnds) {
  // The delay lasts two frames. The end stays at 10 wherever the start turns out to be; a start
  // read too early, at 0, would give 5 instead of 6 at the last check.
  Tween::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
  tw.Step();
  EXPECT_FLOAT_EQ(x(), 0.0f);
  t->SetPosition({2, 0, 0});  // moved by someone else during the delay
  tw.Step();                    // the delay ends exactly here: start read, nothing moved yet
  EXPECT_FLOAT_EQ(x(), 2.0f);
  tw.Step(4);
  EXPECT_FLOAT_EQ(x(), 6.0f);  // halfway from 2 to 10
}

TEST_F(TweenTest, TheRestOfTheFrameAfterADelayGoesToTheTween) {
  // The delay takes half a frame, and the 0.0625 s left over moves the target by 8 * 0.0625 = 0.5.
  Tween::Move(t, {8, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.0625f);
  tw.Step();
  EXPECT_FLOAT_EQ(x(), 0.5f);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  int frames;
  float expectedX;
  int expectedCompletions;
  bool stillActive;
};

// A loop count is the total number of plays, with -1 for endless. After 10 frames the second play
// is 2 frames in: a restart is at 2, a yoyo at 8 - 2 = 6. The last row has finished 21 plays, so
// its 22nd runs backwards and is at 8 - 3 = 5 after 3 frames. OnComplete fires once after the last
// play, not once per play.
TEST_F(TweenTest, Loops) {
  // One play is 1 s = 8 frames, from 0 to 8, linear.
  const LoopCase cases[] = {
      {"restart, second play begins again", 2, LoopType::Restart, 10, 2, 0, true},
      {"restart, two plays end at the end", 2, LoopType::Restart, 16, 8, 1, false},
      {"yoyo, second play goes back", 2, LoopType::Yoyo, 10, 6, 0, true},
      {"yoyo, two plays end at the start", 2, LoopType::Yoyo, 16, 0, 1, false},
      {"yoyo, three plays end at the end", 3, LoopType::Yoyo, 30, 8, 1, false},
      {"endless restart never completes", -1, LoopType::Restart, 8 * 20 + 3, 3, 0, true},
      {"endless yoyo never completes", -1, LoopType::Yoyo, 8 * 21 + 3, 5, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t->SetPosition({0, 0, 0});
    int completions = 0;
    TweenHandle h = Tween::Move(t, {8, 0, 0}, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLoops(c.loops, c.type)
                        .OnComplete([&] { ++completions; });
    tw.Step(c.frames);
    EXPECT_FLOAT_EQ(x(), c.expectedX);
    EXPECT_EQ(completions, c.expectedCompletions);
    EXPECT_EQ(h.IsActive(), c.stillActive);
    // Ends the tweens that are still active, which would otherwise keep moving the same transform
    // during the next case.
    h.Kill();
  }
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  struct Case {
    bool complete;
    int loops;
    LoopType type;
    float expectedX;
    int expectedCompletions;
  };
  // The kill comes after two frames, at x = 2. With completion the target lands where the last
  // play would end, so two yoyo plays give 0; an endless tween has no last play and takes the end
  // of a single one.
  const Case cases[] = {
      {false, 1, LoopType::Restart, 2, 0},  // stays where it is
      {true, 1, LoopType::Restart, 8, 1},   // jumps to the end
      {true, 2, LoopType::Yoyo, 0, 1},      // the end of its last play is the start
      {true, -1, LoopType::Restart, 8, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "complete=" << c.complete << " loops=" << c.loops);
    t->SetPosition({0, 0, 0});
    int completions = 0;
    TweenHandle h = Tween::Move(t, {8, 0, 0}, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLoops(c.loops, c.type)
                        .OnComplete([&] { ++completions; });
    tw.Step(2);
    h.Kill(c.complete);
    EXPECT_FLOAT_EQ(x(), c.expectedX);
    EXPECT_EQ(completions, c.expectedCompletions);
    EXPECT_FALSE(h.IsActive());
    // Further frames show that a killed tween has stopped writing to its target.
    tw.Step(3);
    EXPECT_FLOAT_EQ(x(), c.expectedX);
    h.Kill(true);  // an ended tween stays ended
    EXPECT_EQ(completions, c.expectedCompletions);
  }
}

TEST_F(TweenTest, KillingATweenBeforeItsFirstUpdateWithCompletionStillLandsOnTheEnd) {
  t->SetPosition({1, 0, 0});
  // No update has read the start yet, so Kill has to read it before it can add the offset: 1 + 4 =
  // 5.
  Tween::Move(t, {4, 0, 0}, 1.0f).SetRelative().Kill(true);
  EXPECT_FLOAT_EQ(x(), 5.0f);
}

TEST_F(TweenTest, KillAllOfATargetLeavesOtherTargetsRunning) {
  GameObject* other = GameObject::Create("other");
  int otherCompletions = 0;
  Tween::Move(t, {8, 0, 0}, 1.0f);
  Tween::Scale(t, 2.0f, 1.0f);
  Tween::Move(other->transform(), {8, 0, 0}, 1.0f).OnComplete([&] { ++otherCompletions; });
  tw.Step();
  auto& system = TweenSystem::Current();
  EXPECT_TRUE(system.IsTweening(go));
  // Killing by object also finds tweens made on its transform, which is why none are left for the
  // transform afterwards.
  EXPECT_EQ(system.KillAll(go), 2);  // the object's transform tweens
  EXPECT_FALSE(system.IsTweening(go));
  EXPECT_EQ(system.KillAll(t), 0);
  tw.Step(8);
  EXPECT_EQ(otherCompletions, 1);
}

TEST_F(TweenTest, KillByIdAndKillAll) {
  Tween::Move(t, {8, 0, 0}, 1.0f).SetId(7);
  Tween::Scale(t, 2.0f, 1.0f).SetId(7);
  // This tween has no target and a different id, so only the final KillAll reaches it.
  Tween::Value(0, 1, 1.0f, [](float) {}).SetId(3);
  auto& system = TweenSystem::Current();
  EXPECT_EQ(system.KillById(7), 2);
  EXPECT_EQ(system.activeCount(), 1);
  EXPECT_EQ(Tween::KillAll(), 1);
  EXPECT_EQ(system.activeCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  FakeGraphic* graphic = go->AddComponent<FakeGraphic>();
  GameObject* owner = GameObject::Create("owner");
  int calls = 0;
  // Covers a transform, a component, a plain value tied to an owner, and a tween still waiting in
  // its delay when its target goes.
  std::vector<TweenHandle> handles = {
      Tween::Move(t, {8, 0, 0}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }),
      Tween::Fade(graphic, 0.0f, 1.0f).OnComplete([&] { ++calls; }),
      Tween::Value(0, 1, 1.0f, [&](float) { ++calls; }, owner).OnComplete([&] { ++calls; }),
      Tween::Move(t, {8, 0, 0}, 0.5f).SetDelay(0.5f).OnComplete([&] { ++calls; }),
  };
  tw.Step(2);
  Object::Destroy(go);
  Object::Destroy(owner);
  tw.Step();  // destruction happens at the end of this frame
  // Read after the destroying frame, since callbacks may still run during it. The ten frames that
  // follow last 1.25 s, long enough for a surviving tween to complete and be noticed.
  const int callsBefore = calls;
  tw.Step(10);
  EXPECT_EQ(calls, callsBefore);
  for (const auto& h : handles) {
    EXPECT_FALSE(h.IsActive());
    h.SetEase(Ease::InBack).Kill(true);  // inert, no crash
  }
  EXPECT_EQ(calls, callsBefore);
  EXPECT_EQ(TweenSystem::Current().activeCount(), 0);
}

TEST_F(TweenTest, ZeroDurationLandsOnItsEndInItsFirstUpdate) {
  // Negative and NaN durations count as 0.
  for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    // Even an endless loop count completes once here; plays of no length would otherwise never use
    // up the frame.
    for (int loops : {1, 3, -1}) {
      SCOPED_TRACE(::testing::Message() << duration << " " << loops);
      t->SetPosition({0, 0, 0});
      int completions = 0;
      TweenHandle h = Tween::Move(t, {5, 0, 0}, duration).SetLoops(loops).OnComplete([&] { ++completions; });
      EXPECT_FLOAT_EQ(x(), 0.0f);  // nothing before its first update
      tw.Step();
      EXPECT_FLOAT_EQ(x(), 5.0f);
      EXPECT_EQ(completions, 1);
      EXPECT_FALSE(h.IsActive());
    }
  }
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsPaused) {
  Time::SetTimeScale(0.0f);
  GameObject* other = GameObject::Create("other");
  // SetUpdate(true) makes the tween follow unscaled time; the second tween, without it, stays put
  // at time scale 0.
  Tween::Move(t, {8, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Tween::Move(other->transform(), {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
  tw.Step(4);
  EXPECT_FLOAT_EQ(x(), 4.0f);
  EXPECT_FLOAT_EQ(other->transform()->position().x, 0.0f);
}

TEST_F(TweenTest, ATweenStartedOnCompletionPicksUpWhereTheOtherEnded) {
  // The first tween ends in frame 4, and the one made in its callback gets no time from that
  // frame. Two frames later it is half done, at y = 2.
  Tween::Move(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
    Tween::Move(t, {4, 4, 0}, 0.5f).SetEase(Ease::Linear);
  });
  tw.Step(4);
  EXPECT_EQ(t->position(), Vector3(4, 0, 0));
  tw.Step(2);  // the second tween runs from the next frame
  EXPECT_EQ(t->position(), Vector3(4, 2, 0));
}

TEST_F(TweenTest, OnOnePropertyTheNewestTweenWins) {
  // Both tweens write the same position, pulling opposite ways. Only the result is checked, not
  // whether the older one is ended or just overwritten.
  Tween::Move(t, {-8, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Tween::Move(t, {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
  tw.Step(8);
  EXPECT_FLOAT_EQ(x(), 8.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  t->SetLocalScale({2, 2, 2});
  Tween::Scale(t, Vector3{1, 0, 0}, 0.5f).SetRelative();
  tw.Step(4);
  EXPECT_EQ(t->localScale(), Vector3(3, 2, 2));
}

TEST_F(TweenTest, RotateAroundTurnsAnyAmountAndRotateTakesTheShortWay) {
  // Start and end rotation are the same for a full turn, so the tween has to advance an angle;
  // blending between the two rotations would not move at all.
  Tween::RotateAround(t, Vector3::up(), 360.0f, 1.0f).SetEase(Ease::Linear);
  tw.Step(4);
  EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.01f);
  tw.Step(2);
  EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 270, 0)), 0.0f, 0.01f);
  tw.Step(2);
  EXPECT_EQ(t->rotation(), Quaternion::identity());  // a whole turn ends where it began

  Tween::Rotate(t, {0, 90, 0}, 1.0f).SetEase(Ease::Linear);
  tw.Step(4);
  EXPECT_EQ(t->rotation(), Quaternion::Euler(0, 45, 0));
}

TEST_F(TweenTest, ColorAndFadeDriveAnyColorProperty) {
  FakeGraphic* graphic = go->AddComponent<FakeGraphic>();
  graphic->color = Color(1, 0, 0, 1);
  Tween::Fade(graphic, 0.0f, 1.0f).SetEase(Ease::Linear);
  tw.Step(4);
  // The fade may write nothing but alpha. If it put back the whole colour it read at the start,
  // this green would be lost.
  graphic->color.g = 1;  // another writer of the colour keeps its channels
  tw.Step(4);
  EXPECT_EQ(graphic->color, Color(1, 1, 0, 0));

  Tween::Color(graphic, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
  tw.Step(4);
  // Halfway from (1, 1, 0, 0) to (0, 0, 1, 1), every channel, alpha included, is at 0.5.
  EXPECT_EQ(graphic->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(TweenTest, PausedTweenHoldsAndResumes) {
  TweenHandle h = Tween::Move(t, {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
  tw.Step(2);
  h.Pause();
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  // The paused frames aren't made up for later: two frames after Play the tween is at 4, not at 7.
  tw.Step(3);
  EXPECT_FLOAT_EQ(x(), 2.0f);
  h.Play();
  tw.Step(2);
  EXPECT_FLOAT_EQ(x(), 4.0f);
}

TEST_F(TweenTest, NullTargetLogsAndGivesAnInertHandle) {
  // The failed call still returns a handle, so chained setters such as SetEase work without a
  // check.
  TweenHandle h = Tween::Move(nullptr, {1, 0, 0}, 1.0f).SetEase(Ease::InBack);
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(tw.log().Contains("Tween::Move", LogLevel::Error));
}

}  // namespace
}  // namespace engine
