#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock/date_time.h"
#include "engine/core/clock/time_span.h"
#include "game/base/game_namespace.h"

namespace game {

// Idle earnings: one period per two whole hours away, four at the most.
struct BuildingEarnings {
  static constexpr int kPeriodHours = 2;
  static constexpr int kMaxPeriods = 4;

  // Whole hours of the whole span (24 h 30 min counts 24), halved, limited to 0..4; a negative
  // span (the clock was set back) pays none.
  static int Periods(TimeSpan elapsed);
  // The cash waiting after `elapsed` at `earningPerPeriod`.
  static int Earned(TimeSpan elapsed, int earningPerPeriod) { return Periods(elapsed) * earningPerPeriod; }
};

// The "_lastCollect" stamp: a UTC instant in the invariant ISO form, so that the device's
// culture, time zone or daylight saving never changes what it reads as.
struct CollectStamp {
  static std::string Write(const DateTime& utc);
  // None for text that is not such a stamp; a stamp without "Z" is read as UTC too.
  static std::optional<DateTime> Read(std::string_view text);
};

}  // namespace game
