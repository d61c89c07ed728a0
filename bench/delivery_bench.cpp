#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/frame_allocations.h"
#include "tests/harness/test_world.h"
// The delivery tests' fixtures (road networks, vehicle and driver templates, the delivery
// scene's managers) are compiled into the test binary; the benchmark builds them in too.
#include "tests/fixtures/delivery/delivery_fixtures.cpp"

namespace {

using namespace game;
using namespace game::fixtures;

// What the run does besides driving.
enum Variant : int64_t {
  kDriving = 0,   // a finger held down, the vehicle lapping the loop
  kNoProbes = 1,  // the same with the road probes masked off (the trigger still finds lanes)
  kStanding = 2,  // no finger: the vehicle stands on its lane
};

// The delivery scene with its vehicle on the loop map at 60 fps (the engine's 0.02 s physics
// step), 10,000 frames per iteration after a warm-up lap, so every lane, trigger pair and cached
// wait has been made once.
void BM_DeliveryRunFrame(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  engine::testing::TestWorld tw;
  DeliveryScene scene = BuildDeliveryScene();
  LoopNetwork loop = BuildLoopNetwork();
  scene.mapManager->spawnedMap = loop.map;
  loop.map->startWayDetector = loop.lanes.front();
  scene.controller->_SpawnedMapGamePlaysetup();
  auto* follower = scene.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>();
  if (variant == kNoProbes) follower->roadMask = LayerMask::Nothing();
  if (variant != kStanding) tw.input().Down(1, 0, {540, 1200});  // never lifted

  constexpr int kWarmUp = 1200;  // 20 s: more than two laps
  constexpr int kFrames = 10000;
  tw.Step(kWarmUp);
  FrameAllocations allocations;
  double distance = 0;  // moved, as a check that the vehicle laps (a start-lane reset's jump counts too)
  const Transform* vehicle = follower->transform();
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      const Vector3 from = vehicle->position();
      allocations.Frame([&] { tw.Step(); });
      distance += Vector3::Distance(from, vehicle->position());
    }
  }
  const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
  allocations.Report(state, frames);
  state.counters["units_per_second"] = distance / (frames / 60);
}
BENCHMARK(BM_DeliveryRunFrame)->Arg(kDriving)->Arg(kNoProbes)->Arg(kStanding)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
