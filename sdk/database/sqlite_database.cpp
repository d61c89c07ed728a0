/*
 * Carries database calls from the caller's thread to one worker thread and settles their tasks
 * from there. Set(), Update() and Get() only append an operation to pending_ and hand back its
 * task; Flush(), on the worker, takes the whole list and runs it in order. The mutex guards
 * pending_ and flushQueued_, while store_ and openError_ are touched on the worker alone.
 */
#include "sdk/database/sqlite_database.h"

#include "sdk/task/background.h"

namespace sdk {

SqliteDatabase::SqliteDatabase(engine::MainThreadDispatcher& mainThread, std::string file)
    : mainThread_(mainThread), file_(std::move(file)) {
  // Posted before anything else, so the store has been opened, or has failed to, before the first
  // Flush() looks at it.
  worker_.Post([this] { store_ = SqliteStore::Open(file_, &openError_); });
}

SqliteDatabase::~SqliteDatabase() = default;

Task<DependencyStatus> SqliteDatabase::CheckDependenciesAsync() {
  // Asked on the worker, behind the open, so the answer reflects how that went.
  return RunInBackground<DependencyStatus>(worker_, mainThread_, [this] {
    return Outcome<DependencyStatus>{store_ ? DependencyStatus::Available : DependencyStatus::UnavailableMissing, {}};
  });
}

void SqliteDatabase::Queue(Op op) {
  bool post = false;
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(op));
    // Only the operation that finds the flag down posts a flush: of three quick writes the first
    // posts, and the other two are picked up by the same Flush().
    post = !std::exchange(flushQueued_, true);
  }
  if (post) worker_.Post([this] { Flush(); });
}

Task<void> SqliteDatabase::Set(const DatabasePath& path, DatabaseValue value) {
  TaskSource<void> done(mainThread_);
  Task<void> task = done.task();
  Queue(Op{SqliteStore::Write{SqliteStore::Write::Kind::Set, path, std::move(value)}, done, {}, {}, std::nullopt});
  return task;
}

Task<void> SqliteDatabase::Update(const DatabasePath& path, DatabaseValue children) {
  TaskSource<void> done(mainThread_);
  Task<void> task = done.task();
  Queue(Op{SqliteStore::Write{SqliteStore::Write::Kind::Update, path, std::move(children)}, done, {}, {}, std::nullopt});
  return task;
}

Task<DataSnapshot> SqliteDatabase::Get(const DatabasePath& path, const QuerySpec& query) {
  TaskSource<DataSnapshot> done(mainThread_);
  Task<DataSnapshot> task = done.task();
  // Flush() tells a read from a write by `read` being set, so the write fields stay empty here.
  Queue(Op{std::nullopt, std::nullopt, path, query, done});
  return task;
}

void SqliteDatabase::Flush() {
  std::vector<Op> ops;
  {
    std::lock_guard lock(mutex_);
    ops.swap(pending_);
    // Cleared under the same lock as the swap: an operation queued from now on lands in the new
    // list and posts its own flush.
    flushQueued_ = false;
  }
  const std::string unavailable = "the database is not available (" + openError_ + ")";
  // Runs of writes go in one transaction; a read sees every write queued before it.
  for (size_t i = 0; i < ops.size();) {
    if (ops[i].read) {
      Op& op = ops[i++];
      if (!store_) {
        op.read->Fail(unavailable);
        continue;
      }
      std::string error;
      const std::string key = op.readPath.empty() ? "" : op.readPath.back();
      if (op.query.active()) {
        SqliteStore::Children children = store_->Query(op.readPath, op.query, &error);
        if (error.empty()) op.read->Resolve(DataSnapshot(key, std::move(children)));
      } else {
        DatabaseValue value = store_->Get(op.readPath, &error);
        if (error.empty()) op.read->Resolve(DataSnapshot(key, std::move(value)));
      }
      if (!error.empty()) op.read->Fail(error);
      continue;
    }
    // Set, Set, Get, Set runs as a transaction of two writes, the read, then a transaction of one.
    size_t end = i;
    std::vector<SqliteStore::Write> writes;
    while (end < ops.size() && !ops[end].read) writes.push_back(std::move(*ops[end++].write));
    // One error comes back per write, in order, so errors[k] belongs to ops[i + k]. Apply() has
    // committed by then, so no write is reported stored too early.
    std::vector<std::string> errors = store_ ? store_->Apply(writes) : std::vector<std::string>(writes.size(), unavailable);
    for (size_t k = 0; k < writes.size(); ++k) {
      if (errors[k].empty()) {
        ops[i + k].written->Resolve();
      } else {
        ops[i + k].written->Fail(errors[k]);
      }
    }
    i = end;
  }
}

}  // namespace sdk
