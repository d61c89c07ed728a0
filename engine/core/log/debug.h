#pragma once
#include <initializer_list>
#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"

namespace engine {

// The debug log of the current World (stderr and the capture tests read). Safe from any thread.
struct Debug {
  // At debug level: a run shows it only when asked to (kerbsprint --log debug).
  static void Log(std::string_view message);
  // Log of `parts` joined into one line, with no string made for it: for lines a steady frame writes.
  static void LogJoined(std::initializer_list<std::string_view> parts);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // Debug drawing; the headless backend ignores it.
  static void DrawRay(Vector3 origin, Vector3 direction, Color color = Color::white(), float duration = 0);
  static void DrawLine(Vector3 from, Vector3 to, Color color = Color::white(), float duration = 0);
};

}  // namespace engine
