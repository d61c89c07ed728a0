#pragma once

#include "engine/core/clock/date_time.h"
#include "engine/core/clock/time_span.h"

namespace engine {

// Source of wall-clock dates for game logic, injected so tests control time.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC, e.g. 420 for UTC+7.
  virtual int LocalOffsetMinutes() const = 0;

  // UtcNow shifted by the local offset, with kind Local.
  DateTime Now() const;
};

// The machine's clock and time zone.
class SystemClock final : public WallClock {
 public:
  DateTime UtcNow() const override;
  // The offset in effect right now, daylight saving included.
  int LocalOffsetMinutes() const override;
};

// A clock that moves only when told to. Starts at 2000-01-01 00:00:00 UTC.
class ManualClock final : public WallClock {
 public:
  ManualClock() = default;
  explicit ManualClock(DateTime utc, int localOffsetMinutes = 0);

  DateTime UtcNow() const override { return utc_; }
  int LocalOffsetMinutes() const override { return localOffsetMinutes_; }

  // `utc` is taken as UTC whatever its kind.
  void Set(DateTime utc);
  void Advance(TimeSpan span);
  void AdvanceSeconds(double seconds);
  void SetLocalOffsetMinutes(int minutes) { localOffsetMinutes_ = minutes; }

 private:
  DateTime utc_{2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc};
  int localOffsetMinutes_ = 0;
};

}  // namespace engine
