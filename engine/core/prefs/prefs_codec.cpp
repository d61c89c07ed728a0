/*
 * Converts a preferences map to indented JSON text and back. The type is stored by name beside
 * each value, so the reader need not infer it from how a number happens to be written. Decoding
 * first checks the text as a whole, then each entry on its own, which ends up either in the result
 * or in the list of dropped keys. Both directions have to change together: a new value type needs
 * a branch in each.
 */
#include "engine/core/prefs/prefs_codec.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

json EncodeFloat(float value) {
  // JSON has no literal for these, and the library would write them as null, which DecodeFloat
  // refuses.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // A float widened to double is exact, and the shortest double text reads
  // back to the same double, so the float survives the trip bit for bit.
  return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const json& value) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  // Integer numbers pass as well, so a hand-edited 3 reads as 3.0f.
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Out of float range would be undefined to convert, and never written by us.
  if (std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<std::int32_t> DecodeInt(const json& value) {
  // is_number_integer is true for unsigned numbers too, so this case must come first: 3000000000
  // is compared as unsigned and refused, and a number beyond the int64 range cannot wrap into a
  // negative one. A value written as 1.0 is a float to the parser and matches neither branch.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

}  // namespace

std::string EncodePrefs(const PrefsValues& values) {
  json root = json::object();
  for (const auto& [key, value] : values) {
    json entry;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      entry = {{"type", "int"}, {"value", *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      entry = {{"type", "float"}, {"value", EncodeFloat(*f)}};
    } else {
      entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    root[key] = std::move(entry);
  }
  // The library's default error handler throws on invalid UTF-8; with replace, one bad string
  // cannot stop the whole save.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<PrefsValues> DecodePrefs(std::string_view text, std::string& error, std::vector<std::string>& dropped) {
  // With exceptions off, malformed text comes back as a discarded value, which has to be tested
  // before anything else.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "top level is not an object";
    return std::nullopt;
  }
  PrefsValues values;
  for (const auto& [key, entry] : root.items()) {
    const auto fail = [&](const char* why) { dropped.push_back("key \"" + key + "\": " + why); };
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value")) {
      fail("expected an object with exactly \"type\" and \"value\"");
      continue;
    }
    const json& type = entry["type"];
    const json& value = entry["value"];
    // A type that is not a string equals none of these names and falls through to the last branch,
    // so it needs no check of its own.
    if (type == "int") {
      const std::optional<std::int32_t> i = DecodeInt(value);
      if (i) values.emplace(key, *i);
      else fail("value is not a 32-bit integer");
    } else if (type == "float") {
      const std::optional<float> f = DecodeFloat(value);
      if (f) values.emplace(key, *f);
      else fail("value is not a float");
    } else if (type == "string") {
      if (value.is_string()) values.emplace(key, value.get<std::string>());
      else fail("value is not a string");
    } else {
      fail("unknown type");
    }
  }
  return values;
}

}  // namespace engine
