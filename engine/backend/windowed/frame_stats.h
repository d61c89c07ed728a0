#pragma once
#include <vector>

namespace engine {

// Percentiles of a run's frame times (nearest rank), in milliseconds.
struct FrameTimeSummary {
  int count = 0;
  double p50 = 0;
  double p95 = 0;
  double max = 0;
};

FrameTimeSummary SummarizeFrameTimes(std::vector<double> milliseconds);

}  // namespace engine
