#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

// A database value: null (nothing there), a text, number or bool, or an object of children that
// keeps the order its children were written in (a record's fields stay in their order).
using DatabaseValue = nlohmann::ordered_json;

// Compact JSON text; bytes that are not UTF-8 become U+FFFD instead of failing the write.
std::string DumpJson(const DatabaseValue& value);

// The problem of the first object key under `value` that can't name a node; empty when none.
std::string ValueKeyProblem(const DatabaseValue& value);

// A query over a node's children: ordered by a child's value, or by key when `orderByChild` is
// empty; then limited to the first or last n.
struct QuerySpec {
  std::string orderByChild;
  std::optional<int> limitToFirst;
  std::optional<int> limitToLast;
  bool active() const { return !orderByChild.empty() || limitToFirst || limitToLast; }
};

// Empty when the query may run; otherwise why not (both limits, a limit below 1, a bad child).
std::string QueryProblem(const QuerySpec& query);

// The children of `node` in the query's order: children without the ordering child first, then
// false, true, numbers ascending, texts by bytes, objects; ties by key. Keys compare as the
// service compares them: those that are 32-bit integers first, numerically, then the others by
// bytes. Then the limit, keeping the ascending order. A node that is not an object has none.
std::vector<std::pair<std::string, DatabaseValue>> OrderChildren(const DatabaseValue& node, const QuerySpec& query);

}  // namespace sdk
