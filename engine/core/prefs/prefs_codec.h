#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefs/prefs_value.h"

namespace engine {

// The on-disk form of a PrefsStore: a JSON object of
//   key -> {"type": "int" | "float" | "string", "value": ...}
// Floats that JSON cannot hold are written as the strings "nan", "inf", "-inf".
// Invalid UTF-8 in keys or strings is written as U+FFFD.
std::string EncodePrefs(const PrefsValues& values);

// Strict inverse of EncodePrefs. A text that is not a JSON object is rejected as a whole, with
// the reason in `error`. An entry of another shape (a wrong type, a value out of range) is left
// out on its own, so one bad key costs only itself: each such entry is named, with its reason,
// in `dropped`.
std::optional<PrefsValues> DecodePrefs(std::string_view text, std::string& error, std::vector<std::string>& dropped);

}  // namespace engine
