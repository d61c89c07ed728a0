/*
 * Runs level 1 without drawing and works its HUD, pause panel and win popup by tapping buttons at
 * their screen positions. SetUp brings the level to a settled state, Shown looks an object up by
 * path, and Tap turns that object's rectangle into a touch. The tests then read the effects from
 * the game's singletons and from the labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/core/object/game_object.h"
#include "engine/ui/ui.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/levels/flow/level_controller.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace engine;

// Level 1 of the real content, headless, on the 540x960 reference screen; every tap goes through
// the EventSystem to the screens' buttons.
class LevelScreensContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tw->screen().width = 540;
    tw->screen().height = 960;
    RegisterContent(tw.world());
    StartGame(tw.world(), 1);
    // Gives the level time to load and its HUD to open before the first lookup.
    tw.Step(120);
    ASSERT_NE(game::DeliveryController::Instance(), nullptr);
  }
  // The tests read null as hidden: a path that is missing and one that is not shown look the same
  // here.
  static GameObject* Shown(const std::string& path) { return GameObject::Find(path); }
  // A tap on the shown UI object's centre, and the frames for its click.
  void Tap(const std::string& path) {
    GameObject* go = Shown(path);
    ASSERT_NE(go, nullptr) << path;
    Vector3 corners[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the centre: x from 100 to 200 gives 150.
    tw.input().Tap(Time::frameCount() + 1, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}, 3);
    tw.Step(3);
  }

  engine::testing::TestWorld tw;
};

TEST_F(LevelScreensContentTest, TheHudShowsTheLevelTheMissionTheArrowAndTheFirstTutorialStep) {
  const auto* level = Shown("/HUDCanvas/HUD/TopBar/LevelInfo/LevelLabel")->GetComponent<Text>();
  EXPECT_EQ(level->text(), "Level 1");
  ASSERT_NE(Shown("/HUDCanvas/HUD/MissionInfo/MissionPopup"), nullptr);
  EXPECT_NE(Shown("/TutorialCanvas/GameplayTutorial/Step1"), nullptr);
  EXPECT_EQ(Shown("/TutorialCanvas/GameplayTutorial/Step2"), nullptr);
  const auto* distance = Shown("/HUDCanvas/HUD/Indicator/DistancePlate/Distance")->GetComponent<Text>();
  EXPECT_TRUE(distance->text().ends_with(" m")) << distance->text();
  EXPECT_NE(distance->text(), "0 m");  // the parcel ahead
  EXPECT_NE(Shown("/HUDCanvas/HUD/HoldHint"), nullptr);
}

TEST_F(LevelScreensContentTest, ThePauseButtonFreezesTheRunAndResumeLetsItGo) {
  Tap("/HUDCanvas/HUD/TopBar/PauseButton");
  ASSERT_NE(Shown("/PauseCanvas/PausePanel"), nullptr);
  // The time scale stops game time, not frames, so the steps inside the next Tap still deliver the
  // click on Resume.
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(game::MovementDriver::Instance()->canMove);
  Tap("/PauseCanvas/PausePanel/PauseCard/Resume");
  EXPECT_EQ(Shown("/PauseCanvas/PausePanel"), nullptr);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(game::MovementDriver::Instance()->canMove);
}

TEST_F(LevelScreensContentTest, NextOnTheWinPopupPaysAndLoadsLevelTwo) {
  auto* flow = game::LevelController::Instance();
  // Taken before the popup opens, so the check below measures the payment alone, whatever cash the
  // run began with.
  const int before = game::DeliveryController::Instance()->moneyDisplayDataObj->cash;
  game::DeliveryUIManager::Instance()->_ActiveEndGameUI(true);  // the end of the road
  tw.Step(4 * 60);  // the coins land
  Tap("/DeliveryCanvas/EndGame/WinPopup/Next");
  EXPECT_EQ(game::DeliveryController::Instance()->moneyDisplayDataObj->cash, before + 4000);
  EXPECT_EQ(flow->m_deliData->level, 2);
  // The level number changes as soon as Next is tapped, but the label can be trusted only once
  // loading has ended.
  ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 300));
  tw.Step(3);
  const auto* level = Shown("/HUDCanvas/HUD/TopBar/LevelInfo/LevelLabel")->GetComponent<Text>();
  EXPECT_EQ(level->text(), "Level 2");
  // Stored under the level just won, not the one now loaded.
  EXPECT_EQ(engine::Prefs::GetInt("1_stars_"), 3);
}

}  // namespace
}  // namespace content
