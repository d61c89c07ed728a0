#include "sdk/database/value.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "sdk/database/path.h"

namespace sdk {
namespace {

std::optional<int64_t> IntegerKey(const std::string& key) {
  int64_t n = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  // "01" and "-0" are texts.
  if (std::to_string(n) != key) return std::nullopt;
  return n;
}

bool KeyLess(const std::string& a, const std::string& b) {
  auto ia = IntegerKey(a), ib = IntegerKey(b);
  if (ia && ib) return *ia < *ib;
  if (ia || ib) return ia.has_value();
  return a < b;
}

int Rank(const DatabaseValue* v) {
  if (!v || v->is_null()) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 2 : 1;
  if (v->is_number()) return 3;
  if (v->is_string()) return 4;
  return 5;
}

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
      const int ra = Rank(va), rb = Rank(vb);
      if (ra != rb) return ra < rb;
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
    children.erase(children.begin(), children.end() - *query.limitToLast);
  }
  return children;
}

}  // namespace sdk
