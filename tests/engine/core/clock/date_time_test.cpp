/*
 * Checks DateTime's calendar arithmetic against known dates and a simple day-by-day count. The
 * conversions to and from milliseconds since 0001-01-01 are tested over the whole range, then Unix
 * time, addition, differences, rollover and weekdays on chosen edge cases. Equality compares
 * instants, so tests that care about exact fields go through ExpectFields, and the kind is checked
 * separately.
 */
#include "engine/core/clock/date_time.h"

#include <gtest/gtest.h>

#include "tests/engine/core/clock/date_time_printer.h"

namespace engine {
namespace {

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return {y, mo, d, h, mi, s, ms, DateTimeKind::Utc};
}

// Needed beside ==, which treats 2024-13-01 and 2025-01-01 as equal: this shows whether a result
// really has normalized fields. The kind is left out.
void ExpectFields(const DateTime& t, const DateTime& expected) {
  EXPECT_EQ(t.year, expected.year);
  EXPECT_EQ(t.month, expected.month);
  EXPECT_EQ(t.day, expected.day);
  EXPECT_EQ(t.hour, expected.hour);
  EXPECT_EQ(t.minute, expected.minute);
  EXPECT_EQ(t.second, expected.second);
  EXPECT_EQ(t.millisecond, expected.millisecond);
}

TEST(DateTimeTest, EveryDayOfTheCalendarFollowsTheOneBefore) {
  // Walks 0001-01-01 to 9999-12-31 against a naive day-by-day calendar.
  int year = 1, month = 1, day = 1;
  const std::int64_t lastDay = DateTime{9999, 12, 31}.ToMilliseconds() / TimeSpan::kMillisecondsPerDay;
  // Years 1 to 9999 have 9999 * 365 days plus 2424 leap days, 3652059 in all, and counting starts
  // at 0. The 2424 is 2499 - 99 + 24: multiples of 4, less those of 100, plus those of 400.
  ASSERT_EQ(lastDay, 3652058);
  for (std::int64_t days = 0; days <= lastDay; ++days) {
    const DateTime t = DateTime::FromMilliseconds(days * TimeSpan::kMillisecondsPerDay);
    // FAIL returns at the first wrong day, so one error isn't reported again for each of the days
    // after it.
    if (t.year != year || t.month != month || t.day != day) {
      FAIL() << "day " << days << " is " << t.ToIsoString() << ", expected " << year << "-" << month << "-" << day;
    }
    // Converting back must give the same count, which covers both directions for each day.
    ASSERT_EQ(t.ToMilliseconds(), days * TimeSpan::kMillisecondsPerDay);
    // The expected date moves on by the month lengths from DaysInMonth, so the walk relies on that
    // function; the leap year test pins it separately.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule) {
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTimeTest, UnixTimeConversions) {
  struct Case {
    DateTime t;
    std::int64_t unixSeconds;
  };
  // 2147483648 is 2^31, one more than a signed 32-bit count can hold. Year 1 starts 719162 days
  // before the epoch, and 719162 * 86400 = 62135596800.
  const Case cases[] = {
      {Utc(1970, 1, 1), 0},
      {Utc(2000, 1, 1), 946684800},
      {Utc(2024, 2, 29, 12), 1709208000},
      {Utc(2038, 1, 19, 3, 14, 8), 2147483648},
      {Utc(1969, 12, 31, 23, 59, 59), -1},
      {Utc(1, 1, 1), -62135596800},
      {Utc(9999, 12, 31, 23, 59, 59), 253402300799},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.ToUnixSeconds(), c.unixSeconds) << c.t.ToIsoString();
    EXPECT_EQ(DateTime::FromUnixSeconds(c.unixSeconds), c.t) << c.unixSeconds;
    EXPECT_EQ(DateTime::FromUnixSeconds(c.unixSeconds).kind, DateTimeKind::Utc);
  }
  // Before the epoch, fractions round toward the past.
  EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
  // The millisecond count stays exact, while in whole seconds the same instant is -1, where plain
  // integer division of -500 by 1000 would give 0.
  EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 59, 500).ToUnixMilliseconds(), -500);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-500), Utc(1969, 12, 31, 23, 59, 59, 500));
}

