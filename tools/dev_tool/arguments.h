#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/vector3.h"

namespace dev_tool {

// A command line that cannot be used: the tool prints the message and the usage, and exits 2.
struct UsageError {
  std::string message;
};

// A finite number, the whole of `text`; throws UsageError naming `what` and the text otherwise.
float Number(std::string_view text, std::string_view what);
// A whole number of at least `min`.
int Count(std::string_view text, std::string_view what, int min);
// "X,Y,Z".
engine::Vector3 Point(std::string_view text, std::string_view what);

}  // namespace dev_tool
