/*
 * Does calendar arithmetic by turning the fields into one count of milliseconds since 0001-01-01
 * and back. Adding, truncating and finding the weekday all go through ToMilliseconds or
 * FromMilliseconds, so rollover and the limits 0 and kMaxMs are handled there. The Unix
 * conversions shift the same count by kUnixEpochMs. Underneath, DaysFromCivil and CivilFromDays
 * translate between dates and day numbers and must stay exact inverses.
 */
#include "engine/core/clock/date_time.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kMsPerDay = TimeSpan::kMillisecondsPerDay;

// Rounds toward minus infinity where / rounds toward zero: FloorDiv(-1, 12) is -1, not 0. Month 0
// and times before 1970 depend on it.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days from 0001-01-01 to the given date; month 1..12, any day (it adds
// linearly). After Howard Hinnant's days_from_civil.
constexpr std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // Days before a month counted from March as 0: April is 1 and gives 155 / 5 = 31, January is 10
  // and gives 1532 / 5 = 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 306: from 0000-03-01 to 0001-01-01
}

struct Civil {
  int year, month, day;
};

constexpr Civil CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 306;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days so far, then divides by 365. The last term holds the final day of an
  // era, 146096, in year 399: 146096 - 100 + 4 - 1 = 145999, just under 400 * 365.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(CivilFromDays(0).year == 1 && CivilFromDays(0).month == 1 && CivilFromDays(0).day == 1);

constexpr std::int64_t kUnixEpochMs = DaysFromCivil(1970, 1, 1) * kMsPerDay;
constexpr std::int64_t kMaxMs = DaysFromCivil(10000, 1, 1) * kMsPerDay - 1;

std::int64_t Clamp(std::int64_t ms) { return std::clamp<std::int64_t>(ms, 0, kMaxMs); }

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Tested before adding, because signed overflow is undefined.
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
  // Once clamped, the value is not negative, so plain / and % split it into day and time of day.
  const std::int64_t ms = Clamp(milliseconds);
  const Civil date = CivilFromDays(ms / kMsPerDay);
  const std::int64_t inDay = ms % kMsPerDay;
  return {date.year,
          date.month,
          date.day,
          static_cast<int>(inDay / TimeSpan::kMillisecondsPerHour),
          static_cast<int>(inDay / TimeSpan::kMillisecondsPerMinute % 60),
          static_cast<int>(inDay / TimeSpan::kMillisecondsPerSecond % 60),
          static_cast<int>(inDay % 1000),
          kind};
}

std::int64_t DateTime::ToMilliseconds() const {
  // Roll the month into the year first; the year bound keeps the products
  // below far from overflow and well outside the clamped range anyway.
  const std::int64_t y = std::clamp<std::int64_t>(year + FloorDiv(month - 1LL, 12), -20000, 20000);
  // Brings the month into 1..12. For month 0, month - 1 is -1 and floors to -1: the year drops by
  // one and m is -1 + 12 + 1 = 12.
  const std::int64_t m = month - 1LL - FloorDiv(month - 1LL, 12) * 12 + 1;
  const std::int64_t ms = DaysFromCivil(y, m, day) * kMsPerDay + hour * TimeSpan::kMillisecondsPerHour +
                          minute * TimeSpan::kMillisecondsPerMinute +
                          second * TimeSpan::kMillisecondsPerSecond + millisecond;
  return Clamp(ms);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, DateTimeKind kind) {
  // Wider than the whole supported span, so an extreme input still ends at the first or last
  // millisecond, while the product with 1000 cannot overflow.
  const std::int64_t bound = kMaxMs / 1000 + 1;
  return FromUnixMilliseconds(std::clamp(seconds, -bound, bound) * 1000, kind);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
  return FromMilliseconds(SaturatingAdd(milliseconds, kUnixEpochMs), kind);
}

// One millisecond before 1970 is second -1, not 0.
std::int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ToUnixMilliseconds(), 1000); }

std::int64_t DateTime::ToUnixMilliseconds() const { return ToMilliseconds() - kUnixEpochMs; }

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         millisecond >= 0 && millisecond < 1000;
}

DateTime DateTime::Add(TimeSpan span) const { return AddMilliseconds(span.totalMilliseconds); }

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
  return FromMilliseconds(SaturatingAdd(ToMilliseconds(), milliseconds), kind);
}

DateTime DateTime::AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
DateTime DateTime::AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
DateTime DateTime::AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
DateTime DateTime::AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

DateTime DateTime::Date() const {
  return FromMilliseconds(ToMilliseconds() / kMsPerDay * kMsPerDay, kind);
}

// For example, 1970-01-01 is day 719162, and 719163 % 7 is 4, Thursday.
Weekday DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Weekday>((ToMilliseconds() / kMsPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  // Rolled over first, so that the year subtracted is the one the date really falls in. 1 March
  // 2024 gives 60 + 1 = 61.
  const DateTime t = FromMilliseconds(ToMilliseconds());
  return static_cast<int>(DaysFromCivil(t.year, t.month, t.day) - DaysFromCivil(t.year, 1, 1)) + 1;
}

}  // namespace engine
