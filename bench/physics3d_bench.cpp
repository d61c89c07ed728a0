#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/physics3d.h"

namespace {

using namespace engine;

class TriggerCounter : public Behaviour {
 public:
  int calls = 0;
  void OnTriggerEnter(Collider*) override { ++calls; }
  void OnTriggerStay(Collider*) override { ++calls; }
  void OnTriggerExit(Collider*) override { ++calls; }
};

// 300 static boxes on a 20 x 15 grid (2 apart) and 100 kinematic bodies with trigger boxes
// sliding along the rows through them, as traffic sensors do; 1,000 steps of 0.02 s.
void BM_KinematicTriggersAmongStatics(benchmark::State& state) {
  WorldConfig config;
  config.echoLog = false;
  auto world = std::make_unique<World>(std::move(config));
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("static");
    go->transform()->SetPosition({2.0f * static_cast<float>(i % 20), 0, 2.0f * static_cast<float>(i / 20)});
    go->AddComponent<BoxCollider>();
  }
  std::vector<Transform*> movers;
  std::vector<TriggerCounter*> counters;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("mover");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({0.8f, 0.8f, 0.8f});
    box->SetIsTrigger(true);
    counters.push_back(go->AddComponent<TriggerCounter>());
    movers.push_back(go->transform());
  }
  PhysicsWorld& physics = world->System<PhysicsWorld>();
  auto place = [&](int step) {
    for (size_t i = 0; i < movers.size(); ++i) {
      const float x = std::fmod(0.37f * static_cast<float>(i) + 0.1f * static_cast<float>(step), 40.0f);
      movers[i]->SetPosition({x, 0, 2.0f * static_cast<float>(i % 15)});
    }
  };
  int step = 0;
  for (int i = 0; i < 10; ++i) {  // build everything before timing
    place(++step);
    physics.Simulate(0.02f);
    physics.DeliverCallbacks();
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    for (int i = 0; i < 1000; ++i) {
      place(++step);
      physics.Simulate(0.02f);
      physics.DeliverCallbacks();
    }
    allocations += AllocationCount() - before;
  }
  int calls = 0;
  for (TriggerCounter* c : counters) calls += c->calls;
  const double steps = 1000.0 * static_cast<double>(state.iterations());
  state.counters["time_per_step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["callbacks_per_step"] = static_cast<double>(calls) / (steps + 10);
  state.counters["allocations_per_step"] = static_cast<double>(allocations) / steps;
}
BENCHMARK(BM_KinematicTriggersAmongStatics)->Unit(benchmark::kMillisecond);

}  // namespace
