#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/frame_allocations.h"
#include "content/content.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/levels/flow/level_controller.h"
#include "tests/harness/test_world.h"

namespace {

using namespace game;

// map0 level 2 headless at 60 fps with its traffic, lights and walkers, 10,000 frames per
// iteration after a warm-up of 20 s and then until the spawner has made as many cars as the
// limit allows (at most three minutes more), so that the frames measured put pooled cars out
// again rather than build new ones (a new car costs a few hundred allocations once). The
// argument is the car limit:
// 0 for the level's frame without traffic (the walkers and the rest of the game still run, and
// their allocations are the baseline), 5 as the level has it, or 100 with no spawn delay. Goals:
// 0.15 ms of CPU per frame at 5 cars, 3 ms at 100; frames without a lane change allocate nothing
// more than the baseline.
void BM_TrafficFrame(benchmark::State& state) {
  const int limit = static_cast<int>(state.range(0));
  engine::testing::TestWorld tw;
  content::RegisterContent(tw.world());
  content::StartGame(tw.world(), 2);
  LevelController* flow = LevelController::Instance();
  tw.RunUntil([&] { return !flow->isloading; }, 200);
  VehicleTrapsManager* traffic = VehicleTrapsManager::Instance();
  if (!traffic) {
    state.SkipWithError("no traffic spawner");
    return;
  }
  traffic->spawnLimit = limit;
  if (limit > 5) traffic->spawnDelay = 0;
  tw.Step(1200);
  auto carsMade = [traffic] { return traffic->unusedVehicles.size() + traffic->spawnedVehicles.size(); };
  tw.RunUntil([&] { return carsMade() >= static_cast<size_t>(limit); }, 10800);

  constexpr int kFrames = 10000;
  size_t mostOut = 0;
  FrameAllocations::Measure(state, kFrames, [&] {
    tw.Step();
    mostOut = std::max(mostOut, traffic->spawnedVehicles.size());
  });
  state.counters["most_cars_out"] = static_cast<double>(mostOut);
}
BENCHMARK(BM_TrafficFrame)->Arg(0)->Arg(5)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
