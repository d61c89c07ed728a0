#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/app/application_info.h"
#include "engine/core/app/screen_info.h"
#include "engine/core/clock/clock.h"
#include "engine/core/log/log.h"

namespace engine {

// How a World is set up: the game's executable fills it from the host and its settings; the
// test harness fills it for a deterministic headless run.
struct WorldConfig {
  uint32_t randomSeed = 1;
  // Empty: the preference store lives in memory (tests); otherwise it is this file.
  std::optional<std::filesystem::path> prefsPath;
  bool echoLog = true;
  // Echoed log lines start at this level; the capture keeps every level.
  LogLevel echoLevel = LogLevel::Debug;
  // Default: the system clock.
  std::shared_ptr<WallClock> clock;
  ApplicationInfo application;
  ScreenInfo screen;
};

}  // namespace engine
