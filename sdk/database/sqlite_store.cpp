#include "sdk/database/sqlite_store.h"

#include <sqlite3.h>

#include <filesystem>
#include <unordered_map>

#include "sdk/database/detail/order_key.h"

namespace sdk {
namespace {

// The layout this code writes; a file below it is brought up to it when opened.
constexpr int kStoreVersion = 1;

// How long a call waits for another connection's write before it gives up, and how long a
// migration waits for the write lock it alone needs (another process may be in a long write).
constexpr int kBusyWaitMs = 5000;
constexpr int kMigrationWaitMs = 60000;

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

std::string ColumnText(sqlite3_stmt* s, int column) {
  return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, column)), sqlite3_column_bytes(s, column));
}

// A row's place in the children of the node two levels up: path = owner/key/field. A row one level
// below the root has no owner.
struct Place {
  std::optional<std::string> owner;
  std::string field;
  std::string keyOrder;
};

Place PlaceOf(const std::string& path) {
  Place place;
  const size_t last = path.rfind('/');
  if (last == std::string::npos) {
    place.field = path;
    return place;
  }
  place.field = path.substr(last + 1);
  const size_t before = last == 0 ? std::string::npos : path.rfind('/', last - 1);
  const size_t keyStart = before == std::string::npos ? 0 : before + 1;
  place.owner = before == std::string::npos ? std::string() : path.substr(0, before);
  place.keyOrder = detail::KeyOrderBytes(std::string_view(path).substr(keyStart, last - keyStart));
  return place;
}

