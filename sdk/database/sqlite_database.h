#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/database/realtime_database.h"
#include "sdk/database/sqlite_store.h"
#include "sdk/task/worker.h"

namespace sdk {

// The offline default: the tree in an embedded SQLite store, opened and written on a thread of its
// own. Operations queue in order; what has queued by the time the thread comes round is written
// in one transaction, so the main thread never waits on the disk and a burst of records costs one
// commit. Destroying it stores what was asked, then joins its thread.
class SqliteDatabase final : public RealtimeDatabase {
 public:
  SqliteDatabase(engine::MainThreadDispatcher& mainThread, std::string file);
  ~SqliteDatabase() override;

  Task<DependencyStatus> CheckDependenciesAsync() override;
  Task<void> Set(const DatabasePath& path, DatabaseValue value) override;
  Task<void> Update(const DatabasePath& path, DatabaseValue children) override;
  Task<DataSnapshot> Get(const DatabasePath& path, const QuerySpec& query) override;
  std::string Describe() const override { return "sqlite:" + file_; }

 private:
  struct Op {
    std::optional<SqliteStore::Write> write;
    std::optional<TaskSource<void>> written;
    DatabasePath readPath;
    QuerySpec query;
    std::optional<TaskSource<DataSnapshot>> read;
  };
  void Queue(Op op);
  void Flush();

  engine::MainThreadDispatcher& mainThread_;
  std::string file_;
  std::unique_ptr<SqliteStore> store_;  // the worker's alone
  std::string openError_;
  std::mutex mutex_;
  std::vector<Op> pending_;
  bool flushQueued_ = false;
  Worker worker_;  // last: it goes first, finishing the queue while the rest still stands
};

}  // namespace sdk
