/*
 * Measures how fast money-flow records reach a SQLite database in a temporary folder. It
 * configures the services, activates a DataLogManager and steps frames until its database is up.
 * Each iteration then issues a batch of records and drains the dispatcher until a read queued
 * behind them answers.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "game/services/data_log_manager.h"
#include "sdk/services.h"
#include "tests/harness/temp_dir.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Money-flow records into the local SQLite database: the main thread's share of each (issuing it,
// and its outcome continuation) and how many are stored per second, disk included.
void BM_MoneyFlowIntoSqlite(benchmark::State& state) {
  engine::testing::TempDir dir;
  WorldConfig config;
  config.echoLog = false;
  World world(std::move(config));
  sdk::ServiceSettings settings;
  settings.dataDir = dir.path();
  sdk::Services::Of(world).Configure(settings);
  world.assets().Register("User", [] { return std::make_unique<game::UserDataScriptableObject>(); });
  GameObject* go = GameObject::Create("DataLog");
  // Inactive while UserDataValue is filled in, so activation finds it already set.
  go->SetActive(false);
  auto* log = go->AddComponent<game::DataLogManager>();
  log->UserDataValue = world.assets().Load<game::UserDataScriptableObject>("User");
  go->SetActive(true);
  world.application().deviceUniqueIdentifier = "bench-device";
  // Start-up gets ten seconds at most; after that the benchmark is reported as failed instead of
  // hanging.
  const auto ready = Clock::now() + std::chrono::seconds(10);
  while (!log->DBreference && Clock::now() < ready) {
    world.Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!log->DBreference) {
    state.SkipWithError("the database did not start");
    return;
  }

  constexpr int kRecords = 2000;
  // `mainThread` adds up only the issuing and the drains; `total` also holds the sleeps in
  // between, when the main thread is idle.
  Clock::duration mainThread{}, total{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRecords; ++i) log->SendOndrelMoneyFlowLog("0", "0", "10", "100", "110", "1");
    mainThread += Clock::now() - start;
    // Writes are stored in the order asked: once a later read answers, every record is in.
    sdk::Task<sdk::DataSnapshot> after = log->DBreference.Child("bench").GetValueAsync();
    while (!after.isDone()) {
      const Clock::time_point drain = Clock::now();
      world.dispatcher().Drain();
      mainThread += Clock::now() - drain;
      // Asked again because the drain may just have finished the read; sleeping then would add to
      // `total`.
      if (!after.isDone()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    total += Clock::now() - start;
    // After both clocks are read, so emptying the captured log is in neither counter.
    world.log().ClearCapture();
  }
  // Five iterations of 2,000 make 10,000 records.
  const double records = static_cast<double>(kRecords) * static_cast<double>(state.iterations());
  state.counters["main_thread_us_per_record"] =
      std::chrono::duration<double, std::micro>(mainThread).count() / records;
  state.counters["records_stored_per_s"] = records / std::chrono::duration<double>(total).count();
}
BENCHMARK(BM_MoneyFlowIntoSqlite)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
