/*
 * Checks the HUD's labels on arrival and after an unlock, and that leaving through its back button
 * happens once and stores the buildings.
 */
#include "game/town/buildings/building_earnings.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing {
namespace {

TEST_F(TownTest, TheHudShowsTheStoredCountOnArrivalThenCountsTheUnlocksOfTheVisit) {
  Store("bakery", 1, 1, CollectStamp::Write(tw.clock().UtcNow()));
  engine::Prefs::SetInt("BuildingCount", 5);  // out of step with what is unlocked
  StoreStars(27);
  SetCash(1234567);
  Open();
  EXPECT_EQ(hud->starCountText->text(), "27");
  EXPECT_EQ(hud->moneyCountText->text(), "1,234,567");
  EXPECT_EQ(hud->buildingCountText->text(), "5/2");
  EXPECT_TRUE(tw.log().Contains("5", engine::LogLevel::Debug));
  hub->ConfirmUnlock("garage", false);
  EXPECT_EQ(hud->buildingCountText->text(), "5/2");
  hub->UnlockBuilding("garage");
  confirm->ConfirmUnlock();
  // The label now gives the two buildings that are unlocked, while the stored count just goes up
  // by one, from 5 to 6.
  EXPECT_EQ(hud->buildingCountText->text(), "2/2");
  EXPECT_EQ(hud->moneyCountText->text(), "1,231,567");
  EXPECT_EQ(engine::Prefs::GetInt("BuildingCount"), 6);
}

TEST_F(TownTest, BackLeavesForTheMenuOncePerVisit) {
  int menuLoads = 0;
  tw->scenes().sceneLoaded.Add([&](engine::Scene* s, engine::LoadSceneMode) { menuLoads += s->name() == "MainMenu"; });
  Open();
  // Both presses come before a frame runs, so the second arrives while the town is still open and
  // must not load the menu again.
  hud->BackToMenu();
  hud->BackToMenu();
  tw.Step(2);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(engine::Scenes::GetSceneByName("Town"), nullptr);
  EXPECT_TRUE(engine::Prefs::HasKey("bakery_lastCollect"));  // every building stored on the way out
}

}  // namespace
}  // namespace game::testing
