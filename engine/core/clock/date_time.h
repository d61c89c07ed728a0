#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock/time_span.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day in the proleptic Gregorian calendar, to the
// millisecond, for years 1 to 9999. Game code gets the current one from a
// WallClock, never from the system.
//
// Fields outside their range roll over wherever a DateTime is turned into an
// instant (month 13 is January of the next year, day 0 the last day of the
// previous month); results beyond the supported years are clamped to the
// first or last millisecond. Comparisons and differences look at the instant
// only, not at the kind.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  // Milliseconds since 0001-01-01 00:00:00.000, the base of all arithmetic.
  static DateTime FromMilliseconds(std::int64_t milliseconds, DateTimeKind kind = DateTimeKind::Unspecified);
  std::int64_t ToMilliseconds() const;
  // Since 1970-01-01 00:00:00; ToUnix* round toward the past.
  static DateTime FromUnixSeconds(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
  std::int64_t ToUnixSeconds() const;
  std::int64_t ToUnixMilliseconds() const;

  // Every field within its range for the month and year.
  bool IsValid() const;

  // Fractions are rounded to the nearest millisecond. The kind is kept.
  DateTime Add(TimeSpan span) const;
  DateTime AddMilliseconds(std::int64_t milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;

  // Midnight at the start of the same day.
  DateTime Date() const;
  Weekday DayOfWeek() const;
  // 1 to 366.
  int DayOfYear() const;

  // Custom format, with invariant English names:
  //   yyyy year (yyy+ pads to the count)   yy, y  year % 100 (2 digits / as is)
  //   MM, M  month   MMM Jan   MMMM January   dd, d  day   ddd Mon   dddd Monday
  //   HH, H  hour 0-23   hh, h  hour 1-12   tt AM/PM   t A/P
  //   mm, m  minute   ss, s  second   fff  milliseconds (f, ff, ffff... digits)
  // Any other character is copied; quote text in '...' or "..." or escape one
  // character with a backslash to keep letters from being read as specifiers.
  std::string ToString(std::string_view format) const;
  // "yyyy-MM-ddTHH:mm:ss.fff", with "Z" appended for Utc.
  std::string ToIsoString() const;

  // Reads text written with the same format, matched exactly. Doubled
  // specifiers take exactly two digits, single ones one or two; two-digit
  // years mean 1950-2049; hh without tt is taken as AM. Missing fields
  // default to 0001-01-01 00:00:00.000. Returns nullopt for text that does
  // not match or names an impossible date.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view format,
                                       DateTimeKind kind = DateTimeKind::Unspecified);
  // "yyyy-MM-ddTHH:mm:ss" with optional ".fff" fraction and optional "Z"
  // (which makes the result Utc).
  static std::optional<DateTime> ParseIso(std::string_view text);

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ToMilliseconds() == b.ToMilliseconds(); }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.ToMilliseconds() <=> b.ToMilliseconds();
  }
};

inline DateTime operator+(const DateTime& t, TimeSpan span) { return t.Add(span); }
inline DateTime operator-(const DateTime& t, TimeSpan span) { return t.Add(-span); }
inline TimeSpan operator-(const DateTime& a, const DateTime& b) {
  return TimeSpan::FromMilliseconds(a.ToMilliseconds() - b.ToMilliseconds());
}

}  // namespace engine