// Binds owner, field and key order at `first`, `first + 1` and `first + 2`.
void BindPlace(sqlite3_stmt* s, int first, const Place& place) {
  if (place.owner) {
    Bind(s, first, *place.owner);
    sqlite3_bind_blob(s, first + 2, place.keyOrder.data(), static_cast<int>(place.keyOrder.size()), SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_null(s, first);
    sqlite3_bind_null(s, first + 2);
  }
  Bind(s, first + 1, place.field);
}

// Binds a leaf's group and its value as it orders: a number as a double (the in-memory order
// compares doubles too), a text as its bytes, a bool by its group alone.
void BindOrder(sqlite3_stmt* s, int first, const DatabaseValue& leaf) {
  sqlite3_bind_int(s, first, detail::ValueRank(&leaf));
  if (leaf.is_number()) {
    sqlite3_bind_double(s, first + 1, leaf.get<double>());
  } else if (leaf.is_string()) {
    Bind(s, first + 1, leaf.get_ref<const std::string&>());
  } else {
    sqlite3_bind_null(s, first + 1);
  }
}

// The statements that write a leaf row take (path, value, owner, field, key order, group, order).
void BindLeaf(sqlite3_stmt* s, const std::string& path, const DatabaseValue& leaf) {
  Bind(s, 1, path);
  Bind(s, 2, DumpJson(leaf));
  BindPlace(s, 3, PlaceOf(path));
  BindOrder(s, 6, leaf);
}

// The statements that write a branch row take (path, owner, field, key order).
void BindBranch(sqlite3_stmt* s, const std::string& path) {
  Bind(s, 1, path);
  BindPlace(s, 2, PlaceOf(path));
}

// A node's value built from its rows in their order. Each object indexes its children by key, so
// that a row finds its place without a scan of its siblings and a node of many children is read in
// one pass; the keys then go into the value in the order they first came.
class TreeBuilder {
 public:
  void Add(const std::string& relative, DatabaseValue leaf) {
    Node* node = &root_;
    if (!relative.empty()) {
      for (std::string& segment : SplitPath(relative)) {
        auto [it, added] = node->index.try_emplace(segment, node->children.size());
        if (added) node->children.push_back(Node{std::move(segment), {}, {}, {}});
        node = &node->children[it->second];
      }
    }
    // A leaf replaces what was built below it, as a later write would have.
    node->children.clear();
    node->index.clear();
    node->leaf = std::move(leaf);
  }
  DatabaseValue Take() { return Value(root_); }

 private:
  struct Node {
    std::string key;
    std::vector<Node> children;
    std::unordered_map<std::string, size_t> index;
    DatabaseValue leaf;
  };
  static DatabaseValue Value(Node& node) {
    if (node.children.empty()) return std::move(node.leaf);
    DatabaseValue object = DatabaseValue::object();
    auto& fields = object.get_ref<DatabaseValue::object_t&>();
    fields.reserve(node.children.size());
    // The keys are unique already, so they are appended without the object's own lookup.
    for (Node& child : node.children) fields.emplace_back(std::move(child.key), Value(child));
    return object;
  }
  Node root_;
};

constexpr const char* kInsertLeaf =
    "INSERT INTO nodes (path, value, owner, field, key_ord, rank, ord) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kInsertBranch =
    "INSERT OR IGNORE INTO branches (path, owner, field, key_ord) VALUES (?1, ?2, ?3, ?4)";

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
  sqlite3_busy_timeout(store->db_, kBusyWaitMs);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    if (std::string e = store->Exec(sql); !e.empty()) return fail(e);
  }
  if (std::string e = store->Migrate(); !e.empty()) return fail(e);
  struct Prepared {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  for (const Prepared& p : {
           Prepared{&store->deleteExact_, "DELETE FROM nodes WHERE path = ?1"},
           Prepared{&store->deleteBelow_, "DELETE FROM nodes WHERE path >= ?1 AND path < ?2"},
           Prepared{&store->insert_, kInsertLeaf},
           Prepared{&store->rewrite_,
                    "UPDATE nodes SET value = ?2, owner = ?3, field = ?4, key_ord = ?5, rank = ?6, ord = ?7 "
                    "WHERE path = ?1"},
           Prepared{&store->selectAt_,
                    "SELECT path, value FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3) ORDER BY rowid"},
           Prepared{&store->anyBelow_, "SELECT 1 FROM nodes WHERE path >= ?1 AND path < ?2 LIMIT 1"},
           Prepared{&store->branchDelete_, "DELETE FROM branches WHERE path = ?1 OR (path >= ?2 AND path < ?3)"},
           Prepared{&store->branchDeleteExact_, "DELETE FROM branches WHERE path = ?1"},
           Prepared{&store->branchInsert_, kInsertBranch},
           Prepared{&store->lastBranches_,
                    "SELECT path FROM branches WHERE owner = ?1 AND field = ?2 ORDER BY key_ord DESC LIMIT ?3"},
           Prepared{&store->lastLeaves_,
                    "SELECT path FROM nodes WHERE owner = ?1 AND field = ?2 "
                    "ORDER BY rank DESC, ord DESC, key_ord DESC LIMIT ?3"},
       }) {
    if (sqlite3_prepare_v2(store->db_, p.sql, -1, p.stmt, nullptr) != SQLITE_OK) return fail(store->Error());
  }
  return store;
}

SqliteStore::~SqliteStore() {
  for (sqlite3_stmt* s : {deleteExact_, deleteBelow_, insert_, rewrite_, selectAt_, anyBelow_, branchDelete_,
                          branchDeleteExact_, branchInsert_, lastBranches_, lastLeaves_}) {
    sqlite3_finalize(s);
  }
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

std::string SqliteStore::Step(sqlite3_stmt* s) {
  Reset reset{s};
  const int rc = sqlite3_step(s);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? std::string() : Error();
}

int SqliteStore::UserVersion() {
  sqlite3_stmt* s = nullptr;
  int version = -1;
  if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
    version = sqlite3_column_int(s, 0);
  }
  sqlite3_finalize(s);
  return version;
}

