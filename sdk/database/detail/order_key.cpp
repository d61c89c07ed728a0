/*
 * Turns keys into bytes that sort in query order, and ranks values by type for ordering by a
 * child.
 */
#include "sdk/database/detail/order_key.h"

#include <charconv>

namespace sdk::detail {

std::optional<int64_t> IntegerKey(std::string_view key) {
  int64_t n = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  // The whole key has to be used up, so "7a" and an empty key are texts.
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  // "01" and "-0" are texts.
  if (std::to_string(n) != key) return std::nullopt;
  return n;
}

std::string KeyOrderBytes(std::string_view key) {
  if (std::optional<int64_t> n = IntegerKey(key)) {
    // Offset into 0..2^32-1 and written big-endian, so that the bytes compare as the numbers do.
    const uint32_t u = static_cast<uint32_t>(*n - INT32_MIN);
    // The leading 0 sorts integers before texts, which start with 1. "-3" gives 7f ff ff fd after
    // it and "7" gives 80 00 00 07, so -3 comes first.
    return std::string{'\0', static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                       static_cast<char>(u)};
  }
  std::string bytes(1, '\1');
  bytes += key;
  return bytes;
}

int ValueRank(const DatabaseValue* v) {
  // A missing child and a JSON null rank the same.
  if (!v || v->is_null()) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 2 : 1;
  if (v->is_number()) return 3;
  if (v->is_string()) return 4;
  return 5;
}

}  // namespace sdk::detail