TEST(DateTimeTest, ArithmeticAcrossMonthYearAndLeapBoundaries) {
  struct Case {
    DateTime start;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    DateTime (*step)(const DateTime&);
    DateTime expected;
  };
  // Adding 366 days to 2024-01-31 passes 29 February and so lands on 2025-01-31. Fractions carry
  // into smaller fields, as 1.5 hours gives 1:30. The 1e300 case is far beyond a 64-bit count and
  // must still stop at the last millisecond.
  const Case cases[] = {
      {Utc(2024, 2, 28), [](const DateTime& t) { return t.AddDays(1); }, Utc(2024, 2, 29)},
      {Utc(2024, 2, 29), [](const DateTime& t) { return t.AddDays(1); }, Utc(2024, 3, 1)},
      {Utc(2023, 2, 28), [](const DateTime& t) { return t.AddDays(1); }, Utc(2023, 3, 1)},
      {Utc(1900, 2, 28), [](const DateTime& t) { return t.AddDays(1); }, Utc(1900, 3, 1)},
      {Utc(2000, 2, 28), [](const DateTime& t) { return t.AddDays(1); }, Utc(2000, 2, 29)},
      {Utc(2024, 3, 1), [](const DateTime& t) { return t.AddDays(-1); }, Utc(2024, 2, 29)},
      {Utc(2023, 12, 31, 23), [](const DateTime& t) { return t.AddHours(2); }, Utc(2024, 1, 1, 1)},
      {Utc(2024, 1, 1, 0, 10), [](const DateTime& t) { return t.AddMinutes(-30); }, Utc(2023, 12, 31, 23, 40)},
      {Utc(2024, 4, 30, 23, 59, 59), [](const DateTime& t) { return t.AddSeconds(1.25); },
       Utc(2024, 5, 1, 0, 0, 0, 250)},
      {Utc(2024, 1, 31), [](const DateTime& t) { return t.AddDays(366); }, Utc(2025, 1, 31)},
      {Utc(2024, 1, 1), [](const DateTime& t) { return t.AddHours(1.5); }, Utc(2024, 1, 1, 1, 30)},
      {Utc(2024, 1, 1), [](const DateTime& t) { return t.AddMilliseconds(-1); }, Utc(2023, 12, 31, 23, 59, 59, 999)},
      {Utc(2024, 1, 1), [](const DateTime& t) { return t + TimeSpan::FromDays(-365); }, Utc(2023, 1, 1)},
      // The supported years are a hard stop.
      {Utc(1, 1, 1), [](const DateTime& t) { return t.AddDays(-1); }, Utc(1, 1, 1)},
      {Utc(9999, 12, 31, 23, 59, 59, 999), [](const DateTime& t) { return t.AddMilliseconds(1); },
       Utc(9999, 12, 31, 23, 59, 59, 999)},
      {Utc(2024, 1, 1), [](const DateTime& t) { return t.AddDays(1e300); }, Utc(9999, 12, 31, 23, 59, 59, 999)},
  };
  for (const Case& c : cases) {
    const DateTime result = c.step(c.start);
    SCOPED_TRACE(c.start.ToIsoString() + " -> " + result.ToIsoString());
    ExpectFields(result, c.expected);
    EXPECT_EQ(result.kind, DateTimeKind::Utc);
  }
}

TEST(DateTimeTest, DifferenceAndComparisonUseTheInstantOnly) {
  const DateTime a = Utc(2024, 3, 1);
  const DateTime b = Utc(2024, 2, 1, 12);
  // From noon on 1 February to midnight on 1 March 2024 is 29 - 0.5 = 28.5 days.
  EXPECT_EQ((a - b).TotalDays(), 28.5);
  EXPECT_EQ((b - a).totalMilliseconds, -28.5 * TimeSpan::kMillisecondsPerDay);
  EXPECT_EQ(b + (a - b), a);
  EXPECT_EQ(a - (a - b), b);
  EXPECT_LT(b, a);
  EXPECT_GT(a, b);

  // Same fields, different kind: comparing does no time zone conversion, so the two are equal.
  DateTime local = a;
  local.kind = DateTimeKind::Local;
  EXPECT_EQ(local, a);
}

TEST(DateTimeTest, OutOfRangeFieldsRollOverAndAreNotValid) {
  struct Case {
    DateTime given;
    DateTime means;
  };
  // Fields count on from their neighbours: month 0 is the December before, month -11 is 12 months
  // before month 1, and day 0 of March is the last day of February.
  const Case cases[] = {
      {{2024, 13, 1}, {2025, 1, 1}},
      {{2024, 0, 15}, {2023, 12, 15}},
      {{2024, -11, 1}, {2023, 1, 1}},
      {{2024, 3, 0}, {2024, 2, 29}},
      {{2023, 2, 29}, {2023, 3, 1}},
      {{2024, 1, 1, 24, 0, 0}, {2024, 1, 2}},
      {{2024, 1, 1, 0, 0, 0, -1}, {2023, 12, 31, 23, 59, 59, 999}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.given.IsValid()) << c.means.ToIsoString();
    EXPECT_TRUE(c.means.IsValid()) << c.means.ToIsoString();
    EXPECT_EQ(c.given, c.means);
    // The trip through milliseconds is what normalizes the fields; the == above passes even while
    // they are out of range.
    ExpectFields(DateTime::FromMilliseconds(c.given.ToMilliseconds()), c.means);
  }
  // Years 0 and 10000 lie just outside the supported range of 1 to 9999.
  EXPECT_FALSE((DateTime{0, 12, 31}).IsValid());
  EXPECT_FALSE((DateTime{10000, 1, 1}).IsValid());
  EXPECT_FALSE((DateTime{2024, 1, 1, 0, 60}).IsValid());
}

TEST(DateTimeTest, DayOfWeekDayOfYearAndDate) {
  struct Case {
    DateTime t;
    Weekday weekday;
    int dayOfYear;
  };
  // 29 February is day 31 + 29 = 60, and only a leap year reaches day 366.
  const Case cases[] = {
      {{1, 1, 1}, Weekday::Monday, 1},
      {{1970, 1, 1}, Weekday::Thursday, 1},
      {{2000, 1, 1}, Weekday::Saturday, 1},
      {{2024, 2, 29, 23, 59}, Weekday::Thursday, 60},
      {{2024, 12, 31}, Weekday::Tuesday, 366},
      {{2023, 12, 31}, Weekday::Sunday, 365},
      {{9999, 12, 31}, Weekday::Friday, 365},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.DayOfWeek(), c.weekday) << c.t.ToIsoString();
    EXPECT_EQ(c.t.DayOfYear(), c.dayOfYear) << c.t.ToIsoString();
  }
  const DateTime date = Utc(2024, 2, 29, 23, 59, 58, 7).Date();
  ExpectFields(date, Utc(2024, 2, 29));
  EXPECT_EQ(date.kind, DateTimeKind::Utc);
}

}  // namespace
}  // namespace engine
