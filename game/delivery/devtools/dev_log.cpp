/*
 * Formats values and the shared missing-field message for the developer tools' log lines.
 */
#include "game/delivery/devtools/dev_log.h"

#include <cstdio>
#include <cstdlib>

namespace game {

std::string DevLog::Number(float value) {
  char text[32];
  // Precision grows until the text parses back to the same float, so 0.5 stops at one digit. Nine
  // significant digits are enough for any finite float, which bounds the loop.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

std::string DevLog::Point(Vector3 value) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(value.x), static_cast<double>(value.y),
                static_cast<double>(value.z));
  return text;
}

void DevLog::MissingField(const Behaviour& tool, std::string_view component, std::string_view field) {
  Debug::LogError(std::string(component) + " on \"" + tool.gameObject()->name() + "\": " + std::string(field) +
                  " is not set");
}

}  // namespace game
