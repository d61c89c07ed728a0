/*
 * Times a 2D physics scene in which moving trigger boxes sweep through stationary ones, and
 * reports time, trigger callbacks and heap allocations per frame. The setup fills two lists, one
 * of transforms to move and one of callback counters. A single lambda then places the movers and
 * runs the world's frame, for the warm-up and the timed loop alike. The counters are summed only
 * after timing ends.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace {

using namespace engine;

class TriggerCounter2D : public Behaviour {
 public:
  int calls = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++calls; }
  void OnTriggerStay2D(Collider2D*) override { ++calls; }
  void OnTriggerExit2D(Collider2D*) override { ++calls; }
};

// The 2D counterpart of the 3D trigger scene: 300 boxes moved by their transforms alone, left
// where they are, on a 20 x 15 grid (2 apart) and 100 kinematic bodies with trigger boxes sliding
// along the rows through them; 1,000 frames of one fixed step (0.02 s) each.
void BM_Physics2DKinematicTriggersAmongStatics(benchmark::State& state) {
  WorldConfig config;
  config.echoLog = false;
  auto world = std::make_unique<World>(std::move(config));
  world->time().fixedDeltaTime = 0.02f;
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("static");
    // Column from the remainder, row from the quotient: i = 47 gives column 7, row 2, so (14, 4).
    go->transform()->SetPosition({2.0f * static_cast<float>(i % 20), 2.0f * static_cast<float>(i / 20), 0});
    go->AddComponent<BoxCollider2D>();
  }
  std::vector<Transform*> movers;
  std::vector<TriggerCounter2D*> counters;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("mover");
    go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = go->AddComponent<BoxCollider2D>(Vector2{0.8f, 0.8f});
    box->SetIsTrigger(true);
    counters.push_back(go->AddComponent<TriggerCounter2D>());
    movers.push_back(go->transform());
  }
  // Runs on through the warm-up and every iteration, so the movers never jump back to their start.
  int step = 0;
  auto frame = [&] {
    ++step;
    for (size_t i = 0; i < movers.size(); ++i) {
      // Wraps at 40, the grid's width (20 columns, 2 apart): mover 99 at step 40 gets 36.63 + 4 =
      // 40.63, so x = 0.63.
      const float x = std::fmod(0.37f * static_cast<float>(i) + 0.1f * static_cast<float>(step), 40.0f);
      movers[i]->SetPosition({x, 2.0f * static_cast<float>(i % 15), 0});
    }
    world->Frame(0.02f);
  };
  for (int i = 0; i < 20; ++i) frame();  // build everything, settle the lists
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    for (int i = 0; i < 1000; ++i) frame();
    allocations += AllocationCount() - before;
  }
  int calls = 0;
  for (TriggerCounter2D* c : counters) calls += c->calls;
  const double frames = 1000.0 * static_cast<double>(state.iterations());
  state.counters["time_per_frame"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The counters also ran during the 20 warm-up frames, so the divisor includes them; allocations
  // were counted in the timed loop alone.
  state.counters["callbacks_per_frame"] = static_cast<double>(calls) / (frames + 20);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_Physics2DKinematicTriggersAmongStatics)->Unit(benchmark::kMillisecond);

}  // namespace
