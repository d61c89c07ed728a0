/*
 * Builds snapshots from a plain value or from a query's ordered children, and looks values up in
 * them. Both constructors fill value_ and children_ together, so the two must agree.
 */
#include "sdk/database/snapshot.h"

#include "sdk/database/path.h"

namespace sdk {

DataSnapshot::DataSnapshot(std::string key, DatabaseValue value) : key_(std::move(key)), value_(std::move(value)) {
  // Only an object gets children: an array exists but lists none. Each child runs this constructor
  // again, down to the leaves.
  if (!value_.is_object()) return;
  for (const auto& [childKey, child] : value_.items()) children_.emplace_back(childKey, child);
}

DataSnapshot::DataSnapshot(std::string key, std::vector<std::pair<std::string, DatabaseValue>> orderedChildren)
    : key_(std::move(key)) {
  // With no children value_ stays null, so an empty answer does not exist.
  if (orderedChildren.empty()) return;
  value_ = DatabaseValue::object();
  auto& fields = value_.get_ref<DatabaseValue::object_t&>();
  fields.reserve(orderedChildren.size());
  for (auto& [childKey, child] : orderedChildren) {
    // A node's children have unique keys: appended without the object's own lookup.
    fields.emplace_back(childKey, child);
    // The moves come last, since value_ has just copied both.
    children_.emplace_back(std::move(childKey), std::move(child));
  }
}

DataSnapshot DataSnapshot::Child(std::string_view path) const {
  const DatabaseValue* v = &value_;
  std::string key;
  for (const std::string& segment : SplitPath(path)) {
    if (!v->is_object() || !v->contains(segment)) return DataSnapshot(segment, nullptr);
    v = &(*v)[segment];
    key = segment;
  }
  return DataSnapshot(key, *v);
}

std::string DataSnapshot::Text() const {
  // Tested first because dump() would put quotes around a text.
  if (value_.is_string()) return value_.get<std::string>();
  if (value_.is_null()) return {};
  return value_.dump();
}

}  // namespace sdk
