#pragma once

#include <ostream>

#include "engine/core/clock/date_time.h"
#include "engine/core/clock/time_span.h"

namespace engine {

// Readable failure messages in clock tests.
inline void PrintTo(const DateTime& t, std::ostream* os) { *os << t.ToIsoString(); }
inline void PrintTo(const TimeSpan& span, std::ostream* os) { *os << span.totalMilliseconds << " ms"; }

}  // namespace engine
