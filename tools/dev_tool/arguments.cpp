/*
 * Turns command-line text into numbers and points, throwing UsageError for text that does not fit,
 * so a caller gets a usable value or no return at all. Point splits at the commas and hands the
 * parts to Number, and failures are worded and thrown by Bad.
 */
#include "tools/dev_tool/arguments.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace dev_tool {

namespace {

[[noreturn]] void Bad(std::string_view what, std::string_view text, std::string_view wanted) {
  throw UsageError{std::string(what) + ": '" + std::string(text) + "' is not " + std::string(wanted)};
}

}  // namespace

float Number(std::string_view text, std::string_view what) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use and still reports success, so the end
  // check is what refuses "1.5x". It also parses "inf" and "nan", which isfinite refuses.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    Bad(what, text, "a number");
  }
  return value;
}

int Count(std::string_view text, std::string_view what, int min) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min) {
    Bad(what, text, "a whole number from " + std::to_string(min));
  }
  return value;
}

engine::Vector3 Point(std::string_view text, std::string_view what) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  // "1,,3" gives three parts with an empty middle one: it passes the size check and Number then
  // refuses it as the y part.
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', from)) {
    parts.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  parts.push_back(text.substr(from));
  if (parts.size() != 3) Bad(what, text, "a point X,Y,Z");
  const std::string name(what);
  return {Number(parts[0], name + " x"), Number(parts[1], name + " y"), Number(parts[2], name + " z")};
}

}  // namespace dev_tool
