/*
 * Drives the pause panel over a spawned run and checks what it does to the time scale, the drive
 * flag and the run hold. Each test starts from a vehicle that can already be driven. Some go
 * through the HUD and panel buttons by taps, others call the panel directly to open it where a tap
 * would not reach it or is not the point.
 */
#include <gtest/gtest.h>

#include "tests/game/levels/screens/level_screens_test.h"

namespace game {
namespace {

using namespace fixtures;

class PauseUITest : public LevelScreensTest {
 public:
  void SetUp() override {
    LevelScreensTest::SetUp();
    SpawnRun();
    tw.Step();
    ASSERT_TRUE(s.run.input->canMove);
  }
  bool PanelShown() const { return s.pause->gameObject()->activeSelf(); }
};

TEST_F(PauseUITest, TheHudButtonPausesTimeAndDrivingAndResumeBringsThemBack) {
  Tap(s.hud.pauseButton);
  EXPECT_TRUE(PanelShown());
  // Frames still run at scale 0, which is what lets the tap on resume below get through.
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(s.run.input->canMove);
  EXPECT_TRUE(s.run.input->_IsRunHeld());
  Tap(s.resume);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(s.run.input->canMove);
  EXPECT_FALSE(s.run.input->_IsRunHeld());
}

// Closing the panel under another screen that holds the run, or during a crash, leaves driving
// off: the other screen or the crash's return opens it again.
TEST_F(PauseUITest, ClosingThePanelReopensDrivingOnlyWhenNothingElseStopsTheRun) {
  struct Case {
    const char* what;
    std::function<void(PauseUITest&)> under;
    bool canMove;
  };
  const Case cases[] = {
      {"nothing", [](PauseUITest&) {}, true},
      {"the fail popup", [](PauseUITest& t) {
         // The count alone opens nothing; the popup comes up on the frame stepped next.
         t.s.run.controller->crashCount = 5;
         t.tw.Step();
       }, false},
      {"the win screen", [](PauseUITest& t) { t.s.run.ui->_ActiveEndGameUI(true); }, false},
      {"a crash", [](PauseUITest& t) { t.s.run.input->crashDir = 1; }, false},
  };
  // The cases share one fixture, so each has to hand on a run that can be driven.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.under(*this);
    s.pausePanel->Active();
    s.pausePanel->Deative();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(s.run.input->canMove, c.canMove);
    // Clean up for the next case.
    s.run.ui->_ActiveEndGameUI(false);
    if (s.failed->IsOpen()) s.failed->_ContinueDone();
    s.run.input->crashDir = 0;
    s.run.input->canMove = true;
  }
}

TEST_F(PauseUITest, TheWinScreenCoversThePauseButton) {
  s.run.ui->_ActiveEndGameUI(true);
  tw.Step();
  Tap(s.hud.pauseButton);
  EXPECT_FALSE(PanelShown());
}

TEST_F(PauseUITest, RestartReloadsTheLevelAtTimeScaleOne) {
  s.pausePanel->Active();
  Tap(s.restart);
  EXPECT_TRUE(s.flow->isloading);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(s.run.record->level, 1);
}

TEST_F(PauseUITest, LeavingForTheMenuWhilePausedLeavesTimeScaleOne) {
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
  const Ref<PauseUI> pause = s.pause;
  s.pausePanel->Active();
  Tap(s.mainMenu);
  // The tap has run its own two frames; these give the scene change time to finish.
  tw.Step(2);
  EXPECT_FALSE(pause);  // gone with the scene
  EXPECT_EQ(Scenes::GetActiveScene()->name(), "MainMenu");
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace game
