#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/box_overlap.h"
#include "engine/physics/physics3d.h"

namespace {

using namespace engine;

// The same scene on Bullet alone: the 300 static boxes and 100 kinematic trigger boxes as bare
// collision objects in a dynamics world on the same broadphase, moved the same way, stepped and
// their overlapping pairs read from the manifolds. What the engine adds is everything between.
// With `overlapOnly` a box pair is tested for overlap alone, as the engine does for triggers,
// instead of Bullet's contact generation: the baseline for what the engine adds beyond that.
class RawTriggerScene {
 public:
  explicit RawTriggerScene(bool overlapOnly = false)
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    if (overlapOnly) dispatcher_.setNearCallback(&OverlapOnly);
    for (int i = 0; i < 300; ++i) {
      auto& o = Add(statics_, staticBox_, btCollisionObject::CF_STATIC_OBJECT);
      o.getWorldTransform().setOrigin({2.0f * static_cast<float>(i % 20), 0, 2.0f * static_cast<float>(i / 20)});
      world_.addCollisionObject(&o, 1, -1);
    }
    for (int i = 0; i < 100; ++i) {
      auto& o =
          Add(movers_, moverBox_, btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      o.setActivationState(DISABLE_DEACTIVATION);
      world_.addCollisionObject(&o, 1, -1);
    }
  }
  ~RawTriggerScene() {
    for (auto& o : statics_) world_.removeCollisionObject(o.get());
    for (auto& o : movers_) world_.removeCollisionObject(o.get());
  }
  // One step; returns the overlapping pairs found.
  int Step(int step) {
    for (size_t i = 0; i < movers_.size(); ++i) {
      const float x = std::fmod(0.37f * static_cast<float>(i) + 0.1f * static_cast<float>(step), 40.0f);
      movers_[i]->getWorldTransform().setOrigin({x, 0, 2.0f * static_cast<float>(i % 15)});
    }
    overlaps_ = 0;
    world_.stepSimulation(0.02f, 0, 0.02f);
    int pairs = overlaps_;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
      for (int k = 0; k < m->getNumContacts(); ++k) {
        if (m->getContactPoint(k).getDistance() <= 0) {
          ++pairs;
          break;
        }
      }
    }
    return pairs;
  }

 private:
  btCollisionObject& Add(std::vector<std::unique_ptr<btCollisionObject>>& into, btBoxShape& shape, int flags) {
    into.push_back(std::make_unique<btCollisionObject>());
    btCollisionObject& o = *into.back();
    o.setCollisionShape(&shape);
    o.setCollisionFlags(flags);
    o.setUserPointer(this);
    return o;
  }
  static void OverlapOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const auto* boxA = static_cast<const btBoxShape*>(a->getCollisionShape());
    const auto* boxB = static_cast<const btBoxShape*>(b->getCollisionShape());
    if (!dispatcher.needsCollision(a, b)) return;
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    if (BoxesOverlap(boxA->getHalfExtentsWithMargin(), poseA.getBasis(), poseA.getOrigin(),
                     boxB->getHalfExtentsWithMargin(), poseB.getBasis(), poseB.getOrigin()))
      ++static_cast<RawTriggerScene*>(a->getUserPointer())->overlaps_;
    (void)info;
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape staticBox_{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape moverBox_{btVector3(0.4f, 0.4f, 0.4f)};
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<std::unique_ptr<btCollisionObject>> movers_;
  int overlaps_ = 0;  // found by OverlapOnly in this step
};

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
  using Clock = std::chrono::steady_clock;
  // The baselines, timed in the same run over as many steps.
  RawTriggerScene raw, rawOverlap(true);
  for (int i = 0; i < 10; ++i) raw.Step(i + 1), rawOverlap.Step(i + 1);
  Clock::duration engineTime{}, rawTime{}, rawOverlapTime{};
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCount();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 1000; ++i) {
      place(++step);
      physics.Simulate(0.02f);
      physics.DeliverCallbacks();
    }
    engineTime += Clock::now() - start;
    allocations += AllocationCount() - before;
    state.PauseTiming();
    const Clock::time_point rawStart = Clock::now();
    for (int i = 0; i < 1000; ++i) raw.Step(step - 999 + i);
    rawTime += Clock::now() - rawStart;
    const Clock::time_point overlapStart = Clock::now();
    for (int i = 0; i < 1000; ++i) rawOverlap.Step(step - 999 + i);
    rawOverlapTime += Clock::now() - overlapStart;
    state.ResumeTiming();
  }
  auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  state.counters["engine_over_raw_bullet"] = seconds(engineTime) / seconds(rawTime);
  // Against Bullet given the same trigger overlap test: what the engine adds besides it.
  state.counters["engine_over_raw_overlap_test"] = seconds(engineTime) / seconds(rawOverlapTime);
  int calls = 0;
  for (TriggerCounter* c : counters) calls += c->calls;
  const double steps = 1000.0 * static_cast<double>(state.iterations());
  state.counters["time_per_step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["callbacks_per_step"] = static_cast<double>(calls) / (steps + 10);
  state.counters["allocations_per_step"] = static_cast<double>(allocations) / steps;
}
BENCHMARK(BM_KinematicTriggersAmongStatics)->Unit(benchmark::kMillisecond);

void BM_RawBulletTriggersAmongStatics(benchmark::State& state) {
  RawTriggerScene scene(state.range(0) != 0);
  int step = 0;
  for (int i = 0; i < 10; ++i) scene.Step(++step);
  int64_t pairs = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) pairs += scene.Step(++step);
  }
  const double steps = 1000.0 * static_cast<double>(state.iterations());
  state.counters["time_per_step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pairs_per_step"] = static_cast<double>(pairs) / steps;
}
BENCHMARK(BM_RawBulletTriggersAmongStatics)->ArgName("overlap_only")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Scenery going away: N static boxes built into the simulation, then the World torn down (the
// timed part), as a level's unload does. Each removal costs the same however many remain.
void BM_TearDownStaticColliders(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    WorldConfig config;
    config.echoLog = false;
    auto world = std::make_unique<World>(std::move(config));
    for (int i = 0; i < count; ++i) {
      GameObject* go = GameObject::Create("scenery");
      go->transform()->SetPosition({2.0f * static_cast<float>(i % 400), 0, 2.0f * static_cast<float>(i / 400)});
      go->AddComponent<BoxCollider>();
    }
    world->System<PhysicsWorld>().Simulate(0.02f);
    state.ResumeTiming();
    world.reset();
  }
  state.counters["time_per_collider"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TearDownStaticColliders)->Arg(10000)->Arg(160000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
