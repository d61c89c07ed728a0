#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/world/world.h"
#include "game/services/rank_manager.h"
#include "sdk/database/sqlite_store.h"
#include "sdk/services.h"
#include "tests/harness/temp_dir.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The board's size to meet: the top-50 read under 5 ms, one entry's update under 1 ms.
constexpr int kEntries = 100000;

// A SQLite board of kEntries entries in a World of its own.
struct BoardWorld {
  engine::testing::TempDir dir;
  World world{Config()};
  sdk::DatabaseReference root;

  static WorldConfig Config() {
    WorldConfig config;
    config.echoLog = false;
    return config;
  }
  BoardWorld() {
    sdk::ServiceSettings settings;
    settings.dataDir = dir.path();
    sdk::Services::Of(world).Configure(settings);
    root = sdk::DatabaseReference(sdk::Services::Of(world).database());
    // In updates of a thousand: an object's keys are looked up one by one.
    for (int first = 0; first < kEntries; first += 1000) {
      sdk::DatabaseValue entries = sdk::DatabaseValue::object();
      for (int i = first; i < std::min(first + 1000, kEntries); ++i) {
        const std::string id = "user" + std::to_string(i);
        entries[id] = {{"UserID", id}, {"RankingName", "Player " + std::to_string(i)}, {"Country", "VN"},
                       {"Coin", i % 1000}, {"Cash", i % 5000}, {"DateTime", "2026-01-01 00:00:00"},
                       {"RankingPoint", (static_cast<long long>(i) * 104729) % 1000003}};
      }
      Wait(root.Child("Leaderboard").UpdateChildrenAsync(std::move(entries)));
    }
  }
  template <class T>
  void Wait(const sdk::Task<T>& task) {
    while (!task.isDone()) {
      world.dispatcher().Drain();
      if (!task.isDone()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  }
};

BoardWorld& Board() {
  static BoardWorld board;
  return board;
}

// LoadData's read: the 50 highest, from asking to the answer on the main thread.
void BM_LeaderboardTop50(benchmark::State& state) {
  BoardWorld& b = Board();
  for (auto _ : state) {
    sdk::Task<sdk::DataSnapshot> read = game::BoardQuery(b.root).GetValueAsync();
    b.Wait(read);
    if (game::BoardRanks(read.value()).size() != 50) state.SkipWithError("not 50 rows");
  }
}
BENCHMARK(BM_LeaderboardTop50)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same read on the store alone, without the hops to the database thread and back.
void BM_LeaderboardStoreTop50(benchmark::State& state) {
  BoardWorld& b = Board();
  std::string error;
  std::unique_ptr<sdk::SqliteStore> store = sdk::SqliteStore::Open((b.dir / "realtime.db").string(), &error);
  if (!store) return state.SkipWithError(error.c_str());
  const sdk::QuerySpec query = game::BoardQuery(b.root).spec();
  for (auto _ : state) {
    if (store->Query({"Leaderboard"}, query, &error).size() != 50) state.SkipWithError("not 50 rows");
  }
}
BENCHMARK(BM_LeaderboardStoreTop50)->Unit(benchmark::kMillisecond)->Iterations(50);

// A query the index does not answer (the lowest first: children without the point come first),
// so the whole board is read and ordered.
void BM_LeaderboardStoreLowest50(benchmark::State& state) {
  BoardWorld& b = Board();
  std::string error;
  std::unique_ptr<sdk::SqliteStore> store = sdk::SqliteStore::Open((b.dir / "realtime.db").string(), &error);
  if (!store) return state.SkipWithError(error.c_str());
  const sdk::QuerySpec query = b.root.Child("Leaderboard").OrderByChild("RankingPoint").LimitToFirst(50).spec();
  for (auto _ : state) {
    if (store->Query({"Leaderboard"}, query, &error).size() != 50) state.SkipWithError("not 50 rows");
  }
}
BENCHMARK(BM_LeaderboardStoreLowest50)->Unit(benchmark::kMillisecond)->Iterations(3);

// UpdateLeaderboard's write: one entry's six children.
void BM_LeaderboardUpdate(benchmark::State& state) {
  BoardWorld& b = Board();
  int n = 0;
  for (auto _ : state) {
    sdk::DatabaseValue entry = {{"UserID", "user42"}, {"RankingName", "Me"}, {"Coin", ++n}, {"Cash", n},
                                {"Country", "VN"}, {"DateTime", "2026-01-01 00:00:00"}};
    b.Wait(b.root.Child("Leaderboard").Child("user42").UpdateChildrenAsync(std::move(entry)));
  }
}
BENCHMARK(BM_LeaderboardUpdate)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
