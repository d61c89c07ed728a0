#pragma once

namespace engine {

// The current World's frame clock. Inside a fixed step, deltaTime is the fixed step and time is
// the fixed step's time.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // 0 pauses scaled time and fixed steps
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static int frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
