/*
 * Supplies the current date from the system or from a value set by hand; local time is derived in
 * one place, from UtcNow and LocalOffsetMinutes.
 */
#include "engine/core/clock/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime WallClock::Now() const {
  DateTime local = UtcNow().AddMinutes(LocalOffsetMinutes());
  // AddMinutes keeps the Utc kind, so the result is relabelled. 20:00 UTC at offset 420 becomes
  // 03:00 the next day.
  local.kind = DateTimeKind::Local;
  return local;
}

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count();
  return DateTime::FromUnixMilliseconds(ms, DateTimeKind::Utc);
}

int SystemClock::LocalOffsetMinutes() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the conversion fails, local time equals UTC.
  if (localtime_r(&now, &local) == nullptr) return 0;
  // tm_gmtoff counts seconds east of UTC: 25200 gives 420.
  return static_cast<int>(local.tm_gmtoff / 60);
}

ManualClock::ManualClock(DateTime utc, int localOffsetMinutes) : localOffsetMinutes_(localOffsetMinutes) {
  Set(utc);
}

void ManualClock::Set(DateTime utc) {
  // The trip through milliseconds also rolls over out-of-range fields.
  utc_ = DateTime::FromMilliseconds(utc.ToMilliseconds(), DateTimeKind::Utc);
}

void ManualClock::Advance(TimeSpan span) { utc_ = utc_.Add(span); }

void ManualClock::AdvanceSeconds(double seconds) { utc_ = utc_.AddSeconds(seconds); }

}  // namespace engine
