#include <gtest/gtest.h>

#include "tests/game/levels/screens/level_screens_test.h"

namespace game {
namespace {

using namespace fixtures;

class TutorialTest : public LevelScreensTest {
 public:
  // The index of the one step showing; -1 for none, -2 for several.
  int StepShown() const {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(s.tutorial->steps.size()); ++i) {
      if (!s.tutorial->steps[i]->activeSelf()) continue;
      shown = shown == -1 ? i : -2;
    }
    return shown;
  }
  void TapScreen() {
    tw.input().Tap(NextFrame(), {100, 100});
    tw.Step(2);
  }
  // A fresh controller, as the next level's delivery scene brings, with `steps` steps.
  GPTutController* NextLevelsTutorial(int steps) {
    GameObject* go = GameObject::Create("Tutorial");
    auto* tutorial = go->AddComponent<GPTutController>();
    tutorial->tut = kTutorialKey;
    for (int i = 0; i < steps; ++i) tutorial->steps.emplace_back(GameObject::Create("Step"));
    tw.Step();
    return tutorial;
  }
};

TEST_F(TutorialTest, EachTapShowsTheNextStepAndTheLastStoresTheDoneFlagAndSendsTheEventOnce) {
  EXPECT_EQ(StepShown(), 0);
  TapScreen();
  EXPECT_EQ(StepShown(), 1);  // one step a tap: the step shown does not take the same tap
  TapScreen();
  EXPECT_EQ(StepShown(), 2);
  EXPECT_EQ(Prefs::GetInt(kTutorialKey), 0);
  TapScreen();
  EXPECT_EQ(StepShown(), -1);
  EXPECT_FALSE(s.tutorial->gameObject()->activeSelf());
  EXPECT_EQ(s.log->tutorialsCompleted, 1);
  tw.SimulateKill();
  EXPECT_EQ(Prefs::GetInt(kTutorialKey), 1);  // saved

  GPTutController* later = NextLevelsTutorial(3);
  EXPECT_FALSE(later->gameObject()->activeSelf());
  EXPECT_EQ(later->curStep, -1);
  EXPECT_EQ(s.log->tutorialsCompleted, 1);  // not again at every later level
}

TEST_F(TutorialTest, HoldingTheFingerDownAdvancesOnlyOnItsPress) {
  tw.input().Hold(NextFrame(), {100, 100}, 30);
  tw.Step(40);
  EXPECT_EQ(StepShown(), 1);
}

TEST_F(TutorialTest, LeavingMidWayStartsOverOnTheNextLevel) {
  TapScreen();
  Object::Destroy(s.tutorial->gameObject());
  tw.Step();
  GPTutController* later = NextLevelsTutorial(3);
  EXPECT_TRUE(later->gameObject()->activeSelf());
  EXPECT_EQ(later->curStep, 0);
  EXPECT_EQ(s.log->tutorialsCompleted, 0);
}

TEST_F(TutorialTest, AControllerWithoutStepsFinishesAtItsStart) {
  Object::Destroy(s.tutorial->gameObject());
  GPTutController* empty = NextLevelsTutorial(0);
  EXPECT_FALSE(empty->gameObject()->activeSelf());
  EXPECT_EQ(Prefs::GetInt(kTutorialKey), 1);
  EXPECT_EQ(s.log->tutorialsCompleted, 1);
}

}  // namespace
}  // namespace game
