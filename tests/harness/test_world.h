#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock/clock.h"
#include "engine/core/input/scripted_input.h"
#include "engine/core/world/world.h"

namespace engine::testing {

// A fresh headless World for one test: fixed frame time (1/60 s), fixed step 0.02 s, seeded
// random, a manual clock, scripted input, in-memory prefs and a captured, silent log.
class TestWorld {
 public:
  struct Options {
    float frameTime = 1.0f / 60.0f;
    uint32_t seed = 12345;
    bool echoLog = false;
  };
  TestWorld() : TestWorld(Options{}) {}
  explicit TestWorld(Options options);

  World& world() { return *world_; }
  World* operator->() { return world_.get(); }
  ManualClock& clock() { return *clock_; }
  ScriptedInput& input() { return *input_; }
  LogSink& log() { return world_->log(); }

  float frameTime() const { return frameTime_; }
  void SetFrameTime(float seconds) { frameTime_ = seconds; }

  // Runs n frames of frameTime each.
  void Step(int frames = 1);
  // Runs frames until pred() holds (checked after each frame); false if maxFrames passed first.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600);

  // Drops every preference change since the last save, as a killed process would.
  void SimulateKill() { world_->prefs().SimulateKill(); }

 private:
  std::shared_ptr<ManualClock> clock_;
  std::shared_ptr<ScriptedInput> input_;
  std::unique_ptr<World> world_;
  float frameTime_;
};

}  // namespace engine::testing
