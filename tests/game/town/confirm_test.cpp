/*
 * Drives unlocks and upgrades from the hub's request to the stored result, and checks the
 * responses raised, the wallet, the building and the HUD. A test stores its starting state, opens
 * the town, asks the hub for a panel and presses confirm. The table test skips the panel and
 * raises the responses on the hub itself, so it exercises the handlers' own checks. State must be
 * stored before Open, since the buildings take their levels from the prefs as the scene loads.
 */
#include <functional>

#include "engine/render/mesh/mesh_filter.h"

#include "game/town/buildings/building_earnings.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing {
namespace {

using engine::TimeSpan;

class ConfirmTest : public TownTest {
 protected:
  void SetUp() override {
    // The town scene loads the hub by this same name, so a listener added here, before the town
    // opens, also hears the panel's responses.
    hub = Assets::Load<MyTowerEventsController>("Hub");
    hub->onUnlockConfirm.Add([this](const std::string& id, bool r) { heard.push_back("unlock " + id + (r ? " yes" : " no")); });
    hub->onUpgradeConfirm.Add([this](const std::string& id, bool r) { heard.push_back("upgrade " + id + (r ? " yes" : " no")); });
  }
  std::string Now() { return CollectStamp::Write(tw.clock().UtcNow()); }
  std::vector<std::string> heard;
};

TEST_F(ConfirmTest, TheAcceptButtonActsOncePerOpening) {
  SetCash(10000);
  Open();
  EXPECT_EQ(hud->buildingCountText->text(), "0/2");
  hub->UnlockBuilding("bakery");
  confirm->ConfirmUnlock();
  confirm->ConfirmUnlock();  // a second tap while the panel slides away
  tw.Step(5);
  confirm->ConfirmUnlock();
  EXPECT_EQ(heard, std::vector<std::string>{"unlock bakery yes"});
  EXPECT_EQ(B("bakery").currentLevel, 1);
  // One payment: 10000 - 3000. A second would leave 4000.
  EXPECT_EQ(money->cash, 7000);
  EXPECT_EQ(log->moneyActions, std::vector<std::string>{"5"});
  EXPECT_EQ(engine::Prefs::GetInt("BuildingCount"), 1);
  EXPECT_EQ(hud->buildingCountText->text(), "1/2");
  EXPECT_EQ(hud->moneyCountText->text(), "7,000");
  EXPECT_TRUE(B("bakery").targetBuildingBlock->activeSelf());
  EXPECT_EQ(B("bakery").lastCollectTime, tw.clock().UtcNow());
  // The close button ends an opening too.
  hub->UpgradeBuilding("bakery");
  // With no stars stored, a live confirm would still answer with a refusal, so the unchanged count
  // shows that nothing was raised at all.
  confirm->CloseDialog();
  confirm->ConfirmUpgrade();
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ConfirmTest, CashSpentWhileThePanelIsOpenIsRefusedAndTheCountStays) {
  SetCash(3000);
  Open();
  hub->UnlockBuilding("bakery");
  ASSERT_TRUE(confirm->canUnlock);
  money->cash = 1000;  // spent elsewhere meanwhile
  money->ChangeValue(CashType::cash, MoneyAction::CashSpent);
  // The panel opened with 3000 against a price of 3000; the press has to be judged by the 1000
  // left now.
  confirm->ConfirmUnlock();
  EXPECT_EQ(heard, std::vector<std::string>{"unlock bakery no"});
  EXPECT_FALSE(B("bakery").isUnlocked);
  EXPECT_EQ(money->cash, 1000);
  EXPECT_EQ(hud->buildingCountText->text(), "0/2");
}

TEST_F(ConfirmTest, AnUpgradeAtTheTopLevelIsRefused) {
  Store("bakery", 1, 3, Now());
  // 30 stars and 100000 cash cover the fourth entry's 30 and 24000, so the level limit alone can
  // refuse.
  StoreStars(30);
  SetCash(100000);
  Open();
  hub->UpgradeBuilding("bakery");  // the panel opens on the last entry, which is never bought
  EXPECT_EQ(confirm->nextLevelText->text(), "Level 3 > Level 4");
  confirm->ConfirmUpgrade();
  EXPECT_EQ(heard, std::vector<std::string>{"upgrade bakery no"});
  EXPECT_EQ(B("bakery").currentLevel, 3);
  EXPECT_EQ(money->cash, 100000);
}

// A true response that reaches the hub from elsewhere is applied only while the test holds.
TEST_F(ConfirmTest, TheHandlersApplyATrueResponseOnlyWhileTheTestHolds) {
  struct Case {
    const char* what;
    int unlock, level, cash;
    std::function<void(MyTowerEventsController&)> raise;
    int levelAfter, cashAfter;
  };
  // The refusals for cash sit one below the price, 2999 of 3000 and 5999 of 6000; the last row
  // pays exactly 6000 and ends at 0. Stars are stored at 30 for each row, so they never decide.
  const Case cases[] = {
      {"unlock without the cash", 0, 0, 2999, [](auto& h) { h.ConfirmUnlock("bakery", true); }, 0, 2999},
      {"unlock when unlocked", 1, 1, 9999, [](auto& h) { h.ConfirmUnlock("bakery", true); }, 1, 9999},
      {"upgrade without the cash", 1, 1, 5999, [](auto& h) { h.ConfirmUpgrade("bakery", true); }, 1, 5999},
      {"upgrade at the top", 1, 3, 99999, [](auto& h) { h.ConfirmUpgrade("bakery", true); }, 3, 99999},
      {"upgrade when locked", 0, 0, 99999, [](auto& h) { h.ConfirmUpgrade("bakery", true); }, 0, 99999},
      {"unknown building", 0, 0, 99999, [](auto& h) { h.ConfirmUnlock("nowhere", true); }, 0, 99999},
      {"a false response", 0, 0, 99999, [](auto& h) { h.ConfirmUnlock("bakery", false); }, 0, 99999},
      {"upgrade that holds", 1, 1, 6000, [](auto& h) { h.ConfirmUpgrade("bakery", true); }, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves the previous row's town and wipes its prefs, so that Open builds this row's buildings
    // afresh.
    CloseAndForget();
    Store("bakery", c.unlock, c.level, Now());
    StoreStars(30);
    SetCash(c.cash);
    Open();
    c.raise(*hub);
    EXPECT_EQ(B("bakery").currentLevel, c.levelAfter);
    EXPECT_EQ(money->cash, c.cashAfter);
  }
}

TEST_F(ConfirmTest, AnUpgradeTakesTheNextEntrysCashAndShowsItsLookKeepingTheWaitingEarnings) {
  Store("bakery", 1, 1, CollectStamp::Write(tw.clock().UtcNow() - TimeSpan::FromHours(4)));
  StoreStars(10);
  SetCash(6500);
  Open();
  // Four hours are two periods at level 1's 100. The 200 must survive the upgrade; at the new rate
  // of 250 the same wait would give 500.
  ASSERT_EQ(B("bakery").totalEarnByHours, 200);
  hub->UpgradeBuilding("bakery");
  confirm->ConfirmUpgrade();
  const BuildingMap& b = B("bakery");
  EXPECT_EQ(b.currentLevel, 2);
  EXPECT_EQ(money->cash, 500);
  EXPECT_EQ(b.totalEarnByHours, 200);
  EXPECT_EQ(b.targetBuildingBlock->transform()->localScale(), engine::Vector3::one() * 2);
  EXPECT_EQ(b.targetBuildingBlock->GetComponent<engine::MeshFilter>()->sharedMesh()->name(), "Level2");
  EXPECT_EQ(engine::Prefs::GetInt("bakery_level"), 2);
  EXPECT_EQ(BuildingManager::starCounts, 10);  // stars are never spent
}

}  // namespace
}  // namespace game::testing
