#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/frame_allocations.h"
#include "engine/audio/audio_engine.h"
#include "engine/extras/indicator/indicator_target.h"
#include "engine/ui/ui.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/fixtures/screens/level_screens_fixtures.h"
#include "tests/harness/test_world.h"

namespace {

using namespace game;
using namespace game::fixtures;

// What the run does besides driving.
enum Variant : int64_t {
  kDriving = 0,   // a finger held down, the vehicle lapping the loop
  kNoProbes = 1,  // the same with the road probes masked off (the trigger still finds lanes)
  kStanding = 2,  // no finger: the vehicle stands on its lane
  kWithHud = 3,   // driving with the HUD on: level bar and stars, speed, mission, the arrow at a target
};

// Sounds nothing and keeps nothing: the default null backend records every call for tests.
class SilentAudio : public engine::AudioBackend {
 public:
  void Play(engine::VoiceId, const engine::AudioClipPtr&, float, float, bool, float) override {}
  void Stop(engine::VoiceId) override {}
  void Pause(engine::VoiceId) override {}
  void Resume(engine::VoiceId) override {}
  void SetVolume(engine::VoiceId, float) override {}
  void SetPitch(engine::VoiceId, float) override {}
  void SetLoop(engine::VoiceId, bool) override {}
};

// The delivery scene with its vehicle on the loop map at 60 fps (the engine's 0.02 s physics
// step), 10,000 frames per iteration after a warm-up lap, so every lane, trigger pair and cached
// wait has been made once. Sound goes to a silent backend, so that only the run is counted. A
// long run's log capture is full and each new line reuses a dropped line's storage; a short
// capture, which the warm-up fills, starts the benchmark there.
void BM_DeliveryRunFrame(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  engine::testing::TestWorld tw;
  engine::AudioEngine::Current().SetBackend(std::make_unique<SilentAudio>());
  tw.world().log().SetCaptureLimit(8);
  DeliveryScene scene = BuildDeliveryScene();
  LoopNetwork loop = BuildLoopNetwork();
  scene.mapManager->spawnedMap = loop.map;
  loop.map->startWayDetector = loop.lanes.front();
  scene.controller->_SpawnedMapGamePlaysetup();
  auto* follower = scene.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>();
  if (variant == kNoProbes) follower->roadMask = LayerMask::Nothing();
  if (variant == kWithHud) {
    BuildHud(engine::CreateCanvas("Canvas")->transform());
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, 20});
    target->AddComponent<IndicatorTarget>();
  }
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
BENCHMARK(BM_DeliveryRunFrame)->Arg(kDriving)->Arg(kNoProbes)->Arg(kStanding)->Arg(kWithHud)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
