#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/frame_allocations.h"
#include "bench/traffic_town.h"
#include "content/content.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/levels/flow/level_controller.h"
#include "tests/harness/test_world.h"

namespace {

using namespace game;
using engine::Vector3;

constexpr int kFrames = 10000;
constexpr int kSampleEvery = 60;      // frames between looks at the cars
constexpr float kTouching = 2.5f;     // bodies nearer than a car's length
constexpr float kDriven = 0.5f;       // moved farther than this since the last look: driving
constexpr int kTownLegs = 6;  // the hundred-car town: a street of six legs, 11 by 13 tiles

// What the cars out did over the measured frames: each frame, whether a car changed lanes or
// came out (the frames that may allocate), and every kSampleEvery frames how many were out,
// touching and driving. The lists keep their room so that looking allocates nothing.
class TrafficSample {
 public:
  explicit TrafficSample(const VehicleTrapsManager& traffic) : traffic_(traffic) {
    last_.reserve(256);
    now_.reserve(256);
    lanes_.reserve(256);
  }

  // One frame: `step` runs it.
  template <class Step>
  void Frame(Step&& step) {
    const uint64_t before = AllocationCount();
    step();
    const uint64_t made = AllocationCount() - before;
    if (!LanesChanged()) {
      quietAllocations_ += made;
      ++quietFrames_;
    }
    Look();
  }

  void Report(benchmark::State& state) const {
    state.counters["most_cars_out"] = static_cast<double>(mostOut_);
    state.counters["mean_cars_out"] = looks_ ? outSum_ / looks_ : 0;
    state.counters["touching_pairs"] = looks_ ? static_cast<double>(touching_) / looks_ : 0;
    state.counters["driving_share"] = seen_ ? static_cast<double>(driving_) / seen_ : 0;
    state.counters["quiet_frames"] = frame_ ? static_cast<double>(quietFrames_) / frame_ : 0;
    state.counters["quiet_allocations"] = quietFrames_ ? static_cast<double>(quietAllocations_) / quietFrames_ : 0;
  }

 private:
  // A car came out, went back or moved to another lane since the last frame.
  bool LanesChanged() {
    bool changed = lanes_.size() != traffic_.spawnedVehicles.size();
    lanes_.resize(traffic_.spawnedVehicles.size());
    for (size_t i = 0; i < lanes_.size(); ++i) {
      const VehicleTrap* car = traffic_.spawnedVehicles[i].get();
      const WayDetector* lane = car ? car->curWayDetector.get() : nullptr;
      changed |= lanes_[i].first != car || lanes_[i].second != lane;
      lanes_[i] = {car, lane};
    }
    return changed;
  }

  void Look() {
    const size_t out = traffic_.spawnedVehicles.size();
    mostOut_ = std::max(mostOut_, out);
    if (++frame_ % kSampleEvery) return;
    now_.clear();
    for (const Ref<VehicleTrap>& car : traffic_.spawnedVehicles) {
      if (car && car->meshContainer) now_.emplace_back(car.get(), car->meshContainer->position());
    }
    for (size_t i = 0; i < now_.size(); ++i) {
      for (size_t j = i + 1; j < now_.size(); ++j) {
        touching_ += Vector3::Distance(now_[i].second, now_[j].second) < kTouching;
      }
      for (const auto& [car, was] : last_) {
        if (car == now_[i].first) {
          seen_ += 1;
          driving_ += Vector3::Distance(was, now_[i].second) > kDriven;
        }
      }
    }
    outSum_ += static_cast<double>(now_.size());
    ++looks_;
    std::swap(last_, now_);
  }

  const VehicleTrapsManager& traffic_;
  std::vector<std::pair<const VehicleTrap*, Vector3>> last_, now_;
  std::vector<std::pair<const VehicleTrap*, const WayDetector*>> lanes_;
  uint64_t quietAllocations_ = 0;
  long quietFrames_ = 0;
  size_t mostOut_ = 0;
  long frame_ = 0, looks_ = 0, touching_ = 0, seen_ = 0, driving_ = 0;
  double outSum_ = 0;
};

// Level 2 of map0 headless at 60 fps with its traffic, lights and walkers, `limit` cars at most
// (above 5 with no spawn delay), on map0 or, with `townLegs`, on the larger town of map0's
// tiles (traffic_town.h). 10,000 frames per iteration after a warm-up of 20 s and then until the
// spawner has made as many cars as the limit allows, or on the town until that many are out (at
// most three minutes more), and one frame after that, so that the frames measured put pooled
// cars out again rather than build new ones (a new car costs a few hundred allocations once).
void TrafficFrame(benchmark::State& state, int limit, int townLegs) {
  engine::testing::TestWorld tw;
  content::RegisterContent(tw.world());
  if (townLegs > 0) {
    try {
      bench::UseTrafficTownAsMap0(tw.world(), townLegs);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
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
  const auto wanted = static_cast<size_t>(limit);
  auto ready = [&] {
    if (townLegs > 0) return traffic->spawnedVehicles.size() >= wanted;
    return traffic->unusedVehicles.size() + traffic->spawnedVehicles.size() >= wanted;
  };
  tw.RunUntil(ready, 10800);
  tw.Step();  // the last car made takes its physics at the next step's first query

  TrafficSample sample(*traffic);
  FrameAllocations::Measure(state, kFrames, [&] { sample.Frame([&] { tw.Step(); }); });
  sample.Report(state);
}

// map0 itself: 0 cars for the level's frame without traffic (the walkers and the rest of the
// game still run, and their allocations are the baseline), 5 as the level has it, 100 with no
// spawn delay (map0 takes 31 of them, which soon stand locked behind three cars in the crossroads
// south of the start, each waiting for the one on its right). Goals: 0.15 ms of CPU per frame at
// 5 cars; frames without a lane change allocate nothing more than the baseline.
void BM_TrafficFrame(benchmark::State& state) { TrafficFrame(state, static_cast<int>(state.range(0)), 0); }
BENCHMARK(BM_TrafficFrame)->Arg(0)->Arg(5)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same level on the bench's town (traffic_town.h), whose one long street takes a hundred cars
// out and driving at once. Goal: 3 ms of CPU per frame at 100.
void BM_TrafficTownFrame(benchmark::State& state) {
  TrafficFrame(state, static_cast<int>(state.range(0)), kTownLegs);
}
BENCHMARK(BM_TrafficTownFrame)->Arg(5)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
