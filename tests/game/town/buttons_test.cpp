/*
 * Checks which button each town building shows (unlock, upgrade, collect or none) and how its
 * button group behaves. Tests store a building's state, stars and cash, open the town and read the
 * visible button, then change the wallet and read it again. Groups come from a fixed pool, follow
 * their building's block on screen, and pass taps on as hub events that carry the building's id.
 */
#include "game/foundation/ui_helpers.h"
#include "game/town/buildings/building_earnings.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing {
namespace {

using engine::TimeSpan;

// Builds the stored text for a collection made that many hours before the test clock's present
// time.
std::string StampAgo(engine::testing::TestWorld& tw, double hours) {
  return CollectStamp::Write(tw.clock().UtcNow() - TimeSpan::FromHours(hours));
}

// What each building shows, then after the wallet changes (which refreshes every group).
TEST_F(TownTest, ButtonsShowWhatMakesSenseAndFollowEveryWalletChange) {
  struct Case {
    const char* what;
    int unlock, level;
    double hoursAway;
    int stars, cash;
    const char* shown;
    int cashAfter;
    const char* shownAfter;
  };
  // Both limits include the exact price: 3000 unlocks and 2999 does not, 6000 upgrades and 5999
  // does not. Four hours away leave something to collect, which hides the upgrade however much
  // cash there is, and level 3 offers nothing more.
  const Case cases[] = {
      {"locked, enough", 0, 0, 0, 0, 3000, "unlock", 2999, ""},
      {"locked, cash short", 0, 0, 0, 0, 2999, "", 3000, "unlock"},
      {"collect over upgrade", 1, 1, 4, 0, 99999, "collect", 99999, "collect"},
      {"upgrade by cash only", 1, 1, 0, 0, 6000, "upgrade", 5999, ""},  // 10 stars short, still shown
      {"top level", 1, 3, 0, 99, 99999, "", 99999, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one world, so the town is closed first and then opened on the newly stored
    // values.
    CloseAndForget();
    Store("bakery", c.unlock, c.level, StampAgo(tw, c.hoursAway));
    StoreStars(c.stars);
    SetCash(c.cash);
    Open();
    EXPECT_EQ(Shown("bakery"), c.shown);
    money->cash = c.cashAfter;
    // Setting the field alone tells no one; this call makes the groups refresh.
    money->ChangeValue(CashType::cash, MoneyAction::CashSpent);
    EXPECT_EQ(Shown("bakery"), c.shownAfter);
  }
}

TEST_F(TownTest, ALockedBuildingNeedsTheStarsOfItsUnlock) {
  Store("bakery", 1, 1, StampAgo(tw, 0));
  StoreStars(5);
  // Far more cash than needed, so the stars alone decide.
  SetCash(1000000);
  Open();
  // A type whose unlock asks for more stars than the player has.
  MyTowerBuildingSO* type = B("garage").buildingRef.get();
  // One more star than the player's five hides the button. At exactly five it shows, and a wallet
  // change is enough to bring that about.
  type->upgradeConditions[0].starRequire = 6;
  manager->UpdateHelperViews();
  EXPECT_EQ(Shown("garage"), "");
  type->upgradeConditions[0].starRequire = 5;
  money->ChangeValue(CashType::cash, MoneyAction::CashSpent);
  EXPECT_EQ(Shown("garage"), "unlock");
}

TEST_F(TownTest, AfterACollectTheUpgradeShowsAtOnceWhenTheCashCoversIt) {
  Store("bakery", 1, 1, StampAgo(tw, 9));
  SetCash(5700);
  Open();
  EXPECT_EQ(Shown("bakery"), "collect");
  Tap(B("bakery").buildingInteractButton->m_collectButton.get());
  // Nine hours away earned 400, and 5700 + 400 = 6100 now covers the upgrade price of 6000.
  EXPECT_EQ(money->cash, 6100);
  EXPECT_EQ(Shown("bakery"), "upgrade");
  EXPECT_EQ(log->leaderboardUpdates, 1);
  EXPECT_EQ(log->moneyActions, std::vector<std::string>{"2"});
}

TEST_F(TownTest, EachBuildingTakesOneGroupThatFollowsItsBlockOnScreen) {
  Open();
  ASSERT_EQ(pool->pooledObjects.size(), 2u);
  BuildingInteractionsButton* group = B("garage").buildingInteractButton.get();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->m_buildingId, "garage");
  EXPECT_NE(group, B("bakery").buildingInteractButton.get());
  // The pool does not grow: with both groups in use it answers null.
  EXPECT_EQ(pool->GetPooledObject(), nullptr);  // both taken and active

  auto target = [&] {
    engine::Vector3 t = MyCodeUltilites::GetScreenPosition(camera, B("garage").targetBuildingBlock->transform()->position());
    t.y += 100;  // the group's height on an unscaled canvas
    return t;
  };
  // Each frame halves the distance, so 30 frames leave about a billionth of it.
  tw.Step(30);
  EXPECT_LT(engine::Vector3::Distance(group->transform()->position(), target()), 0.01f);
  // At 60 frames a second each frame closes half of the gap.
  camera->transform()->Translate({4, 0, 0}, engine::Space::World);
  // Measured after the camera moved and before the frame, so it is the full distance that the
  // frame halves.
  const float gap = engine::Vector3::Distance(group->transform()->position(), target());
  tw.Step();
  EXPECT_NEAR(engine::Vector3::Distance(group->transform()->position(), target()), gap / 2, 0.01f);
  // A group that something hid shows again in the next frame.
  group->Activate(false);
  tw.Step();
  EXPECT_TRUE(group->Active());
}

TEST_F(TownTest, AGroupsTapsRaiseTheHubsEventsWithItsBuilding) {
  std::vector<std::string> heard;
  hub = Assets::Load<MyTowerEventsController>("Hub");
  // The handlers are added to the shared hub asset before the town opens.
  hub->onUnlockBuilding.Add([&](const std::string& id) { heard.push_back("unlock " + id); });
  hub->onUpgradeBuilding.Add([&](const std::string& id) { heard.push_back("upgrade " + id); });
  hub->onCollectBuilding.Add([&](const std::string& id) { heard.push_back("collect " + id); });
  Open();
  BuildingInteractionsButton* group = B("garage").buildingInteractButton.get();
  group->UnlockBuilding();
  group->UpgradeBuilding();
  // Shows the collect button first, so that the last check can see it being hidden.
  group->UpdateView(false, false, true);
  group->CollectMoney();
  EXPECT_EQ(heard, (std::vector<std::string>{"unlock garage", "upgrade garage", "collect garage"}));
  EXPECT_FALSE(group->m_collectButton->gameObject()->activeSelf());  // hidden before the event
}

}  // namespace
}  // namespace game::testing
