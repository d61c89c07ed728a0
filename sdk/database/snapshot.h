#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "sdk/database/value.h"

namespace sdk {

// What a read found at a node: its key and value, and its children as a list, in the query's
// order for a query and in the stored order otherwise.
class DataSnapshot {
 public:
  DataSnapshot() = default;
  DataSnapshot(std::string key, DatabaseValue value);
  // A query's answer: the children already in order.
  DataSnapshot(std::string key, std::vector<std::pair<std::string, DatabaseValue>> orderedChildren);

  const std::string& Key() const { return key_; }
  bool Exists() const { return !value_.is_null(); }
  const DatabaseValue& Value() const { return value_; }
  std::string GetRawJsonValue() const { return value_.dump(); }

  const std::vector<DataSnapshot>& Children() const { return children_; }
  size_t ChildrenCount() const { return children_.size(); }
  // The child at `path` ("a/b"); a snapshot that does not exist when there is none.
  DataSnapshot Child(std::string_view path) const;
  // The value as a text: a text as it is, a number or bool as JSON, "" for nothing.
  std::string Text() const;

 private:
  std::string key_;
  DatabaseValue value_;
  std::vector<DataSnapshot> children_;
};

}  // namespace sdk
