#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <memory>

#include "app/run_identity.h"
#include "bench/frame_allocations.h"
#include "content/content.h"
#include "engine/backend/run/run_session.h"
#include "engine/core/input/scripted_input.h"
#include "engine/core/world/world.h"

namespace {

using namespace engine;

// What the player does.
enum Play : int64_t {
  kIdle = 0,      // no finger: the level waits at its start
  kHeld = 1,      // one finger held down from the first frame: the vehicle drives
  kRecorded = 2,  // the recorded run `make play` replays (steering, lane changes), frames 120 to 720
};

std::string Recording() {
  return std::filesystem::path(KS_SOURCE_ROOT) / "content/recordings/level1.input";
}

// Map0 level 1 as `make play` builds it: the run's World configuration on the headless platform,
// the content registered, the start-up hook and level 1 with its map, UI and cameras. Prefs stay
// in memory so the benchmark leaves the player's file alone. Each frame is 1/60 s of game time,
// as the headless runner runs them; a warm-up of two seconds builds what the first frames make.
void BM_RealLevel1Frame(benchmark::State& state) {
  const auto play = static_cast<Play>(state.range(0));
  RunOptions options;
  options.identity = app::KerbSprintIdentity();
  options.identity.dataFolder.clear();
  options.echoLevel = LogLevel::Error;
  if (play == kRecorded) options.replayPath = Recording();
  options.setup = [](World& world) {
    content::RegisterContent(world);
    content::StartGame(world, 1);
  };
  RunSession session(options);
  WorldConfig config = session.Config(RuntimePlatform::Headless);
  config.echoLog = false;
  World world(std::move(config));

  auto input = std::make_shared<ScriptedInput>();
  constexpr int kWarmUp = 120;
  const int kFrames = play == kRecorded ? 200 : 1200;  // 20 s of play per iteration; the recording has 720 frames
  if (play == kHeld) {
    input->Down(2, 0, {270, 700});
    world.SetInputFeed([input](int frame, InputState& s) { input->Feed(frame, s); });
  }
  session.Start(world);  // the replay, when there is one, feeds the input

  constexpr float kFrameTime = 1.0f / 60.0f;
  for (int i = 0; i < kWarmUp; ++i) world.Frame(kFrameTime);
  FrameAllocations::Measure(state, kFrames, [&] { world.Frame(kFrameTime); });
  session.Finish(world);
}
BENCHMARK(BM_RealLevel1Frame)->ArgName("play")->Arg(kIdle)->Arg(kHeld)->Arg(kRecorded)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
