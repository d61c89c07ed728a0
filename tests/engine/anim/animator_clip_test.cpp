/*
 * Checks what a playing clip does to its object: which events fire and when, how curves are
 * written to children, and what happens when an event or activation changes the world in the
 * middle of the update. The fixture creates one object with an EventLog, and Play gives it an
 * animator with a single state, so a test builds a clip, plays it, steps frames and reads the
 * results. Several tests define a small local component whose operation is called by a clip event,
 * which puts their code inside the animators' own pass.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/api/time.h"
#include "engine/core/world/world.h"
#include "tests/engine/anim/anim_test_support.h"
#include "tests/harness/test_world.h"

namespace engine {
namespace {

using anim_test::Clip;
using anim_test::Door;
using anim_test::EventLog;
using anim_test::FakeGraphic;

// An eighth of a second is exact in binary, so frame times add up without rounding: 2 frames are
// exactly 0.25 and 8 exactly 1.0, which lets tests land right on an event.
constexpr float kFrame = 0.125f;

class AnimatorClipTest : public ::testing::Test {
 protected:
  AnimatorClipTest() {
    tw.SetFrameTime(kFrame);
    go = GameObject::Create("pile");
    events = go->AddComponent<EventLog>();
  }
  // One state playing `clip`, with a float parameter "speed" as its speed multiplier.
  Animator* Play(AnimationClipPtr clip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("speed", 1);
    // The parameter starts at 1, so the clip runs at its own rate until a test changes it.
    c->AddState("S", std::move(clip)).speedParameter = "speed";
    return go->AddComponent<Animator>(c);
  }

  testing::TestWorld tw;
  GameObject* go;
  EventLog* events;
};

// A looping 1 s clip with events at 0, 0.25, 0.5 and 0.75.
AnimationClipPtr Marked() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "marked";
  clip->length = 1.0f;
  clip->loop = true;
  // Added out of time order on purpose: the marks come back sorted only if events fire by time and
  // not by insertion.
  clip->AddEvent(0.5f, "Mark", 50).AddEvent(0.25f, "Mark", 25).AddEvent(0.75f, "Mark", 75).AddEvent(0.0f, "Mark", 0);
  return clip;
}

TEST_F(AnimatorClipTest, EventsFireOncePerPassInTimeOrder) {
  Play(Marked());
  tw.Step(2);
  EXPECT_EQ(events->marks, (std::vector<int>{0, 25}));  // the start counts on the first update
  tw.Step(6);
  EXPECT_EQ(events->marks, (std::vector<int>{0, 25, 50, 75, 0}));  // 1.0 is the next loop's start
}

TEST_F(AnimatorClipTest, ALargeStepFiresEveryEventPassedAcrossLoops) {
  Play(Marked());
  tw.Step(1);  // 0.125
  // Drops the mark at 0, which the first frame already fired.
  events->marks.clear();
  // The frame's delta is capped at this maximum, so it has to be raised above 2.25 before the long
  // step.
  Time::SetMaximumDeltaTime(10.0f);
  tw.SetFrameTime(2.25f);  // to 2.375 in one frame
  tw.Step();
  // Everything after 0.125 up to and including 2.375: three events left in the first loop, four in
  // the second, then 0 and 25 of the third.
  EXPECT_EQ(events->marks, (std::vector<int>{25, 50, 75, 0, 25, 50, 75, 0, 25}));
}

TEST_F(AnimatorClipTest, NoEventFiresTwiceWhileTheClipIsPaused) {
  // The pattern of a pile that plays one step per tap: the event at the step's end stops it.
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "step";
  clip->length = 1.0f;
  clip->loop = true;
  clip->AddEvent(0.5f, "Ping");
  Animator* animator = Play(clip);
  struct Stopper : Behaviour {
    Animator* animator = nullptr;
    // Runs during the event itself, so the clip's time stays exactly on the event for the frames
    // that follow.
    void Ping() { animator->SetFloat("speed", 0); }
    const NamedOperations* Operations() const override {
      static const NamedOperations ops = NamedOperations::Of<Stopper>({{"Ping", &Stopper::Ping}});
      return &ops;
    }
  };
  // The pointer is set before the first step, since Ping uses it. EventLog has a Ping too, and one
  // event reaches both components.
  go->AddComponent<Stopper>()->animator = animator;
  // Four frames reach 0.5 and fire the event; the other six pass at speed 0 without firing it
  // again.
  tw.Step(10);
  EXPECT_EQ(events->pings, 1);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
  animator->SetFloat("speed", 1);
  tw.Step(7);  // 1.375
  EXPECT_EQ(events->pings, 1);
  tw.Step(1);  // 1.5: the next pass
  EXPECT_EQ(events->pings, 2);
}

TEST_F(AnimatorClipTest, ANonLoopingClipFiresItsEventsOnce) {
  auto clip = Clip("once", 0.5f, false);
  // Clip hands out a pointer to const, but the clip was created non-const, so casting that away to
  // add an event is allowed. The event sits right on the clip's end, and the 2.5 s stepped below
  // go well past it.
  std::const_pointer_cast<AnimationClip>(clip)->AddEvent(0.5f, "Mark", 1);
  Play(clip);
  tw.Step(20);
  EXPECT_EQ(events->marks, (std::vector<int>{1}));
}

TEST_F(AnimatorClipTest, AnEventWithoutAReceiverWarns) {
  auto clip = Clip("lonely", 1.0f, false);
  // The first frame reaches 0.125 and so passes 0.1; no component on the object has an operation
  // of this name.
  std::const_pointer_cast<AnimationClip>(clip)->AddEvent(0.1f, "Nobody");
  Play(clip);
  tw.Step();
  EXPECT_TRUE(tw.log().Contains("'Nobody'", LogLevel::Warning));
}

TEST_F(AnimatorClipTest, AZeroLengthClipPlaysAndEndsAtOnce) {
  // Looping and zero length together: the event must still fire once, and the exit time of 1.0
  // must be met in the same frame.
  auto flash = Clip("flash", 0.0f, true);
  std::const_pointer_cast<AnimationClip>(flash)->AddEvent(0.0f, "Mark", 7);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Flash", flash);
  c->AddState("After", Clip("after", 1.0f, true));
  c->AddTransition("Flash", "After").ExitTime(1.0f);
  Animator* animator = go->AddComponent<Animator>(c);
  tw.Step();
  EXPECT_EQ(events->marks, (std::vector<int>{7}));
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "After");
  tw.Step(3);
  EXPECT_EQ(events->marks, (std::vector<int>{7}));
}

TEST_F(AnimatorClipTest, CurvesKeyTransformActiveColourSpriteAndNamedFloatsOfAChild) {
  // Curve paths are relative to the animator's object, so "body/arm" needs this exact parent
  // chain.
  GameObject* arm = GameObject::Create("arm", GameObject::Create("body", go->transform())->transform());
  auto* graphic = arm->AddComponent<FakeGraphic>();
  auto* door = arm->AddComponent<Door>();
  GameObject* flag = GameObject::Create("flag", go->transform());
  auto spriteA = std::make_shared<Sprite>();
  auto spriteB = std::make_shared<Sprite>();
  // Only alpha is keyed below, so the red must come through unchanged.
  graphic->color = Color(1, 0, 0, 1);

  auto clip = std::make_shared<AnimationClip>();
  clip->name = "wave";
  clip->length = 1.0f;
  // The last curve names a child that does not exist; the others must be applied regardless.
  clip->AddCurve("body/arm", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 10))
      .AddCurve("body/arm", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, 1, 90))
      .AddCurve("body/arm", AnimatedProperty::LocalScaleY, AnimationCurve::Constant(2))
      .AddCurve("body/arm", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0))
      .AddFloatCurve("body/arm", "openness", AnimationCurve::Linear(0, 0, 1, 4))
      .AddSpriteCurve("body/arm", {{0, spriteA}, {0.5f, spriteB}})
      .AddCurve("flag", AnimatedProperty::Active, AnimationCurve::Steps({{0, 1}, {0.5f, 0}}))
      .AddCurve("missing/child", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(3));
  Play(clip);

  tw.Step(2);  // 0.25
  Transform* t = arm->transform();
  EXPECT_FLOAT_EQ(t->localPosition().x, 2.5f);
  EXPECT_EQ(graphic->sprite, spriteA);
  EXPECT_TRUE(flag->activeSelf());

  // Halfway through the 1 s clip. A stepped key takes effect exactly at its time, so the sprite
  // and the flag have already changed.
  tw.Step(2);  // 0.5
  EXPECT_EQ(t->localPosition(), Vector3(5, 0, 0));
  EXPECT_NEAR(t->localEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_EQ(t->localScale(), Vector3(1, 2, 1));
  EXPECT_EQ(graphic->color, Color(1, 0, 0, 0.5f));  // alpha only
  EXPECT_FLOAT_EQ(door->openness, 2.0f);
  EXPECT_EQ(graphic->sprite, spriteB);
  EXPECT_FALSE(flag->activeSelf());

  tw.Step(8);  // past the end of a clip that does not loop: holds its last values
  EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));
  EXPECT_FLOAT_EQ(door->openness, 4.0f);
}

TEST_F(AnimatorClipTest, CurvesEvaluateLinearAndSteppedKeys) {
  struct Row {
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Linear curves interpolate between neighbouring keys (1.5 lies midway between 10 and 0, giving
  // 5) and hold the end keys outside their range. Stepped curves keep a key's value until the next
  // key's time is reached. No keys gives 0, and a time that is not a number gives the first key.
  const Row rows[] = {
      {AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
      {AnimationCurve::Linear(0, 0, 2, 10), -1, 0},
      {AnimationCurve::Linear(0, 0, 2, 10), 3, 10},
      {AnimationCurve{{{0, 0}, {1, 10}, {2, 0}}}, 1.5f, 5},
      {AnimationCurve::Steps({{0, 1}, {1, 2}, {2, 3}}), 1.99f, 2},
      {AnimationCurve::Steps({{0, 1}, {1, 2}, {2, 3}}), 2, 3},
      {AnimationCurve{}, 1, 0},
      {AnimationCurve{{{0, 4}, {1, 10}, {2, 0}}}, std::numeric_limits<float>::quiet_NaN(), 4},
  };
  for (const auto& row : rows) EXPECT_FLOAT_EQ(row.curve.Evaluate(row.time), row.expected) << row.time;
}

TEST_F(AnimatorClipTest, DestroyingTheObjectFromAnEventStopsTheUpdate) {
  struct Destroyer : Behaviour {
    void Ping() { Object::DestroyImmediate(gameObject()); }
    const NamedOperations* Operations() const override {
      static const NamedOperations ops = NamedOperations::Of<Destroyer>({{"Ping", &Destroyer::Ping}});
      return &ops;
    }
  };
  auto clip = Clip("boom", 1.0f, true);
  std::const_pointer_cast<AnimationClip>(clip)->AddEvent(0.1f, "Ping").AddEvent(0.2f, "Mark", 1);
  go->AddComponent<Destroyer>();
  Play(clip);
  // One frame now covers both events, so the second is still due when the first has destroyed the
  // object.
  tw.SetFrameTime(0.5f);
  tw.Step(3);
  // The object and its EventLog are gone, so go and events must not be read; getting here is the
  // result.
  SUCCEED();
}

// A system made from inside the animators' pass inserts a hook ahead of theirs; the pass must
// still run once in that frame.
TEST_F(AnimatorClipTest, ASystemMadeByAnEventDoesNotRunTheAnimatorsTwice) {
  struct LateSystem : WorldSystem {
    // One less than the animators' order puts this hook ahead of theirs in the same slot.
    explicit LateSystem(World& world) { world.AddHook(FrameSlot::AfterUpdate, frame_order::kAnimators.order - 1, [] {}); }
  };
  struct Maker : Behaviour {
    void Ping() { World::current()->System<LateSystem>(); }
    const NamedOperations* Operations() const override {
      static const NamedOperations ops = NamedOperations::Of<Maker>({{"Ping", &Maker::Ping}});
      return &ops;
    }
  };
  auto clip = Clip("maker", 1.0f, true);
  std::const_pointer_cast<AnimationClip>(clip)->AddEvent(0.0625f, "Ping");
  go->AddComponent<Maker>();
  Animator* animator = Play(clip);
  tw.Step();
  // One frame's worth; a second run of the pass would give 0.25.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.125f);
}

// Activation keyed by a clip runs OnEnable, which may give the animator another controller: the
// old clip's remaining curves are then not written, whether or not anything else still holds it.
TEST_F(AnimatorClipTest, AControllerSwappedByAnActivatedObjectStopsTheOldPose) {
  struct Swapper : Behaviour {
    void OnEnable() override {
      auto other = std::make_shared<AnimatorController>();
      other->AddState("Other");
      GetComponentInParent<Animator>()->SetController(other);
    }
  };
  for (const bool clipHeldElsewhere : {true, false}) {
    SCOPED_TRACE(clipHeldElsewhere);
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", root->transform());
    GameObject* second = GameObject::Create("second", root->transform());
    // Deactivated before Swapper is added, so OnEnable waits until the clip activates the object.
    first->SetActive(false);
    second->SetActive(false);
    first->AddComponent<Swapper>();
    auto clip = Clip("show", 1.0f, false);
    std::const_pointer_cast<AnimationClip>(clip)
        ->AddCurve("first", AnimatedProperty::Active, AnimationCurve::Constant(1))
        .AddCurve("second", AnimatedProperty::Active, AnimationCurve::Constant(1));
    auto controller = std::make_shared<AnimatorController>();
    // In the second round nothing is held here and the clip is moved into the controller, so
    // swapping controllers can release it while its curves are being written.
    const AnimationClipPtr held = clipHeldElsewhere ? clip : nullptr;
    controller->AddState("Show", std::move(clip));
    Animator* animator = root->AddComponent<Animator>(std::move(controller));

    tw.Step();
    EXPECT_TRUE(first->activeSelf());
    // The curve for "second" comes after the one that triggered the swap, so it is dropped.
    EXPECT_FALSE(second->activeSelf());
    tw.Step();
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Other");
  }
}

}  // namespace
}  // namespace engine
