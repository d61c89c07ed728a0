#include <functional>

#include "game/town/buildings/building_earnings.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing {
namespace {

using engine::TimeSpan;

class KillTest : public TownTest {
 protected:
  std::string HoursAgo(double hours) { return CollectStamp::Write(tw.clock().UtcNow() - TimeSpan::FromHours(hours)); }

  // The process dies (unsaved prefs are lost, nothing is saved on the way out) and starts again.
  void KillAndRestart() {
    tw.SimulateKill();
    const SavedPrefs saved = SavedPrefs::Take(
        {"cash", "BuildingCount", "bakery_unlock", "bakery_level", "garage_unlock", "garage_level", "HighestLevel",
         "1_stars_", "2_stars_", "3_stars_", "4_stars_"},
        {"bakery_lastCollect", "garage_lastCollect"});
    CloseAndForget();
    saved.Restore();
    money->OnLoad();
    Open();
  }
};

// Every payment stores the building with the balance in one save, so a kill right after it
// keeps both or neither.
TEST_F(KillTest, AKillAfterAPaymentKeepsTheBuildingWithTheBalance) {
  struct Case {
    const char* what;
    std::function<void(KillTest&)> act;
    int cash, level, unlocked, count, waiting;
  };
  const Case cases[] = {
      {"collect", [](KillTest& t) { t.hub->CollectBuilding("bakery"); }, 10300, 1, 1, 0, 0},
      {"unlock", [](KillTest& t) {
         t.hub->UnlockBuilding("garage");
         t.confirm->ConfirmUnlock();
       }, 7000, 1, 1, 1, 300},
      {"upgrade", [](KillTest& t) {
         t.hub->UpgradeBuilding("bakery");
         t.confirm->ConfirmUpgrade();
       }, 4000, 2, 1, 0, 750},  // stored at the new level: 3 periods at its rate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseAndForget();
    Store("bakery", 1, 1, HoursAgo(7));
    StoreStars(10, 4);
    SetCash(10000);
    Open();
    ASSERT_EQ(B("bakery").totalEarnByHours, 300);
    c.act(*this);
    KillAndRestart();
    const std::string id = std::string(c.what) == "unlock" ? "garage" : "bakery";
    EXPECT_EQ(money->cash, c.cash);
    EXPECT_EQ(B(id).currentLevel, c.level);
    EXPECT_EQ(B(id).isUnlocked, c.unlocked == 1);
    EXPECT_EQ(engine::Prefs::GetInt("BuildingCount"), c.count);
    // What was collected is not paid again; the others still wait.
    EXPECT_EQ(B("bakery").totalEarnByHours, c.waiting);
  }
}

// Winding the clock back around a collect: the stored time never moves earlier, so going
// forward again pays nothing twice.
TEST_F(KillTest, WindingTheClockBackAroundACollectPaysNothingTwice) {
  Store("bakery", 1, 1, HoursAgo(8));
  Open();
  hub->CollectBuilding("bakery");
  EXPECT_EQ(money->cash, 400);
  const engine::DateTime collected = B("bakery").lastCollectTime;

  tw.clock().Advance(-TimeSpan::FromHours(7));
  KillAndRestart();
  EXPECT_EQ(B("bakery").totalEarnByHours, 0);  // the clock is behind the stamp
  hub->CollectBuilding("bakery");
  EXPECT_EQ(B("bakery").lastCollectTime, collected);

  tw.clock().Advance(TimeSpan::FromHours(7));
  KillAndRestart();
  EXPECT_EQ(B("bakery").totalEarnByHours, 0);
  tw.clock().Advance(TimeSpan::FromHours(2));
  KillAndRestart();
  EXPECT_EQ(B("bakery").totalEarnByHours, 100);
}

// Leaving the town stores every building; a collect alone is already stored.
TEST_F(KillTest, LeavingTheTownStoresEveryBuilding) {
  Store("bakery", 1, 2, HoursAgo(3));
  Open();
  const engine::DateTime garageTime = tw.clock().UtcNow() - TimeSpan::FromHours(1);
  B("garage").lastCollectTime = garageTime;
  tw->scenes().LoadScene("MainMenu");
  tw.Step();
  EXPECT_EQ(engine::Prefs::GetInt("bakery_level"), 2);
  EXPECT_EQ(engine::Prefs::GetInt("bakery_unlock"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("garage_unlock"), 0);
  EXPECT_EQ(CollectStamp::Read(engine::Prefs::GetString("garage_lastCollect")), garageTime);
  EXPECT_FALSE(engine::Prefs::HasKey("BuildingCount"));  // only unlocks count
}

}  // namespace
}  // namespace game::testing
