#include "sdk/database/sqlite_store.h"

#include <sqlite3.h>

#include <filesystem>

namespace sdk {
namespace {

// Rows below `path`: from "path/" up to (not including) "path0", '0' being the byte after '/'.
std::string Below(const std::string& path) { return path.empty() ? std::string() : path + "/"; }
// Paths are UTF-8, so no byte of theirs is 0xff.
std::string BelowEnd(const std::string& path) { return path.empty() ? std::string("\xff") : path + "0"; }

struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

void Bind(sqlite3_stmt* s, int index, const std::string& text) {
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& file, std::string* error) {
  std::unique_ptr<SqliteStore> store(new SqliteStore());
  store->file_ = file;
  auto fail = [&](const std::string& why) {
    if (error) *error = file + ": " + why;
    return nullptr;
  };
  if (file != ":memory:") {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  }
  if (sqlite3_open_v2(file.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    return fail(store->db_ ? sqlite3_errmsg(store->db_) : "cannot open");
  }
  sqlite3_busy_timeout(store->db_, 5000);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                          "CREATE TABLE IF NOT EXISTS nodes (path TEXT NOT NULL UNIQUE, value TEXT NOT NULL)"}) {
    if (std::string e = store->Exec(sql); !e.empty()) return fail(e);
  }
  struct Prepared {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  for (const Prepared& p : {Prepared{&store->deleteExact_, "DELETE FROM nodes WHERE path = ?1"},
                            Prepared{&store->deleteBelow_, "DELETE FROM nodes WHERE path >= ?1 AND path < ?2"},
                            Prepared{&store->insert_, "INSERT INTO nodes (path, value) VALUES (?1, ?2)"},
                            Prepared{&store->selectAt_,
                                     "SELECT path, value FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3) "
                                     "ORDER BY rowid"}}) {
    if (sqlite3_prepare_v2(store->db_, p.sql, -1, p.stmt, nullptr) != SQLITE_OK) return fail(store->Error());
  }
  return store;
}

SqliteStore::~SqliteStore() {
  for (sqlite3_stmt* s : {deleteExact_, deleteBelow_, insert_, selectAt_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

std::string SqliteStore::Error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

std::string SqliteStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
  std::string e = message ? message : Error();
  sqlite3_free(message);
  return e;
}

std::string SqliteStore::InsertLeaves(const std::string& path, const DatabaseValue& value) {
  if (value.is_null()) return {};
  if (value.is_object() || value.is_array()) {
    size_t index = 0;
    for (const auto& [key, child] : value.items()) {
      // An array is stored as the object of its indices, as the hosted service does.
      const std::string childKey = value.is_array() ? std::to_string(index++) : key;
      if (std::string e = InsertLeaves(path.empty() ? childKey : path + "/" + childKey, child); !e.empty()) return e;
    }
    return {};
  }
  Reset reset{insert_};
  Bind(insert_, 1, path);
  Bind(insert_, 2, DumpJson(value));
  return sqlite3_step(insert_) == SQLITE_DONE ? std::string() : Error();
}

std::string SqliteStore::SetLocked(const DatabasePath& path, const DatabaseValue& value) {
  // A leaf on the way down stops being one: the node becomes an object.
  std::string prefix;
  for (size_t i = 0; i < path.size(); ++i) {
    Reset reset{deleteExact_};
    Bind(deleteExact_, 1, prefix);
    if (sqlite3_step(deleteExact_) != SQLITE_DONE) return Error();
    prefix += (i ? "/" : "") + path[i];
  }
  {
    Reset reset{deleteExact_};
    Bind(deleteExact_, 1, prefix);
    if (sqlite3_step(deleteExact_) != SQLITE_DONE) return Error();
  }
  {
    Reset reset{deleteBelow_};
    Bind(deleteBelow_, 1, Below(prefix));
    Bind(deleteBelow_, 2, BelowEnd(prefix));
    if (sqlite3_step(deleteBelow_) != SQLITE_DONE) return Error();
  }
  return InsertLeaves(prefix, value);
}

std::vector<std::string> SqliteStore::Apply(const std::vector<Write>& writes) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> errors(writes.size());
  if (std::string e = Exec("BEGIN IMMEDIATE"); !e.empty()) {
    for (auto& error : errors) error = e;
    return errors;
  }
  for (size_t i = 0; i < writes.size(); ++i) {
    const Write& w = writes[i];
    Exec("SAVEPOINT one_write");
    std::string error;
    if (w.kind == Write::Kind::Set) {
      error = SetLocked(w.path, w.value);
    } else {
      for (const auto& [key, child] : w.value.items()) {
        DatabasePath childPath = w.path;
        for (std::string& segment : SplitPath(key)) childPath.push_back(std::move(segment));
        error = SetLocked(childPath, child);
        if (!error.empty()) break;
      }
    }
    if (!error.empty()) Exec("ROLLBACK TO one_write");
    Exec("RELEASE one_write");
    errors[i] = error;
  }
  if (std::string e = Exec("COMMIT"); !e.empty()) {
    Exec("ROLLBACK");
    for (auto& error : errors) error = e;
  }
  return errors;
}

std::string SqliteStore::Set(const DatabasePath& path, const DatabaseValue& value) {
  return Apply({Write{Write::Kind::Set, path, value}}).front();
}

std::string SqliteStore::Update(const DatabasePath& path, const DatabaseValue& children) {
  return Apply({Write{Write::Kind::Update, path, children}}).front();
}

DatabaseValue SqliteStore::Get(const DatabasePath& path, std::string* error) {
  std::lock_guard lock(mutex_);
  const std::string at = JoinPath(path);
  Reset reset{selectAt_};
  Bind(selectAt_, 1, at);
  Bind(selectAt_, 2, Below(at));
  Bind(selectAt_, 3, BelowEnd(at));
  DatabaseValue root;
  int rc;
  while ((rc = sqlite3_step(selectAt_)) == SQLITE_ROW) {
    const std::string rowPath(reinterpret_cast<const char*>(sqlite3_column_text(selectAt_, 0)),
                              sqlite3_column_bytes(selectAt_, 0));
    const std::string text(reinterpret_cast<const char*>(sqlite3_column_text(selectAt_, 1)),
                           sqlite3_column_bytes(selectAt_, 1));
    DatabaseValue leaf = DatabaseValue::parse(text, nullptr, false);
    if (rowPath == at) return leaf;
    DatabaseValue* node = &root;
    const std::string relative = at.empty() ? rowPath : rowPath.substr(at.size() + 1);
    for (const std::string& segment : SplitPath(relative)) {
      if (!node->is_object()) *node = DatabaseValue::object();
      node = &(*node)[segment];
    }
    *node = std::move(leaf);
  }
  if (rc != SQLITE_DONE && error) *error = Error();
  return root;
}

}  // namespace sdk
