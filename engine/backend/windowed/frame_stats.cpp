/*
 * Sorts its own copy of the frame times and picks percentiles by rank; an empty run gives zeros.
 */
#include "engine/backend/windowed/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameTimeSummary SummarizeFrameTimes(std::vector<double> ms) {
  FrameTimeSummary s;
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  const auto rank = [&](double p) {
    // Ten samples at 0.95 give ceil(9.5) = 10, the tenth smallest.
    const size_t k = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
    return ms[std::clamp<size_t>(k, 1, ms.size()) - 1];
  };
  s.count = static_cast<int>(ms.size());
  s.p50 = rank(0.50);
  s.p95 = rank(0.95);
  s.max = ms.back();
  return s;
}

}  // namespace engine
