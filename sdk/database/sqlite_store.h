#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/database/path.h"
#include "sdk/database/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sdk {

// The database tree in one SQLite file: a row per leaf, keyed by its path, in the order written
// (so a node's children read back in their order; a leaf rewritten in place keeps its place). WAL
// journal, so that a reader in another process (ks_services, the local server) never blocks the
// game's writes. Thread-safe: calls are serialised. Paths and keys are checked by the callers (the
// database references, the server).
//
// Each leaf row also carries its place in a query ordered by its own key (its node's owner, the
// child's key, the value's group and value), indexed, and a second table lists the object nodes
// the same way: a query for the last n children by a child answers from those indexes without
// reading the node. A file from before those columns is given them when it is opened (one
// transaction; its rows and their order stay as they were). Opening a current file only reads
// it, so it never waits for another connection's write.
class SqliteStore {
 public:
  struct Write {
    enum class Kind { Set, Update } kind = Kind::Set;
    DatabasePath path;
    DatabaseValue value;
  };
  using Children = std::vector<std::pair<std::string, DatabaseValue>>;

  // Creates the file (and its folder) when missing; ":memory:" keeps nothing on disk. Null, with
  // why in `error`, when it can't be opened.
  static std::unique_ptr<SqliteStore> Open(const std::string& file, std::string* error);
  ~SqliteStore();
  SqliteStore(const SqliteStore&) = delete;

  // The writes in one transaction, each kept or undone alone: the texts of their failures, ""
  // for each one that was stored.
  std::vector<std::string> Apply(const std::vector<Write>& writes);
  std::string Set(const DatabasePath& path, const DatabaseValue& value);
  std::string Update(const DatabasePath& path, const DatabaseValue& children);
  // Null when nothing is there; sets `error` when the read fails.
  DatabaseValue Get(const DatabasePath& path, std::string* error = nullptr);
  // The node's children in the query's order and limit, as OrderChildren gives them. A limit to
  // the last n by a one-segment child comes from the index; other queries (and one where fewer
  // than n children hold the child, so that children without it are among the answer) order the
  // whole node. Sets `error` when the read fails.
  Children Query(const DatabasePath& path, const QuerySpec& query, std::string* error = nullptr);

  const std::string& file() const { return file_; }

 private:
  SqliteStore() = default;
  std::string Exec(const char* sql);
  int UserVersion();  // the file's layout number; -1 when it can't be read
  std::string Migrate();
  std::string FillOrderColumns();
  std::string SetLocked(const DatabasePath& path, const DatabaseValue& value);
  std::string InsertLeaves(const std::string& path, const DatabaseValue& value, bool* stored);
  std::string Step(sqlite3_stmt* s);
  DatabaseValue GetLocked(const std::string& at, std::string* error);
  std::optional<Children> LastByChild(const std::string& at, const std::string& child, int n, std::string* error);
  std::string Error() const;

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::string file_;
  sqlite3_stmt* deleteExact_ = nullptr;
  sqlite3_stmt* deleteBelow_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* rewrite_ = nullptr;
  sqlite3_stmt* selectAt_ = nullptr;
  sqlite3_stmt* anyBelow_ = nullptr;
  sqlite3_stmt* branchDelete_ = nullptr;
  sqlite3_stmt* branchDeleteExact_ = nullptr;
  sqlite3_stmt* branchInsert_ = nullptr;
  sqlite3_stmt* lastBranches_ = nullptr;
  sqlite3_stmt* lastLeaves_ = nullptr;
};

}  // namespace sdk
