#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored preference; the alternative is the type it was set with.
using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

}  // namespace engine
