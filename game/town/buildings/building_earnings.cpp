/*
 * Turns time away into a capped count of paid periods, and collect times into UTC text and back.
 */
#include "game/town/buildings/building_earnings.h"

#include <algorithm>

namespace game {

int BuildingEarnings::Periods(TimeSpan elapsed) {
  if (elapsed.totalMilliseconds < 0) return 0;
  const std::int64_t hours = elapsed.totalMilliseconds / TimeSpan::kMillisecondsPerHour;
  // Capped while still 64-bit, so a huge span can't overflow the int: 5 h 59 min gives 5, then 2.
  return static_cast<int>(std::min<std::int64_t>(hours / kPeriodHours, kMaxPeriods));
}

std::string CollectStamp::Write(const DateTime& utc) {
  DateTime stamp = utc;
  stamp.kind = DateTimeKind::Utc;
  return stamp.ToIsoString();
}

std::optional<DateTime> CollectStamp::Read(std::string_view text) {
  std::optional<DateTime> parsed = DateTime::ParseIso(text);
  if (parsed) parsed->kind = DateTimeKind::Utc;
  return parsed;
}

}  // namespace game
