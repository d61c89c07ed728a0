#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/database/path.h"
#include "sdk/database/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sdk {

// The database tree in one SQLite file: a row per leaf, keyed by its path, in the order written
// (so a node's children read back in their order). WAL journal, so that a reader in another
// process (ks_services, the local server) never blocks the game's writes. Thread-safe: calls are
// serialised. Paths and keys are checked by the callers (the database references, the server).
class SqliteStore {
 public:
  struct Write {
    enum class Kind { Set, Update } kind = Kind::Set;
    DatabasePath path;
    DatabaseValue value;
  };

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

  const std::string& file() const { return file_; }

 private:
  SqliteStore() = default;
  std::string Exec(const char* sql);
  std::string SetLocked(const DatabasePath& path, const DatabaseValue& value);
  std::string InsertLeaves(const std::string& path, const DatabaseValue& value);
  std::string Error() const;

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::string file_;
  sqlite3_stmt* deleteExact_ = nullptr;
  sqlite3_stmt* deleteBelow_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* selectAt_ = nullptr;
};

}  // namespace sdk
