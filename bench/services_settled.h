#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "game/services/data_log_manager.h"
#include "tests/harness/test_world.h"

// Steps the World until the data log's database has opened on its thread, as it has within the
// game's first frames. Headless frames are short enough that without this wait the opening's
// allocations would land in the measured frames. False (the benchmark skipped) if it never does.
inline bool WaitForDataLogDatabase(benchmark::State& state, engine::testing::TestWorld& tw) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!game::DataLogManager::Instance() || !game::DataLogManager::Instance()->DBreference) {
    if (std::chrono::steady_clock::now() > giveUp) {
      state.SkipWithError("the data log's database did not open");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    tw.Step();
  }
  return true;
}
