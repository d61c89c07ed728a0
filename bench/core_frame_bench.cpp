/*
 * Measures the engine's frame loop, its timed coroutines and its events, with the heap allocations
 * of each. Every benchmark builds its own World and objects first, then takes AllocationCount
 * around the measured work, so that setup is left out of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/allocation_counter.h"
#include "engine/core/event/event.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace {

using namespace engine;

class Ticker : public Behaviour {
 public:
  int updates = 0;
  void FixedUpdate() override { ++updates; }
  void Update() override { ++updates; }
};

std::unique_ptr<World> MakeWorld() {
  WorldConfig config;
  config.echoLog = false;
  return std::make_unique<World>(std::move(config));
}

// 10,000 behaviours with fixed and frame updates; 1,000 frames at 50 fps (one fixed step each).
void BM_BehaviourUpdates(benchmark::State& state) {
  auto world = MakeWorld();
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 10000; ++i) tickers.push_back(GameObject::Create("t")->AddComponent<Ticker>());
  for (int i = 0; i < 3; ++i) world->Frame(0.02f);  // start everything, settle the lists
  uint64_t allocationsInFrames = 0;
  for (auto _ : state) {
    // Read anew in each iteration, so only what the 1,000 frames allocate is added.
    uint64_t before = AllocationCount();
    for (int frame = 0; frame < 1000; ++frame) world->Frame(0.02f);
    allocationsInFrames += AllocationCount() - before;
  }
  const double calls = 2.0 * 10000 * 1000;  // FixedUpdate + Update per behaviour per frame
  // Rate and invert together give time divided by calls: an iteration of 0.2 s over 20 million
  // calls shows as 10 ns.
  state.counters["ns_per_update_call"] =
      benchmark::Counter(calls * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] = static_cast<double>(allocationsInFrames) / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BehaviourUpdates)->Unit(benchmark::kMillisecond);

class Waiter : public Behaviour {
 public:
  int wakes = 0;
  // Never finishes by itself, so the number of waiting routines stays the same throughout the
  // measurement.
  Coroutine Loop(float seconds) {
    for (;;) {
      co_await WaitForSeconds{seconds};
      ++wakes;
    }
  }
};

// 10,000 routines waiting seconds (from 0.1 s to 1.1 s), stepped frame by frame.
void BM_CoroutinesWaitingSeconds(benchmark::State& state) {
  auto world = MakeWorld();
  for (int i = 0; i < 10000; ++i) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    // A hundred different waits, each shared by a hundred routines, spread the wake-ups over many
    // frames: i = 250 waits 0.1 + 50 * 0.01 = 0.6 s.
    w->StartCoroutine(w->Loop(0.1f + static_cast<float>(i % 100) * 0.01f));
  }
  // Runs the first frames outside the measurement, so the cost of starting the routines is not in
  // it.
  for (int i = 0; i < 3; ++i) world->Frame(1.0f / 60);
  uint64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    uint64_t before = AllocationCount();
    world->Frame(1.0f / 60);
    allocations += AllocationCount() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_CoroutinesWaitingSeconds)->Unit(benchmark::kMicrosecond);

class Handler : public Behaviour {
 public:
  int hits = 0;
  void OnEvent(int v) { hits += v; }
};

// One raise of an event with 100 (object, member) handlers.
void BM_EventRaise100(benchmark::State& state) {
  auto world = MakeWorld();
  Event<int> event;
  for (int i = 0; i < 100; ++i) event.Add(GameObject::Create("h")->AddComponent<Handler>(), &Handler::OnEvent);
  // Taken after the handlers are added, so the count covers the raises and not the growth of the
  // handler list.
  uint64_t before = AllocationCount();
  for (auto _ : state) event.Raise(1);
  state.counters["allocations_per_raise"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EventRaise100);

}  // namespace

// Supplies main(), which runs the benchmarks registered by the BENCHMARK lines linked into the
// program.
BENCHMARK_MAIN();
