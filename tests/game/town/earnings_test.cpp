/*
 * Checks how a stored collect time and level become the earnings that wait when the town opens.
 * Whole hours since the stamp are halved, rounding down, capped at four periods and multiplied by
 * the rate of the building's level. The tables turn each row into a building of its own, so one
 * opening of the town covers a whole table. The remaining tests cover time zones, stored levels
 * outside the table and a building that has no table.
 */
#include <string>

#include "game/town/buildings/building_earnings.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr int64_t kMinute = TimeSpan::kMillisecondsPerMinute;
constexpr int64_t kHour = TimeSpan::kMillisecondsPerHour;

// A level-1 building earning 100 per period, back after a while: what waits to be collected.
TEST_F(TownTest, EarningsCountWholeHoursOfTheWholeSpanInPairsUpToFour) {
  struct Case {
    const char* away;
    std::optional<int64_t> ms;  // none: the stamp is `stamp` as written
    const char* stamp;
    int earned;
  };
  // 7 h 59 gives 7 whole hours, so 3 periods and 300; 20 h gives 10 periods, cut to 4, so 400. The
  // rows past a day catch a count that uses only the hours left over after whole days: 24 h 30
  // would then pay 0 and 26 h only 100.
  const Case cases[] = {
      {"1 h 59", kHour + 59 * kMinute, nullptr, 0},
      {"2 h", 2 * kHour, nullptr, 100},
      {"7 h 59", 7 * kHour + 59 * kMinute, nullptr, 300},
      {"8 h", 8 * kHour, nullptr, 400},
      {"20 h", 20 * kHour, nullptr, 400},
      {"24 h 30", 24 * kHour + 30 * kMinute, nullptr, 400},
      {"26 h", 26 * kHour, nullptr, 400},
      {"clock set back 3 h", -3 * kHour, nullptr, 0},
      {"no stamp", std::nullopt, nullptr, 0},
      {"unreadable stamp", std::nullopt, "01 January 2001 10:00:00", 0},
  };
  // The scene builder reads `ids` when the town loads, so they are replaced before Open.
  ids = {};
  for (size_t i = 0; i < std::size(cases); ++i) ids.push_back("b" + std::to_string(i));
  const DateTime now = tw.clock().UtcNow();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Stays empty for the "no stamp" row, and Store then writes no key for it.
    std::optional<std::string> stamp;
    if (c.ms) stamp = CollectStamp::Write(now - TimeSpan::FromMilliseconds(*c.ms));
    if (c.stamp) stamp = c.stamp;
    Store(ids[i], 1, 1, stamp);
  }
  Open();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(B(ids[i]).totalEarnByHours, cases[i].earned) << cases[i].away;
  // b9 is the last row, the unreadable stamp, and b8 the one without a stamp; moving rows means
  // changing these names.
  EXPECT_TRUE(tw.log().Contains("\"b9_lastCollect\" is not a time", engine::LogLevel::Warning));
  // Counted from now, so the next visit two hours on pays one period.
  EXPECT_EQ(B("b8").lastCollectTime, now);
}

TEST_F(TownTest, EarningsTakeTheRateOfTheBuildingsLevel) {
  const DateTime now = tw.clock().UtcNow();
  Store("bakery", 1, 3, CollectStamp::Write(now - TimeSpan::FromHours(5)));
  Store("garage", 0, 0, CollectStamp::Write(now - TimeSpan::FromHours(5)));
  Open();
  // Five hours make two whole periods at level 3's rate of 500.
  EXPECT_EQ(B("bakery").totalEarnByHours, 2 * 500);
  EXPECT_EQ(B("garage").totalEarnByHours, 0);  // locked
}

// The stamp is a UTC instant: a trip across time zones or a daylight-saving change between two
// visits neither pays nor withholds a period.
TEST_F(TownTest, ATimeZoneChangeBetweenVisitsChangesNothing) {
  // Written seven hours ahead of UTC and read five hours behind it, with 90 real minutes between:
  // less than the two hours a period needs.
  tw.clock().SetLocalOffsetMinutes(420);
  Store("bakery", 1, 1, CollectStamp::Write(tw.clock().UtcNow()));
  tw.clock().Advance(TimeSpan::FromMinutes(90));
  tw.clock().SetLocalOffsetMinutes(-300);
  Open();
  EXPECT_EQ(B("bakery").totalEarnByHours, 0);
  EXPECT_EQ(CollectStamp::Read(CollectStamp::Write(tw.clock().UtcNow())), tw.clock().UtcNow());
}

TEST_F(TownTest, StoredLevelsOutsideTheTableAreBroughtIntoItWithAWarning) {
  struct Case {
    int unlock, level;
    bool unlocked;
    // The level the building has after loading: a locked one is taken as 0, an unlocked one is
    // brought into 1..3.
    int taken;
    bool warned;
  };
  const Case cases[] = {
      {1, 0, true, 1, true},  {1, -4, true, 1, true}, {1, 9, true, 3, true},
      {0, 2, false, 0, true}, {0, -1, false, 0, true}, {1, 3, true, 3, false},
      {7, 1, false, 0, true},  // only 1 unlocks
  };
  ids = {};
  for (size_t i = 0; i < std::size(cases); ++i) {
    ids.push_back("b" + std::to_string(i));
    Store(ids.back(), cases[i].unlock, cases[i].level, CollectStamp::Write(tw.clock().UtcNow()));
  }
  Open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const BuildingMap& b = B(ids[i]);
    SCOPED_TRACE(ids[i]);
    EXPECT_EQ(b.isUnlocked, c.unlocked);
    EXPECT_EQ(b.currentLevel, c.taken);
    EXPECT_EQ(b.targetBuildingBlock->activeSelf(), c.unlocked);
    EXPECT_EQ(tw.log().Contains("building \"" + ids[i] + "\" was stored at level", engine::LogLevel::Warning), c.warned);
    // The look is that of the level it was taken as (level 0 shows level 1's).
    EXPECT_EQ(b.targetBuildingBlock->transform()->localScale().x, static_cast<float>(std::max(c.taken, 1)));
  }
}

TEST_F(TownTest, ABuildingWithoutALevelTableIsSkipped) {
  // Set before Open, so that the scene builder leaves this building's table reference null.
  untyped = {"garage"};
  Store("garage", 1, 2, std::nullopt);
  SetCash(50000);
  Open();
  EXPECT_TRUE(tw.log().Contains("building \"garage\" has no level table", engine::LogLevel::Error));
  BuildingMap& garage = B("garage");
  EXPECT_FALSE(garage.targetBuildingBlock->activeSelf());
  EXPECT_FALSE(garage.buildingInteractButton);
  // Each request and the forced response must pass over the building without opening a panel or
  // moving cash.
  hub->UnlockBuilding("garage");
  hub->UpgradeBuilding("garage");
  hub->CollectBuilding("garage");
  hub->ConfirmUnlock("garage", true);
  EXPECT_FALSE(confirm->dimBG->enabled());
  EXPECT_EQ(money->cash, 50000);
  // Destroying the manager stores the buildings. The bakery had no stamp beforehand, so its new
  // key proves that the storing ran and that the garage was passed over.
  Object::Destroy(manager->gameObject());
  tw.Step();
  EXPECT_FALSE(Prefs::HasKey("garage_lastCollect"));  // its keys are left as they were
  EXPECT_TRUE(Prefs::HasKey("bakery_lastCollect"));
}

}  // namespace
}  // namespace game::testing
