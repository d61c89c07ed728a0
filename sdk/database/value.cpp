/*
 * Checks and orders database values held as JSON trees. A caller vets a query with QueryProblem
 * and a value's keys with ValueKeyProblem; OrderChildren then copies a node's children into a
 * list, sorts it and cuts it to the limit without repeating those checks. The functions keep no
 * state, and problems come back as text, where an empty string means none.
 */
#include "sdk/database/value.h"

#include <algorithm>

#include "sdk/database/detail/order_key.h"
#include "sdk/database/path.h"

namespace sdk {
namespace {

// Two integer keys compare as numbers, so "9" comes before "10"; an integer key comes before any
// other key.
bool KeyLess(const std::string& a, const std::string& b) {
  auto ia = detail::IntegerKey(a), ib = detail::IntegerKey(b);
  if (ia && ib) return *ia < *ib;
  if (ia || ib) return ia.has_value();
  return a < b;
}

// Walks down one object per segment; null when a segment is missing or a value on the way is not
// an object. The pointer leads into `node` and lasts only while that tree is unchanged; an empty
// path gives `node` itself.
const DatabaseValue* ChildAt(const DatabaseValue& node, const DatabasePath& path) {
  const DatabaseValue* v = &node;
  for (const std::string& segment : path) {
    if (!v->is_object()) return nullptr;
    auto it = v->find(segment);
    if (it == v->end()) return nullptr;
    v = &*it;
  }
  return v;
}

}  // namespace

std::string DumpJson(const DatabaseValue& value) {
  return value.dump(-1, ' ', false, DatabaseValue::error_handler_t::replace);
}

std::string ValueKeyProblem(const DatabaseValue& value) {
  if (!value.is_object()) return {};
  for (const auto& [key, child] : value.items()) {
    if (std::string problem = SegmentProblem(key); !problem.empty()) return "bad key: " + problem;
    if (std::string problem = ValueKeyProblem(child); !problem.empty()) return problem;
  }
  return {};
}

std::string QueryProblem(const QuerySpec& query) {
  if (query.limitToFirst && query.limitToLast) return "a query takes limitToFirst or limitToLast, not both";
  if ((query.limitToFirst && *query.limitToFirst < 1) || (query.limitToLast && *query.limitToLast < 1)) {
    return "a query limit must be at least 1";
  }
  if (!query.orderByChild.empty()) {
    if (std::string problem = PathProblem(SplitPath(query.orderByChild)); !problem.empty()) {
      return "orderByChild: " + problem;
    }
  }
  return {};
}

std::vector<std::pair<std::string, DatabaseValue>> OrderChildren(const DatabaseValue& node, const QuerySpec& query) {
  std::vector<std::pair<std::string, DatabaseValue>> children;
  if (!node.is_object()) return children;
  for (const auto& [key, child] : node.items()) children.emplace_back(key, child);
  if (!query.orderByChild.empty()) {
    const DatabasePath by = SplitPath(query.orderByChild);
    std::stable_sort(children.begin(), children.end(), [&](const auto& a, const auto& b) {
      const DatabaseValue* va = ChildAt(a.second, by);
      const DatabaseValue* vb = ChildAt(b.second, by);
      const int ra = detail::ValueRank(va), rb = detail::ValueRank(vb);
      if (ra != rb) return ra < rb;
      // Compared as doubles, so integers and fractions sort together; equal numbers fall through
      // to the key, as equal texts do.
      if (ra == 3 && va->get<double>() != vb->get<double>()) return va->get<double>() < vb->get<double>();
      if (ra == 4 && va->get_ref<const std::string&>() != vb->get_ref<const std::string&>()) {
        return va->get_ref<const std::string&>() < vb->get_ref<const std::string&>();
      }
      return KeyLess(a.first, b.first);
    });
  } else {
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return KeyLess(a.first, b.first); });
  }
  if (query.limitToFirst && children.size() > static_cast<size_t>(*query.limitToFirst)) {
    children.resize(*query.limitToFirst);
  }
  if (query.limitToLast && children.size() > static_cast<size_t>(*query.limitToLast)) {
    // The order is ascending, so the last n are the tail: of five children with a limit of 2, the
    // first three go.
    children.erase(children.begin(), children.end() - *query.limitToLast);
  }
  return children;
}

}  // namespace sdk
