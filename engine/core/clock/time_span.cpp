/*
 * Converts fractional seconds, minutes, hours and days to whole milliseconds through one shared
 * helper, so the four factories round and treat extreme input alike.
 */
#include "engine/core/clock/time_span.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

TimeSpan FromScaled(double amount, std::int64_t millisecondsPerUnit) {
  const double milliseconds = std::round(amount * static_cast<double>(millisecondsPerUnit));
  // NaN has to be caught first: it fails every comparison, so the negated test below would turn it
  // into the minimum. It becomes a zero span instead.
  if (std::isnan(milliseconds)) return {};
  // Saturate instead of converting an out-of-range double, which is undefined.
  constexpr double kLimit = 9.2e18;
  if (!(milliseconds > -kLimit)) return {std::numeric_limits<std::int64_t>::min()};
  if (!(milliseconds < kLimit)) return {std::numeric_limits<std::int64_t>::max()};
  return {static_cast<std::int64_t>(milliseconds)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, kMillisecondsPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, kMillisecondsPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, kMillisecondsPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, kMillisecondsPerDay); }

}  // namespace engine
