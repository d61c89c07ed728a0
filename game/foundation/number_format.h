#pragma once
#include <cstdint>
#include <string>

namespace game {

// "{0:n0}": the number with thousands separators and no decimals ("-1,234,567").
std::string FormatN0(int64_t value);

}  // namespace game
