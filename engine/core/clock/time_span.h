/*
 * Keeps a duration as a single signed millisecond count, from which the totals, the whole
 * components, the ordering and the arithmetic are derived. The factories taking a double round to
 * that count, while FromMilliseconds stores its argument unchanged.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time, to the millisecond.
struct TimeSpan {
  static constexpr std::int64_t kMillisecondsPerSecond = 1000;
  static constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
  static constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
  static constexpr std::int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

  std::int64_t totalMilliseconds = 0;

  static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return {milliseconds}; }
  // Rounded to the nearest millisecond.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  // The count becomes a double before the division, so the fraction survives: 1500 ms gives 1.5
  // here, where Seconds() gives 1.
  constexpr double TotalSeconds() const { return static_cast<double>(totalMilliseconds) / kMillisecondsPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(totalMilliseconds) / kMillisecondsPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(totalMilliseconds) / kMillisecondsPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(totalMilliseconds) / kMillisecondsPerDay; }

  // Whole components; each carries the sign of the span, so -90 minutes is
  // Hours() == -1 and Minutes() == -30.
  constexpr std::int64_t Days() const { return totalMilliseconds / kMillisecondsPerDay; }
  // Division drops the smaller units and the remainder drops whole days, which Days() reports. For
  // 90,061,001 ms, 90,061,001 / 3,600,000 is 25 and 25 % 24 is 1, next to Days() == 1.
  constexpr int Hours() const { return static_cast<int>(totalMilliseconds / kMillisecondsPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(totalMilliseconds / kMillisecondsPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(totalMilliseconds / kMillisecondsPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(totalMilliseconds % kMillisecondsPerSecond); }

  // Compares the counts and also supplies ==, so 60 seconds and 1 minute are equal.
  friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.totalMilliseconds + b.totalMilliseconds}; }
constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.totalMilliseconds - b.totalMilliseconds}; }
constexpr TimeSpan operator-(TimeSpan a) { return {-a.totalMilliseconds}; }

}  // namespace engine
