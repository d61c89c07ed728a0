#pragma once
#include <string>

#include "engine/core/app/runtime_platform.h"
#include "engine/core/app/system_language.h"
#include "engine/core/clock/date_time.h"

namespace engine {

// The current World's application and device information.
struct Application {
  static RuntimePlatform platform();
  static std::string version();
  static std::string identifier();
  static std::string productName();
  static std::string companyName();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static SystemLanguage systemLanguage();
  static bool isFocused();
  static bool internetReachable();
  // Ends the run after the current frame (the backend stops its loop and quits the World).
  static void Quit();
};

struct SystemInfo {
  static std::string deviceModel();
  static std::string deviceName();
  static std::string deviceUniqueIdentifier();
  static std::string operatingSystem();
};

struct Screen {
  static int width();
  static int height();
  static float dpi();
};

// Wall-clock dates for game logic, from the World's injectable clock.
struct Clock {
  static DateTime UtcNow();
  static DateTime Now();  // local time
};

}  // namespace engine
