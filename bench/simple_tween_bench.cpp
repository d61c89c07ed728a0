/*
 * Measures what one world frame costs while a thousand tweens run and restart, and how many
 * allocations it makes. All callbacks write to one local sum, which is kept observable at the end.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/allocation_counter.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "game/levels/map/tween/simple_tween.h"

namespace {

using namespace engine;

// 1,000 running level-map tweens (cycled, eased, each reporting to a sink), stepped frame by frame
// once the pool is warm.
void BM_SimpleTweenFrame(benchmark::State& state) {
  WorldConfig config;
  config.echoLog = false;
  auto world = std::make_unique<World>(std::move(config));
  GameObject* owner = GameObject::Create("owner");
  float sink = 0;
  for (int i = 0; i < 1000; ++i) {
    // The last argument spreads over 0.5 to 1.4 in steps of 0.1 (i = 17 gives 1.2), so the
    // completions do not all fall in the same frame.
    Tarnix::SimpleTween::Value(owner, 0, 1, 0.5f + static_cast<float>(i % 10) * 0.1f)
        .SetEase(static_cast<Tarnix::EaseAnim>(i % 31))
        .SetCycled()
        .SetOnUpdate([&sink](float v) { sink += v; })
        .AddCompleteCallBack([&sink] { sink += 1; });
  }
  // 120 frames of 1/60 s make 2 s, longer than the longest tween's 1.4 s.
  for (int i = 0; i < 120; ++i) world->Frame(1.0f / 60);  // every record has completed and restarted
  uint64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    world->Frame(1.0f / 60);
    allocations += AllocationCount() - before;
    ++frames;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["records"] = static_cast<double>(Tarnix::SimpleTween::tweenObjects.size());
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SimpleTweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
