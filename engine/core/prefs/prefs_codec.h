#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/prefs/prefs_value.h"

namespace engine {

// The on-disk form of a PrefsStore: a JSON object of
//   key -> {"type": "int" | "float" | "string", "value": ...}
// Floats that JSON cannot hold are written as the strings "nan", "inf", "-inf".
// Invalid UTF-8 in keys or strings is written as U+FFFD.
std::string EncodePrefs(const PrefsValues& values);

// Strict inverse of EncodePrefs: anything of another shape is rejected, with
// the reason in `error`, rather than half-loaded.
std::optional<PrefsValues> DecodePrefs(std::string_view text, std::string& error);

}  // namespace engine
