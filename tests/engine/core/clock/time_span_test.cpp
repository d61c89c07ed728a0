/*
 * Checks TimeSpan, a signed count of milliseconds. The components split that count into days down
 * to milliseconds, whereas the totals express all of it in one unit; the factories are pinned for
 * rounding and saturation.
 */
#include "engine/core/clock/time_span.h"

#include <gtest/gtest.h>

#include "tests/engine/core/clock/date_time_printer.h"

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsCarryTheSignOfTheSpan) {
  struct Case {
    TimeSpan span;
    std::int64_t days;
    int hours, minutes, seconds, milliseconds;
  };
  // 26 hours are 1 day and 2 hours, so the third span splits into 1, 2, 3, 4, 5. A negative span
  // has no positive parts: -90 minutes is -1 hour and -30 minutes, not -2 hours and +30.
  const Case cases[] = {
      {TimeSpan::FromMinutes(90), 0, 1, 30, 0, 0},
      {TimeSpan::FromMinutes(-90), 0, -1, -30, 0, 0},
      {TimeSpan::FromMilliseconds(((26 * 60 + 3) * 60 + 4) * 1000LL + 5), 1, 2, 3, 4, 5},
      {TimeSpan::FromDays(-400.5), -400, -12, 0, 0, 0},
      {TimeSpan::FromSeconds(59.999), 0, 0, 0, 59, 999},
      {TimeSpan{}, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span.totalMilliseconds);
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
    EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
  }
}

TEST(TimeSpanTest, TotalsAndFactoriesAgree) {
  const TimeSpan span = TimeSpan::FromHours(36);
  EXPECT_EQ(span.totalMilliseconds, 36 * TimeSpan::kMillisecondsPerHour);
  EXPECT_EQ(span.TotalDays(), 1.5);
  EXPECT_EQ(span.TotalHours(), 36.0);
  EXPECT_EQ(span.TotalMinutes(), 2160.0);
  EXPECT_EQ(span.TotalSeconds(), 129600.0);
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004).totalMilliseconds, 0);  // rounds to the nearest
  // -0.6 ms is nearer to -1 than to 0; cutting off the fraction would give 0.
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0006).totalMilliseconds, -1);
  EXPECT_EQ(TimeSpan::FromSeconds(1e300).totalMilliseconds, INT64_MAX);  // saturates
  EXPECT_EQ(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(30), TimeSpan::FromSeconds(90));
  EXPECT_EQ(TimeSpan::FromMinutes(1) - TimeSpan::FromSeconds(90), -TimeSpan::FromSeconds(30));
  EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
}

}  // namespace
}  // namespace engine
