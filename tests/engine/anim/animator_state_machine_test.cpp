/*
 * Checks how an animator picks its state: transitions on parameters, triggers and exit times,
 * direct Play calls, and what is reset or kept when the controller is rebound, removed or
 * disabled. Most tests drive the shared Locomotion controller by setting a parameter, stepping
 * frames and reading the state's name; those that need exact timing or behaviours swap in a small
 * controller of their own. Parameter changes show at once, but the state moves on only when a
 * frame is stepped, so the order of set, step and check matters throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/anim/animator.h"
#include "tests/engine/anim/anim_test_support.h"
#include "tests/harness/test_world.h"

namespace engine {
namespace {

using anim_test::Clip;

// Exact in binary, so normalized times can be compared with exit times on the very frame they are
// reached: a 1 s clip takes 8 frames, the 0.5 s jump 4.
constexpr float kFrame = 0.125f;

// Idle <-> Walk on "Move"; Walk <-> Run on "Speed"; any state -> Jump on the "Jump" trigger
// (not from Jump itself); Jump -> Idle at its end; Walk -> Hurt on the "Hit" trigger; any state
// -> Special when "Mode" equals 2.
std::shared_ptr<AnimatorController> Locomotion() {
  auto c = std::make_shared<AnimatorController>("locomotion");
  c->AddBool("Move").AddFloat("Speed").AddInt("Mode").AddTrigger("Jump").AddTrigger("Hit");
  // The first state added is the one the animator starts in.
  c->AddState("Idle", Clip("idle", 1.0f, true));
  c->AddState("Walk", Clip("walk", 1.0f, true));
  c->AddState("Run", Clip("run", 1.0f, true));
  c->AddState("Jump", Clip("jump", 0.5f, false));
  c->AddState("Hurt", Clip("hurt", 1.0f, false));
  c->AddState("Special");
  c->AddTransition("Idle", "Walk").If("Move");
  c->AddTransition("Walk", "Idle").IfNot("Move");
  // Greater and Less are both strict, so at exactly 5 neither fires and the current state stays.
  c->AddTransition("Walk", "Run").Greater("Speed", 5);
  c->AddTransition("Run", "Walk").Less("Speed", 5);
  c->AddTransition("Run", "Idle").IfNot("Move");
  c->AddTransition("Walk", "Hurt").If("Hit");
  c->AddTransition("Hurt", "Idle").ExitTime(1.0f);
  c->AddTransition("Jump", "Idle").ExitTime(1.0f);
  c->AddAnyStateTransition("Jump").If("Jump").canTransitionToSelf = false;
  // Unlike a trigger, an int is not consumed: Mode stays 2, and without this the state would be
  // entered again while it does.
  c->AddAnyStateTransition("Special").Equals("Mode", 2).canTransitionToSelf = false;
  c->AddTransition("Special", "Idle").NotEqual("Mode", 2);
  return c;
}

class AnimatorStateMachineTest : public ::testing::Test {
 protected:
  AnimatorStateMachineTest() {
    tw.SetFrameTime(kFrame);
    go = GameObject::Create("hero");
    animator = go->AddComponent<Animator>(Locomotion());
  }
  // The current state's name, or an empty string when no controller is set.
  std::string State() const { return animator->GetCurrentStateInfo().name; }

  testing::TestWorld tw;
  GameObject* go;
  Animator* animator;
};

TEST_F(AnimatorStateMachineTest, ParameterChangesSelectStates) {
  struct Row {
    const char* what;
    std::function<void(Animator&)> change;
    int frames;
    const char* expected;
  };
  // The rows run on one animator and build on each other: Move and Speed keep their values, so the
  // row after the jump goes from Idle back to Walk without any change. The order cannot be
  // shuffled.
  const Row rows[] = {
      {"starts in the default state", [](Animator&) {}, 1, "Idle"},
      {"bool on", [](Animator& a) { a.SetBool("Move", true); }, 1, "Walk"},
      {"float above the threshold", [](Animator& a) { a.SetFloat("Speed", 6); }, 1, "Run"},
      {"float exactly at it is not above", [](Animator& a) { a.SetFloat("Speed", 5); }, 1, "Run"},
      {"float below", [](Animator& a) { a.SetFloat("Speed", 4.5f); }, 1, "Walk"},
      {"trigger from any state", [](Animator& a) { a.SetTrigger("Jump"); }, 1, "Jump"},
      {"jump ends after its clip", [](Animator&) {}, 4, "Idle"},
      {"bool still on", [](Animator&) {}, 1, "Walk"},
      {"int equal to the threshold", [](Animator& a) { a.SetInteger("Mode", 2); }, 1, "Special"},
      {"int changed", [](Animator& a) { a.SetInteger("Mode", 3); }, 1, "Idle"},
      {"bool off", [](Animator& a) { a.SetBool("Move", false); }, 3, "Idle"},
  };
  for (const auto& row : rows) {
    row.change(*animator);
    tw.Step(row.frames);
    EXPECT_EQ(State(), row.expected) << row.what;
  }
}

// Set by the hash of its name, a bool is the one set by its name.
TEST_F(AnimatorStateMachineTest, ABoolSetByItsNamesHashIsTheOneNamed) {
  // Checked at compile time, so the hash has to stay constexpr and give the same value for a
  // literal and a string_view.
  static_assert(Animator::StringToHash("Move") == Animator::StringToHash(std::string_view("Move")));
  tw.Step();
  animator->SetBool(Animator::StringToHash("Move"), true);
  EXPECT_TRUE(animator->GetBool("Move"));
  tw.Step();
  EXPECT_EQ(State(), "Walk");
  animator->SetBool(Animator::StringToHash("Move"), false);
  EXPECT_FALSE(animator->GetBool("Move"));
  // A hash that matched no parameter would have logged a warning.
  EXPECT_EQ(tw.log().Count(LogLevel::Warning), 0);
}

TEST_F(AnimatorStateMachineTest, TriggerWaitsForATransitionThatUsesItAndIsConsumedOnce) {
  tw.Step();
  animator->SetTrigger("Hit");  // only Walk reacts to it
  tw.Step(2);
  EXPECT_EQ(State(), "Idle");
  // GetBool reads a trigger as well: it stays set while no transition uses it.
  EXPECT_TRUE(animator->GetBool("Hit"));
  animator->SetBool("Move", true);
  // One step takes one transition here: Idle to Walk now, and the waiting trigger moves on to Hurt
  // in the next.
  tw.Step();
  EXPECT_EQ(State(), "Walk");
  tw.Step();
  EXPECT_EQ(State(), "Hurt");
  EXPECT_FALSE(animator->GetBool("Hit"));
  // Eight frames finish the 1 s Hurt clip and return to Idle; the ninth goes to Walk, as Move is
  // still on.
  tw.Step(9);  // Hurt ends, back through Idle to Walk, and the trigger does not fire again
  EXPECT_EQ(State(), "Walk");

  animator->SetTrigger("Hit");
  // Withdrawn before any update has seen it, so Walk does not react.
  animator->ResetTrigger("Hit");
  tw.Step(2);
  EXPECT_EQ(State(), "Walk");
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionToSelfOnlyWhenAllowed) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Again").AddTrigger("Other");
  c->AddState("Loop", Clip("loop", 1.0f, true));
  c->AddAnyStateTransition("Loop").If("Again");  // may restart itself
  c->AddAnyStateTransition("Loop").If("Other").canTransitionToSelf = false;
  animator->SetController(c);
  // Four frames of 0.125 in a 1 s clip give 0.5.
  tw.Step(4);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
  animator->SetTrigger("Other");
  tw.Step();
  // The time simply ran on by one frame, which shows the state was not entered again.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.625f);
  EXPECT_TRUE(animator->GetBool("Other"));  // not consumed: nothing fired
  animator->SetTrigger("Again");
  tw.Step();
  // A state entered by a transition stands at 0 at the end of that frame; its time starts with the
  // next one.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);  // entered again
  EXPECT_FALSE(animator->GetBool("Again"));
}

TEST_F(AnimatorStateMachineTest, ExitTimeBelowOneIsMetOncePerLoop) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Go");
  c->AddState("A", Clip("a", 1.0f, true));
  c->AddState("B", Clip("b", 1.0f, true));
  // Both the crossing of 0.75 and Go are needed in the same frame. On a looping clip the crossing
  // comes round at 0.75, 1.75 and so on, so a Go set at 0.875 waits almost a whole loop.
  c->AddTransition("A", "B").ExitTime(0.75f).If("Go");
  animator->SetController(c);
  tw.Step(7);  // normalized 0.875: the exit time passed with Go off
  animator->SetBool("Go", true);
  tw.Step(6);  // 1.625: waits for the next crossing
  EXPECT_EQ(State(), "A");
  tw.Step();  // 1.75
  EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorStateMachineTest, ExitTimeOfOneOrMoreHoldsFromThenOn) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Go");
  c->AddState("Once", Clip("once", 0.5f, false));
  c->AddState("Next");
  c->AddState("Free");
  c->AddTransition("Once", "Next").ExitTime(1.0f).If("Go");
  c->AddTransition("Next", "Free").ExitTime(2.0f);
  animator->SetController(c);
  // 1.25 s in a 0.5 s clip is a normalized time of 2.5. An exit time of 1 stays met from the end
  // on, so turning Go on below is enough to leave in the next frame.
  tw.Step(10);
  EXPECT_EQ(State(), "Once");
  EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 1.0f);  // keeps counting past the end
  animator->SetBool("Go", true);
  tw.Step();
  EXPECT_EQ(State(), "Next");
  // 15 frames make 1.875 of the one second length, just short of the exit time of 2; the 16th
  // reaches it.
  tw.Step(15);  // a state without a clip lasts one second
  EXPECT_EQ(State(), "Next");
  tw.Step();
  EXPECT_EQ(State(), "Free");
}

TEST_F(AnimatorStateMachineTest, PlayEntersAStateAtTheNextUpdate) {
  tw.Step();
  animator->Play("Hurt", 0.5f);
  EXPECT_EQ(State(), "Idle");
  tw.Step();
  EXPECT_EQ(State(), "Hurt");
  // The start at 0.5 plus one frame: a state entered through Play also advances in the frame that
  // enters it.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.625f);
  // The name may carry the layer in front, but must match in full; a mere prefix is refused.
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Base Layer.Hurt"));
  EXPECT_FALSE(animator->GetCurrentStateInfo().IsName("Base Layer.Hur"));
  EXPECT_EQ(animator->GetCurrentStateInfo().shortNameHash, Animator::StringToHash("Hurt"));
}

TEST_F(AnimatorStateMachineTest, MissingOrMistypedNamesWarnAndChangeNothing) {
  // A call that must fail, and a piece of the warning it has to log.
  struct Row {
    std::function<void(Animator&)> call;
    const char* logged;
  };
  const Row rows[] = {
      {[](Animator& a) { a.SetBool("Nope", true); }, "'Nope' does not exist"},
      {[](Animator& a) { a.SetTrigger("Ghost"); }, "'Ghost' does not exist"},
      {[](Animator& a) { (void)a.GetFloat("Missing"); }, "'Missing' does not exist"},
      {[](Animator& a) { a.SetFloat("Move", 1); }, "'Move' is a bool"},
      {[](Animator& a) { a.SetBool("Speed", true); }, "'Speed' is a float"},
      {[](Animator& a) { a.Play("Flying"); }, "state 'Flying' could not be found"},
      {[](Animator& a) { a.SetBool(Animator::StringToHash("Nope"), true); }, "does not exist"},
      {[](Animator& a) { a.SetBool(Animator::StringToHash("Speed"), true); }, "'Speed' is a float"},
  };
  tw.Step();
  for (const auto& row : rows) {
    row.call(*animator);
    EXPECT_TRUE(tw.log().Contains(row.logged, LogLevel::Warning)) << row.logged;
  }
  // Frames for a wrongly accepted change to take effect; state and parameters must still be the
  // defaults.
  tw.Step(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator->GetBool("Move"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorStateMachineTest, BindingResetsStateAndParameters) {
  tw.Step();
  animator->SetBool("Move", true);
  animator->SetFloat("Speed", 9);
  tw.Step(2);
  ASSERT_EQ(State(), "Run");

  // Parameters go back to their defaults at once, before the next update.
  animator->Rebind();
  EXPECT_FALSE(animator->GetBool("Move"));
  tw.Step();
  EXPECT_EQ(State(), "Idle");

  // The reset the game does: clear the controller while disabled, put it back, enable.
  animator->SetBool("Move", true);
  tw.Step(2);
  // Holds a reference, so the controller outlives being cleared from the animator and can be set
  // again.
  AnimatorControllerPtr controller = animator->runtimeAnimatorController();
  animator->SetController(nullptr);
  animator->SetEnabled(false);
  animator->SetController(controller);
  animator->SetEnabled(true);
  EXPECT_FALSE(animator->GetBool("Move"));
  tw.Step();
  EXPECT_EQ(State(), "Idle");

  animator->SetController(nullptr);
  EXPECT_EQ(State(), "");
  animator->SetBool("Move", true);
  animator->SetBool("Move", true);
  // The second call does not repeat the warning. The count covers the whole test, so the rebinding
  // above must not have logged any either.
  EXPECT_EQ(tw.log().Count(LogLevel::Warning), 1);  // "no controller", once
}

TEST_F(AnimatorStateMachineTest, DisablingResetsUnlessAskedToKeepTheState) {
  tw.Step();
  animator->SetBool("Move", true);
  tw.Step();
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  tw.Step();
  // Move was reset along with the state; had it stayed on, this step would have led to Walk.
  EXPECT_EQ(State(), "Idle");

  animator->SetKeepStateOnDisable(true);
  animator->SetBool("Move", true);
  tw.Step();
  go->SetActive(false);
  // Frames pass while the object is inactive. With the state kept, both Move and Walk are there on
  // return, before another step.
  tw.Step(3);
  go->SetActive(true);
  EXPECT_TRUE(animator->GetBool("Move"));
  EXPECT_EQ(State(), "Walk");
}

// Records entering and leaving by state name and counts updates, so a test can tell a fresh
// instance from a used one.
class CountingBehaviour : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& info) override { log.push_back("enter " + info.name); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
  void OnStateExit(Animator&, const AnimatorStateInfo& info) override { log.push_back("exit " + info.name); }
  std::vector<std::string> log;
  int updates = 0;
};

TEST_F(AnimatorStateMachineTest, StateBehavioursSeeEnterUpdateExitAndBelongToOneAnimator) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Go");
  c->AddState("A", Clip("a", 1.0f, true)).AddBehaviour<CountingBehaviour>();
  c->AddState("B", Clip("b", 1.0f, true));
  c->AddTransition("A", "B").If("Go");
  animator->SetController(c);
  // Shares the controller with the first animator, yet must get a behaviour of its own and never
  // sees Go.
  Animator* other = GameObject::Create("other")->AddComponent<Animator>(c);

  tw.Step(3);
  animator->SetTrigger("Go");
  tw.Step(2);
  auto* mine = animator->GetBehaviour<CountingBehaviour>();
  auto* theirs = other->GetBehaviour<CountingBehaviour>();
  ASSERT_TRUE(mine && theirs);
  EXPECT_NE(mine, theirs);
  // B has no such behaviour, so entering it leaves no trace in the log.
  EXPECT_EQ(mine->log, (std::vector<std::string>{"enter A", "exit A"}));
  // Three frames in A plus the frame in which Go fires, which still updates the state being left;
  // the fifth frame belongs to B. The other animator stays in A for all five.
  EXPECT_EQ(mine->updates, 4);
  EXPECT_EQ(theirs->updates, 5);
}

// A rebind reuses the behaviour table's storage; the behaviours in it are new ones all the same.
TEST_F(AnimatorStateMachineTest, ARebindMakesFreshStateBehaviours) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("A", Clip("a", 1.0f, true)).AddBehaviour<CountingBehaviour>();
  c->AddState("B", Clip("b", 1.0f, true));
  animator->SetController(c);
  tw.Step(2);
  ASSERT_TRUE(animator->GetBehaviour<CountingBehaviour>());
  // Makes sure the old behaviour has been used, as otherwise a count of 0 after the rebind would
  // prove nothing.
  ASSERT_GT(animator->GetBehaviour<CountingBehaviour>()->updates, 0);

  animator->Rebind();
  auto* fresh = animator->GetBehaviour<CountingBehaviour>();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->updates, 0);
  // The state is entered only at the next update, so nothing is logged yet.
  EXPECT_TRUE(fresh->log.empty());
  tw.Step(1);
  EXPECT_EQ(fresh->log, (std::vector<std::string>{"enter A"}));

  auto plain = std::make_shared<AnimatorController>();
  plain->AddState("P", Clip("p", 1.0f, true));
  animator->SetController(plain);
  // A controller without behaviours must not expose those of the one before it.
  EXPECT_FALSE(animator->GetBehaviour<CountingBehaviour>());
  animator->SetController(c);
  ASSERT_TRUE(animator->GetBehaviour<CountingBehaviour>());
  EXPECT_EQ(animator->GetBehaviour<CountingBehaviour>()->updates, 0);
}

// A behaviour that cannot be assigned over is made anew at each binding.
class FixedBehaviour : public StateMachineBehaviour {
 public:
  explicit FixedBehaviour(int tag) : tag(tag) {}
  void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
  // The const member deletes the assignment operators, which is what keeps this type from being
  // assigned over; it must stay const.
  const int tag;
  int updates = 0;
};

// Unbinding keeps the table and its behaviours for the next binding (a vehicle reset sets no
// controller, then its own again); the behaviours it gives are fresh all the same.
TEST_F(AnimatorStateMachineTest, AnUnbindThenRebindGivesFreshBehaviours) {
  auto c = std::make_shared<AnimatorController>();
  // One behaviour of each kind on the same state: one that can be assigned over and one that
  // cannot. The 7 is passed on to the constructor.
  c->AddState("A", Clip("a", 1.0f, true)).AddBehaviour<CountingBehaviour>().AddBehaviour<FixedBehaviour>(7);
  animator->SetController(c);
  tw.Step(2);
  ASSERT_GT(animator->GetBehaviour<CountingBehaviour>()->updates, 0);
  ASSERT_GT(animator->GetBehaviour<FixedBehaviour>()->updates, 0);
  // The second round starts from behaviours made by the first rebinding and stepped once, so reuse
  // is tested more than once.
  for (int round = 0; round < 2; ++round) {
    animator->SetController(nullptr);
    // Whatever is kept for later, a lookup while no controller is set finds nothing.
    EXPECT_FALSE(animator->GetBehaviour<CountingBehaviour>());
    animator->SetController(c);
    auto* counting = animator->GetBehaviour<CountingBehaviour>();
    auto* fixed = animator->GetBehaviour<FixedBehaviour>();
    ASSERT_TRUE(counting && fixed);
    EXPECT_EQ(counting->updates, 0);
    EXPECT_TRUE(counting->log.empty());
    EXPECT_EQ(fixed->updates, 0);
    EXPECT_EQ(fixed->tag, 7);
    tw.Step(1);
    EXPECT_EQ(counting->log, (std::vector<std::string>{"enter A"}));
    EXPECT_EQ(fixed->updates, counting->updates);
  }
}

TEST_F(AnimatorStateMachineTest, SpeedsMultiply) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("speed", 1);
  // The 2.0 is the state's own speed; the animator's speed and the parameter multiply it.
  c->AddState("A", Clip("a", 1.0f, true), 2.0f).speedParameter = "speed";
  animator->SetController(c);
  animator->SetSpeed(0.5f);
  animator->SetFloat("speed", 3.0f);
  tw.Step(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);  // 2 x 0.125 x 0.5 x 2 x 3
  animator->SetFloat("speed", 0);
  tw.Step(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);
  // A speed that is not a number (a 0 / 0 upstream, say) holds the state like 0 does.
  animator->SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  tw.Step(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);
  animator->SetFloat("speed", 1);
  tw.Step();
  // One frame at 0.5 x 2 x 1 adds 0.125, so the stored time was not spoilt by the NaN.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.875f);
}

}  // namespace
}  // namespace engine
