#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "sdk/database/path.h"
#include "sdk/database/snapshot.h"
#include "sdk/database/value.h"
#include "sdk/task/task.h"

namespace sdk {

// Whether the database can be used; 0 is available. Logged by name.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableOther = 5,
};
const char* ToString(DependencyStatus status);

// A realtime database: a tree of JSON-like values addressed by path. The backends (the embedded
// SQLite store, the REST client) implement these; game code uses them through DatabaseReference.
// The path and the written value's keys are checked before any I/O: a bad one fails the task at
// once and nothing is sent.
class RealtimeDatabase : public std::enable_shared_from_this<RealtimeDatabase> {
 public:
  virtual ~RealtimeDatabase() = default;

  // Whether this backend can run here (store opened, URL usable).
  virtual Task<DependencyStatus> CheckDependenciesAsync() = 0;
  // Replaces the node (null removes it).
  virtual Task<void> Set(const DatabasePath& path, DatabaseValue value) = 0;
  // Sets each named child ("a/b" names a deeper one), keeping the node's other children.
  virtual Task<void> Update(const DatabasePath& path, DatabaseValue children) = 0;
  virtual Task<DataSnapshot> Get(const DatabasePath& path, const QuerySpec& query) = 0;
  // The root's text: where the data lives, never a secret.
  virtual std::string Describe() const = 0;
};

class DatabaseQuery;

// A place in a database. A default-made reference is none (false), as is one whose database has
// gone with its World: a reference does not keep the database (nor its threads) alive, and the
// operations of a reference that is none fail at once with "no database".
class DatabaseReference {
 public:
  DatabaseReference() = default;
  DatabaseReference(const std::shared_ptr<RealtimeDatabase>& database, DatabasePath path = {});

  explicit operator bool() const { return !database_.expired(); }

  // "a/b" goes two levels down; a bad segment is kept, and refused by the operations.
  DatabaseReference Child(std::string_view path) const;
  // The last segment; "" for the root.
  std::string Key() const { return path_.empty() ? std::string() : path_.back(); }
  const DatabasePath& path() const { return path_; }

  Task<void> SetValueAsync(DatabaseValue value) const;
  Task<void> UpdateChildrenAsync(DatabaseValue children) const;
  Task<DataSnapshot> GetValueAsync() const;
  DatabaseQuery OrderByChild(std::string child) const;
  DatabaseQuery LimitToFirst(int n) const;
  DatabaseQuery LimitToLast(int n) const;

  // The database's text and the path, e.g. "https://host/OndrelLog/3".
  std::string ToString() const;

 private:
  friend class DatabaseQuery;
  std::weak_ptr<RealtimeDatabase> database_;
  DatabasePath path_;
};

// A read of a node's children, in order and limited.
class DatabaseQuery {
 public:
  DatabaseQuery OrderByChild(std::string child) const;
  DatabaseQuery LimitToFirst(int n) const;
  DatabaseQuery LimitToLast(int n) const;
  Task<DataSnapshot> GetValueAsync() const;
  const QuerySpec& spec() const { return spec_; }

 private:
  friend class DatabaseReference;
  DatabaseQuery(DatabaseReference ref, QuerySpec spec) : ref_(std::move(ref)), spec_(std::move(spec)) {}
  DatabaseReference ref_;
  QuerySpec spec_;
};

}  // namespace sdk
