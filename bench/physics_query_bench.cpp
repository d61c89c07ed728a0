#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/physics3d.h"

namespace {

using namespace engine;

constexpr int kRoadLayer = 9;

// The road probes' query on a town-like scene: 100 lane boxes (road layer, 8 long, overlapping
// where rows meet), 200 scenery boxes and spheres on the default layer among them, and short
// rays from inside the lanes along them, as cars cast every step. Arg 0 casts against the road
// layer (RaycastNonAlloc, every hit); arg 1 asks for the nearest hit on every layer.
void BM_ShortRayAmongLanes(benchmark::State& state) {
  WorldConfig config;
  config.echoLog = false;
  auto world = std::make_unique<World>(std::move(config));
  for (int i = 0; i < 100; ++i) {
    GameObject* lane = GameObject::Create("lane");
    lane->SetLayer(kRoadLayer);
    lane->transform()->SetPosition({4.0f * static_cast<float>(i % 10), 0, 7.0f * static_cast<float>(i / 10)});
    auto* box = lane->AddComponent<BoxCollider>();
    box->SetSize({3, 0.2f, 8});
    box->SetIsTrigger(true);
  }
  for (int i = 0; i < 200; ++i) {
    GameObject* thing = GameObject::Create("scenery");
    thing->transform()->SetPosition({4.0f * static_cast<float>(i % 10) + 2, 0.5f, 3.5f * static_cast<float>(i / 10)});
    if (i % 2) {
      thing->AddComponent<BoxCollider>()->SetSize({0.5f, 1, 0.5f});
    } else {
      thing->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }
  }
  PhysicsWorld& physics = world->System<PhysicsWorld>();
  // A few steps, so that the colliders rest in the broadphase's fixed set as a level's do.
  for (int i = 0; i < 4; ++i) physics.Simulate(0.02f);

  std::vector<Vector3> origins;
  for (int i = 0; i < 64; ++i) {
    origins.push_back({4.0f * static_cast<float>(i % 10) + 0.3f, 0, 7.0f * static_cast<float>(i % 9) + 2.7f});
  }
  const bool nearest = state.range(0) == 1;
  std::vector<RaycastHit> hits;
  RaycastHit hit;
  size_t next = 0;
  int found = 0;
  for (auto _ : state) {
    const Vector3 origin = origins[next++ % origins.size()];
    if (nearest) {
      found +=
          physics.Raycast(origin, {0, 0, 1}, &hit, 0.5f, LayerMask::Everything(), QueryTriggerInteraction::UseGlobal);
    } else {
      physics.RaycastAll(origin, {0, 0, 1}, 0.5f, LayerMask::Of({kRoadLayer}), QueryTriggerInteraction::UseGlobal,
                         hits);
      found += static_cast<int>(hits.size());
    }
  }
  benchmark::DoNotOptimize(found);
  state.counters["hits_per_ray"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShortRayAmongLanes)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
