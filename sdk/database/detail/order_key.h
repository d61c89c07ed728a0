#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/database/value.h"

// How children compare in a query, shared by the in-memory ordering and the SQLite store's index,
// so that both give the same order.
namespace sdk::detail {

// The key as a 32-bit integer, when it is one written plainly ("7", "-3"; not "07" nor "-0").
std::optional<int64_t> IntegerKey(std::string_view key);

// Bytes that compare (as bytes, shorter first) the way keys are ordered: 32-bit integer keys
// first, numerically, then the others by their bytes.
std::string KeyOrderBytes(std::string_view key);

// A value's group in a child order: 0 nothing, 1 false, 2 true, 3 a number, 4 a text, 5 an object.
int ValueRank(const DatabaseValue* value);

}  // namespace sdk::detail