std::string SqliteStore::Migrate() {
  auto newer = [](int version) {
    return "written by a newer version of the store (layout " + std::to_string(version) + ", this reads up to " +
           std::to_string(kStoreVersion) + ")";
  };
  // A current file is only read, so opening it never waits on another connection's write.
  int version = UserVersion();
  if (version < 0) return Error();
  if (version == kStoreVersion) return {};
  if (version > kStoreVersion) return newer(version);
  sqlite3_busy_timeout(db_, kMigrationWaitMs);
  struct RestoreWait {
    sqlite3* db;
    ~RestoreWait() { sqlite3_busy_timeout(db, kBusyWaitMs); }
  } restore{db_};
  if (std::string e = Exec("BEGIN IMMEDIATE"); !e.empty()) return e;
  auto fail = [this](std::string e) {
    Exec("ROLLBACK");
    return e;
  };
  // Another connection may have brought it up to date while this one waited for the lock.
  version = UserVersion();
  if (version < 0) return fail(Error());
  if (version > kStoreVersion) return fail(newer(version));
  if (version == kStoreVersion) {
    if (std::string e = Exec("COMMIT"); !e.empty()) return fail(e);
    return {};
  }
  // A new file, or one whose leaf rows have no order columns yet: the same steps give both the
  // current layout.
  for (const char* sql : {"CREATE TABLE IF NOT EXISTS nodes (path TEXT NOT NULL UNIQUE, value TEXT NOT NULL)",
                          "ALTER TABLE nodes ADD COLUMN owner TEXT", "ALTER TABLE nodes ADD COLUMN field TEXT",
                          "ALTER TABLE nodes ADD COLUMN key_ord BLOB", "ALTER TABLE nodes ADD COLUMN rank INTEGER",
                          "ALTER TABLE nodes ADD COLUMN ord",
                          "CREATE TABLE branches (path TEXT NOT NULL UNIQUE, owner TEXT, field TEXT, key_ord BLOB)"}) {
    if (std::string e = Exec(sql); !e.empty()) return fail(e);
  }
  if (std::string e = FillOrderColumns(); !e.empty()) return fail(e);
  for (const char* sql :
       {"CREATE INDEX nodes_by_child ON nodes (owner, field, rank, ord, key_ord)",
        "CREATE INDEX branches_by_child ON branches (owner, field, key_ord)",
        // A build from before these columns would add rows the index can't see: its writes fail
        // instead (its reads still work).
        "CREATE TRIGGER nodes_keep_order BEFORE INSERT ON nodes WHEN NEW.field IS NULL BEGIN "
        "SELECT RAISE(ABORT, 'this file is indexed by a newer build, which alone may write it'); END",
        "PRAGMA user_version = 1"}) {
    if (std::string e = Exec(sql); !e.empty()) return fail(e);
  }
  static_assert(kStoreVersion == 1, "the pragma above sets the layout's number");
  if (std::string e = Exec("COMMIT"); !e.empty()) return fail(e);
  return {};
}

std::string SqliteStore::FillOrderColumns() {
  struct Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* branch = nullptr;
    ~Statements() {
      for (sqlite3_stmt* s : {select, update, branch}) sqlite3_finalize(s);
    }
  } st;
  if (sqlite3_prepare_v2(db_, "SELECT rowid, path, value FROM nodes WHERE rowid > ?1 ORDER BY rowid LIMIT 1000", -1,
                         &st.select, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_,
                         "UPDATE nodes SET owner = ?3, field = ?4, key_ord = ?5, rank = ?6, ord = ?7 WHERE rowid = ?1",
                         -1, &st.update, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kInsertBranch, -1, &st.branch, nullptr) != SQLITE_OK) {
    return Error();
  }
  sqlite3_stmt* select = st.select;
  sqlite3_stmt* update = st.update;
  sqlite3_stmt* branch = st.branch;
  // In batches by rowid, so that no row is written while the read that found it is still open.
  sqlite3_int64 after = 0;
  for (;;) {
    struct Row {
      sqlite3_int64 rowid;
      std::string path, value;
    };
    std::vector<Row> rows;
    {
      Reset reset{select};
      sqlite3_bind_int64(select, 1, after);
      int rc;
      while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(select, 0), ColumnText(select, 1), ColumnText(select, 2)});
      }
      if (rc != SQLITE_DONE) return Error();
    }
    if (rows.empty()) return {};
    for (const Row& row : rows) {
      sqlite3_bind_int64(update, 1, row.rowid);
      BindPlace(update, 3, PlaceOf(row.path));
      BindOrder(update, 6, DatabaseValue::parse(row.value, nullptr, false));
      if (std::string e = Step(update); !e.empty()) return e;
      for (size_t slash = row.path.find('/'); slash != std::string::npos; slash = row.path.find('/', slash + 1)) {
        BindBranch(branch, row.path.substr(0, slash));
        if (std::string e = Step(branch); !e.empty()) return e;
      }
    }
    after = rows.back().rowid;
  }
}

