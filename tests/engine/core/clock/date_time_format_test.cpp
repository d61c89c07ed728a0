/*
 * Checks how DateTime is written and read with format strings. Tables pin ToString and Parse one
 * pattern at a time, including texts that Parse must refuse with nullopt. A further test writes
 * dates across the calendar in several formats and parses each text back, which ties the two
 * directions together. The last covers the fixed ISO form, where a trailing Z carries the Utc
 * kind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/clock/date_time.h"
#include "tests/engine/core/clock/date_time_printer.h"

namespace engine {
namespace {

struct FormatCase {
  DateTime t;
  const char* format;
  const char* expected;
};

// For 14:07:09.045, h gives 14 - 12 = 2 and tt gives PM, while hour 0 prints as 12 AM. Fraction
// digits are cut, not rounded: 45 ms is 045 as fff, 04 as ff and 0 as f, and ffff pads to 0450.
// Quotes and backslashes turn format letters into literal text, and a lone backslash at the end
// prints itself.
TEST(DateTimeFormatTest, ToStringTable) {
  const DateTime afternoon{2024, 3, 5, 14, 7, 9, 45};  // a Tuesday
  const FormatCase cases[] = {
      {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
      {afternoon, "dd_MM_yyyy", "05_03_2024"},
      {afternoon, "HH:mm:ss", "14:07:09"},
      {afternoon, "MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
      {afternoon, "M/d/yy h:m:s tt", "3/5/24 2:7:9 PM"},
      {afternoon, "hh:mm t", "02:07 P"},
      {afternoon, "H", "14"},
      {afternoon, "fff|ff|f|ffff", "045|04|0|0450"},
      {afternoon, "ddd dd MMM yyyy", "Tue 05 Mar 2024"},
      {afternoon, "dddd, MMMM d", "Tuesday, March 5"},
      {afternoon, "yyyy-MM-ddTHH:mm:ss", "2024-03-05T14:07:09"},
      {afternoon, "yyyyMMdd_HHmmss", "20240305_140709"},
      {afternoon, "'Day' d, \"hh\" h", "Day 5, hh 2"},
      {afternoon, "\\d\\a\\y d\\", "day 5\\"},
      {afternoon, "", ""},
      {{2024, 1, 1, 0, 30}, "h:mm tt", "12:30 AM"},
      {{2024, 1, 1, 12, 0}, "hh:mm tt", "12:00 PM"},
      {{2024, 1, 1, 23, 5}, "h:mm tt", "11:05 PM"},
      {{2005, 1, 1}, "y|yy|yyy|yyyy|yyyyy", "5|05|2005|2005|02005"},
      {{5, 1, 1}, "y|yyy|yyyy", "5|005|0005"},
      {{2024, 13, 1}, "yyyy-MM-dd", "2025-01-01"},  // rolled over first
  };
  for (const FormatCase& c : cases) EXPECT_EQ(c.t.ToString(c.format), c.expected) << c.format;
}

struct ParseCase {
  const char* text;
  const char* format;
  std::optional<DateTime> expected;
};

// Parts absent from the format default to midnight on 1 January of year 1, so 14:07:09 alone lands
// on 0001-01-01. Two-digit years split between centuries: 99 reads as 1999 and 49 as 2049. An hh
// of 12 without a marker means hour 0. A part may appear twice if both values agree, and a weekday
// name must fit the date.
TEST(DateTimeFormatTest, ParseTable) {
  const ParseCase cases[] = {
      {"2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss", DateTime{2024, 3, 5, 14, 7, 9}},
      {"05_03_2024", "dd_MM_yyyy", DateTime{2024, 3, 5}},
      {"14:07:09", "HH:mm:ss", DateTime{1, 1, 1, 14, 7, 9}},
      {"03/05/2024 14:07:09", "MM/dd/yyyy HH:mm:ss", DateTime{2024, 3, 5, 14, 7, 9}},
      {"3/5/24 2:07:09 PM", "M/d/yy h:mm:ss tt", DateTime{2024, 3, 5, 14, 7, 9}},
      {"12/31/99", "M/d/yy", DateTime{1999, 12, 31}},
      {"1/1/49", "M/d/yy", DateTime{2049, 1, 1}},
      {"12:30 am", "hh:mm tt", DateTime{1, 1, 1, 0, 30}},
      {"12:30 PM", "hh:mm tt", DateTime{1, 1, 1, 12, 30}},
      {"11:30 P", "hh:mm t", DateTime{1, 1, 1, 23, 30}},
      {"12:30", "hh:mm", DateTime{1, 1, 1, 0, 30}},
      {"2024-03-05T14:07:09.045", "yyyy-MM-ddTHH:mm:ss.fff", DateTime{2024, 3, 5, 14, 7, 9, 45}},
      {"9.5", "s.f", DateTime{1, 1, 1, 0, 0, 9, 500}},
      {"9.12345", "s.fffff", DateTime{1, 1, 1, 0, 0, 9, 123}},
      {"Tue 05 mar 2024", "ddd dd MMM yyyy", DateTime{2024, 3, 5}},
      {"TUESDAY 5 MARCH 2024", "dddd d MMMM yyyy", DateTime{2024, 3, 5}},
      {"Day 5 of 2024", "'Day' d \\o\\f yyyy", DateTime{2024, 1, 5}},
      {"2024 2024", "yyyy yyyy", DateTime{2024, 1, 1}},
      {"14 PM", "HH tt", DateTime{1, 1, 1, 14}},
      {"2024-02-29", "yyyy-MM-dd", DateTime{2024, 2, 29}},
      // Rejected:
      {"2023-02-29", "yyyy-MM-dd", std::nullopt},       // not a leap year
      {"2024-04-31", "yyyy-MM-dd", std::nullopt},       // April has 30 days
      {"2024-3-05", "yyyy-MM-dd", std::nullopt},        // MM wants two digits
      {"24-03-05", "yyyy-MM-dd", std::nullopt},         // yyyy wants four
      {"2024-03-05x", "yyyy-MM-dd", std::nullopt},      // trailing text
      {"2024-03-0", "yyyy-MM-dd", std::nullopt},        // truncated
      {"2024/03/05", "yyyy-MM-dd", std::nullopt},       // wrong separator
      {"", "yyyy", std::nullopt},
      {"25:00", "HH:mm", std::nullopt},
      {"13:00 PM", "hh:mm tt", std::nullopt},
      {"00:00 AM", "hh:mm tt", std::nullopt},
      {"14 AM", "HH tt", std::nullopt},                 // contradicts itself
      {"10:61", "HH:mm", std::nullopt},
      {"Mon 05 Mar 2024", "ddd dd MMM yyyy", std::nullopt},  // that was a Tuesday
      {"05 Mrz 2024", "dd MMM yyyy", std::nullopt},
      {"2024 2025", "yyyy yyyy", std::nullopt},
      {"0000-01-01", "yyyy-MM-dd", std::nullopt},
      {"9.1234567891", "s.ffffffffff", std::nullopt},
      {"-1", "d", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    const std::optional<DateTime> parsed = DateTime::Parse(c.text, c.format);
    SCOPED_TRACE(std::string(c.text) + " as " + c.format);
    // Leaves the test when only one side has a value, so c.expected can be dereferenced below
    // whenever parsed holds a date.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << (parsed ? parsed->ToIsoString() : "nullopt");
    if (parsed) {
      EXPECT_EQ(parsed->ToIsoString(), c.expected->ToIsoString());
      // The ISO text marks only Utc, so a wrong Local would slip through the comparison above.
      EXPECT_EQ(parsed->kind, DateTimeKind::Unspecified);
    }
  }
}

TEST(DateTimeFormatTest, ParseReadsBackWhatToStringWrote) {
  // Each format keeps the full date and the time down to milliseconds, since whatever is left out
  // couldn't be read back. The 12-hour one needs tt for the same reason.
  const char* formats[] = {
      "yyyy-MM-dd HH:mm:ss.fff",
      "dd_MM_yyyy HH:mm:ss'.'fff",
      "MM/dd/yyyy hh:mm:ss.fff tt",
      "dddd d MMMM yyyy H:m:s.fff",
      "ddd, dd MMM yyyy HH:mm:ss.fff",
      "yyyyMMddHHmmssfff",
  };
  // Strides through the whole calendar, hitting all sorts of days and times.
  const std::int64_t stride = 7919LL * 86400 * 1000 + 12345678;
  const std::int64_t end = DateTime{9999, 12, 31}.ToMilliseconds();
  int checked = 0;
  // Each step adds 7919 days and 3:25:45.678, so both the date and the time of day shift between
  // samples. Over 3652058 days that makes 462 samples, and with six formats 2772 checks.
  for (std::int64_t ms = 0; ms < end; ms += stride) {
    const DateTime t = DateTime::FromMilliseconds(ms, DateTimeKind::Utc);
    for (const char* format : formats) {
      const std::string text = t.ToString(format);
      // These formats don't write the kind, so it has to be passed in again.
      const std::optional<DateTime> back = DateTime::Parse(text, format, DateTimeKind::Utc);
      ASSERT_TRUE(back.has_value()) << text << " as " << format;
      ASSERT_EQ(*back, t) << text << " as " << format;
      ASSERT_EQ(back->kind, DateTimeKind::Utc);
      ++checked;
    }
  }
  // Catches a loop that ends early or never runs, where the assertions inside would pass without
  // having checked much.
  EXPECT_GT(checked, 2000);
}

TEST(DateTimeFormatTest, IsoFormRoundTripsAndMarksUtc) {
  const DateTime utc{2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc};
  EXPECT_EQ(utc.ToIsoString(), "2024-03-05T14:07:09.045Z");
  const std::optional<DateTime> back = DateTime::ParseIso(utc.ToIsoString());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, utc);
  EXPECT_EQ(back->kind, DateTimeKind::Utc);

  const DateTime local{2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Local};
  // A Local time gets no suffix, so its kind is lost in the text.
  EXPECT_EQ(local.ToIsoString(), "2024-03-05T14:07:09.000");

  const std::optional<DateTime> plain = DateTime::ParseIso("2024-03-05T14:07:09");
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, (DateTime{2024, 3, 5, 14, 7, 9}));
  EXPECT_EQ(plain->kind, DateTimeKind::Unspecified);

  // The T and the seconds are required, while the fraction and the Z may be left out.
  EXPECT_FALSE(DateTime::ParseIso("2024-03-05 14:07:09"));
  EXPECT_FALSE(DateTime::ParseIso("2024-03-05T14:07"));
  EXPECT_FALSE(DateTime::ParseIso("Z"));
  EXPECT_FALSE(DateTime::ParseIso(""));
}

}  // namespace
}  // namespace engine
