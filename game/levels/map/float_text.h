#pragma once
#include <charconv>
#include <string>

namespace Tarnix {

// A float as the debug log shows it: the shortest text that reads back as the same value ("90",
// "0.25").
inline std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace Tarnix