std::string SqliteStore::InsertLeaves(const std::string& path, const DatabaseValue& value, bool* stored) {
  if (value.is_null()) return {};
  if (value.is_object() || value.is_array()) {
    bool any = false;
    size_t index = 0;
    for (const auto& [key, child] : value.items()) {
      // An array is stored as the object of its indices, as the hosted service does.
      const std::string childKey = value.is_array() ? std::to_string(index++) : key;
      if (std::string e = InsertLeaves(path.empty() ? childKey : path + "/" + childKey, child, &any); !e.empty()) {
        return e;
      }
    }
    // An empty object stores nothing, so it is no branch either.
    if (any && !path.empty()) {
      BindBranch(branchInsert_, path);
      if (std::string e = Step(branchInsert_); !e.empty()) return e;
    }
    *stored = *stored || any;
    return {};
  }
  BindLeaf(insert_, path, value);
  if (std::string e = Step(insert_); !e.empty()) return e;
  *stored = true;
  return {};
}

std::string SqliteStore::SetLocked(const DatabasePath& path, const DatabaseValue& value) {
  const std::string at = JoinPath(path);
  if (!value.is_null() && !value.is_object() && !value.is_array()) {
    // A leaf written where a leaf stands is that one row, and it keeps its place among its siblings.
    BindLeaf(rewrite_, at, value);
    if (std::string e = Step(rewrite_); !e.empty()) return e;
    if (sqlite3_changes(db_) > 0) return {};
  }
  // A leaf on the way down stops being one: the node becomes an object.
  std::string prefix;
  for (size_t i = 0; i < path.size(); ++i) {
    Bind(deleteExact_, 1, prefix);
    if (std::string e = Step(deleteExact_); !e.empty()) return e;
    prefix += (i ? "/" : "") + path[i];
  }
  Bind(deleteExact_, 1, at);
  if (std::string e = Step(deleteExact_); !e.empty()) return e;
  Bind(deleteBelow_, 1, Below(at));
  Bind(deleteBelow_, 2, BelowEnd(at));
  if (std::string e = Step(deleteBelow_); !e.empty()) return e;
  Bind(branchDelete_, 1, at);
  Bind(branchDelete_, 2, Below(at));
  Bind(branchDelete_, 3, BelowEnd(at));
  if (std::string e = Step(branchDelete_); !e.empty()) return e;
  bool stored = false;
  if (std::string e = InsertLeaves(at, value, &stored); !e.empty()) return e;
  // The nodes above are branches while they hold a leaf: each is one when something was stored,
  // and one left empty is no longer.
  for (size_t slash = at.rfind('/'); slash != std::string::npos;
       slash = slash == 0 ? std::string::npos : at.rfind('/', slash - 1)) {
    const std::string above = at.substr(0, slash);
    if (stored) {
      BindBranch(branchInsert_, above);
      if (std::string e = Step(branchInsert_); !e.empty()) return e;
      // Already listed: so are the ones above it.
      if (sqlite3_changes(db_) == 0) break;
    } else {
      Bind(anyBelow_, 1, Below(above));
      Bind(anyBelow_, 2, BelowEnd(above));
      bool holdsLeaves = false;
      {
        Reset reset{anyBelow_};
        const int rc = sqlite3_step(anyBelow_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Error();
        holdsLeaves = rc == SQLITE_ROW;
      }
      if (holdsLeaves) break;
      Bind(branchDeleteExact_, 1, above);
      if (std::string e = Step(branchDeleteExact_); !e.empty()) return e;
    }
  }
  return {};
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
  return GetLocked(JoinPath(path), error);
}

DatabaseValue SqliteStore::GetLocked(const std::string& at, std::string* error) {
  Reset reset{selectAt_};
  Bind(selectAt_, 1, at);
  Bind(selectAt_, 2, Below(at));
  Bind(selectAt_, 3, BelowEnd(at));
  TreeBuilder tree;
  int rc;
  while ((rc = sqlite3_step(selectAt_)) == SQLITE_ROW) {
    const std::string rowPath = ColumnText(selectAt_, 0);
    DatabaseValue leaf = DatabaseValue::parse(ColumnText(selectAt_, 1), nullptr, false);
    if (rowPath == at) return leaf;
    tree.Add(at.empty() ? rowPath : rowPath.substr(at.size() + 1), std::move(leaf));
  }
  if (rc != SQLITE_DONE && error) *error = Error();
  return tree.Take();
}

SqliteStore::Children SqliteStore::Query(const DatabasePath& path, const QuerySpec& query, std::string* error) {
  std::lock_guard lock(mutex_);
  const std::string at = JoinPath(path);
  std::string e;
  // One read transaction, so that another process's write can't fall between the index and the rows.
  if (e = Exec("BEGIN"); !e.empty()) {
    if (error) *error = e;
    return {};
  }
  Children children;
  std::optional<Children> fromIndex;
  if (query.limitToLast && !query.limitToFirst && !query.orderByChild.empty() &&
      query.orderByChild.find('/') == std::string::npos) {
    fromIndex = LastByChild(at, query.orderByChild, *query.limitToLast, &e);
  }
  if (fromIndex) {
    children = std::move(*fromIndex);
  } else if (e.empty()) {
    DatabaseValue node = GetLocked(at, &e);
    if (e.empty()) children = OrderChildren(node, query);
  }
  // A transaction left open would make every later write of this connection fail.
  if (std::string end = Exec("COMMIT"); !end.empty()) {
    Exec("ROLLBACK");
    if (e.empty()) e = end;
  }
  if (!e.empty()) {
    if (error) *error = e;
    return {};
  }
  return children;
}

std::optional<SqliteStore::Children> SqliteStore::LastByChild(const std::string& at, const std::string& child, int n,
                                                              std::string* error) {
  const size_t wanted = static_cast<size_t>(n);
  const size_t keyStart = at.empty() ? 0 : at.size() + 1;
  // Highest first: the children whose `child` is an object, then those where it is a leaf.
  std::vector<std::string> keys;
  size_t branches = 0;
  for (sqlite3_stmt* s : {lastBranches_, lastLeaves_}) {
    if (s == lastLeaves_) branches = keys.size();
    if (keys.size() >= wanted) break;
    Reset reset{s};
    Bind(s, 1, at);
    Bind(s, 2, child);
    sqlite3_bind_int64(s, 3, static_cast<sqlite3_int64>(wanted - keys.size()));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const std::string rowPath = ColumnText(s, 0);
      keys.push_back(rowPath.substr(keyStart, rowPath.size() - keyStart - child.size() - 1));
    }
    if (rc != SQLITE_DONE) {
      *error = Error();
      return std::nullopt;
    }
  }
  // Fewer hold the child: the ones without it come next, and only the whole node names them.
  if (keys.size() < wanted) return std::nullopt;
  // An older build's delete leaves the branches table as it was; a branch no longer there is
  // answered from the whole node.
  for (size_t i = 0; i < branches; ++i) {
    const std::string branch = (keyStart ? at + "/" : std::string()) + keys[i] + "/" + child;
    Bind(anyBelow_, 1, Below(branch));
    Bind(anyBelow_, 2, BelowEnd(branch));
    Reset reset{anyBelow_};
    const int rc = sqlite3_step(anyBelow_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      *error = Error();
      return std::nullopt;
    }
    if (rc == SQLITE_DONE) return std::nullopt;
  }
  Children children;
  children.reserve(keys.size());
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    DatabaseValue value = GetLocked(keyStart ? at + "/" + *key : *key, error);
    if (!error->empty()) return std::nullopt;
    children.emplace_back(std::move(*key), std::move(value));
  }
  return children;
}

}  // namespace sdk
