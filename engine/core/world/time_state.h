#pragma once
#include <cstdint>

namespace engine {

// The frame clock the World advances; Time (time.h) is its read-only face for game code.
// Kept in double so long runs don't drift; Time hands out floats.
struct TimeState {
  double time = 0;                 // scaled, at the start of the current frame
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;            // scaled time of the last fixed step
  double fixedUnscaledTime = 0;
  double deltaTime = 0;            // scaled, clamped to maximumDeltaTime
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  // The float value game code sets and frame times arrive in, so that equal steps add up equally.
  double fixedDeltaTime = static_cast<double>(0.02f);
  double maximumDeltaTime = 1.0 / 3.0;
  int frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedTimeStep = false;
};

}  // namespace engine
