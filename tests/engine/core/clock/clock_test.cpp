/*
 * Checks the clocks behind WallClock. ManualClock is driven through its setters to pin the local
 * offset, explicit moves and the reported kind; SystemClock can only be held to plausible ranges,
 * since its values depend on the machine.
 */
#include "engine/core/clock/clock.h"

#include <gtest/gtest.h>

#include "tests/engine/core/clock/date_time_printer.h"

namespace engine {
namespace {

TEST(ManualClockTest, NowAppliesTheLocalOffset) {
  struct Case {
    int offsetMinutes;
    DateTime expectedLocal;
  };
  const DateTime utc{2024, 12, 31, 20, 0, 0, 0, DateTimeKind::Utc};
  const Case cases[] = {
      {0, {2024, 12, 31, 20, 0}},
      {7 * 60, {2025, 1, 1, 3, 0}},     // UTC+7 is already in the new year
      {-(5 * 60 + 30), {2024, 12, 31, 14, 30}},
      {14 * 60, {2025, 1, 1, 10, 0}},
      {-12 * 60, {2024, 12, 31, 8, 0}},
  };
  for (const Case& c : cases) {
    ManualClock clock(utc);
    clock.SetLocalOffsetMinutes(c.offsetMinutes);
    // Reads go through the base class, as they would in code that is only given a WallClock.
    const WallClock& wall = clock;
    EXPECT_EQ(wall.LocalOffsetMinutes(), c.offsetMinutes);
    EXPECT_EQ(wall.Now(), c.expectedLocal) << c.offsetMinutes;
    EXPECT_EQ(wall.Now().kind, DateTimeKind::Local);
    EXPECT_EQ(wall.UtcNow(), utc);
    EXPECT_EQ(wall.UtcNow().kind, DateTimeKind::Utc);
  }
}

TEST(ManualClockTest, MovesOnlyWhenTold) {
  ManualClock clock;
  EXPECT_EQ(clock.UtcNow(), (DateTime{2000, 1, 1}));
  EXPECT_EQ(clock.UtcNow(), clock.UtcNow());

  DateTime localInput{2024, 2, 28, 23, 0, 0, 0, DateTimeKind::Local};
  // The fields are kept and only the kind changes: 23:00 Local reads back as 23:00 Utc.
  clock.Set(localInput);
  EXPECT_EQ(clock.UtcNow().kind, DateTimeKind::Utc);
  EXPECT_EQ(clock.UtcNow(), localInput);

  clock.Advance(TimeSpan::FromHours(2));
  EXPECT_EQ(clock.UtcNow(), (DateTime{2024, 2, 29, 1, 0}));
  // One hour back from 01:00 is midnight, and the extra half second crosses into 28 February at
  // 23:59:59.500.
  clock.AdvanceSeconds(-3600.5);
  EXPECT_EQ(clock.UtcNow(), (DateTime{2024, 2, 28, 23, 59, 59, 500}));
  EXPECT_EQ(clock.UtcNow().kind, DateTimeKind::Utc);
}

TEST(SystemClockTest, ReportsAPlausibleUtcDateAndOffset) {
  const SystemClock clock;
  const DateTime now = clock.UtcNow();
  EXPECT_EQ(now.kind, DateTimeKind::Utc);
  EXPECT_TRUE(now.IsValid());
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(clock.LocalOffsetMinutes(), -12 * 60);
  EXPECT_LE(clock.LocalOffsetMinutes(), 14 * 60);
}

}  // namespace
}  // namespace engine
