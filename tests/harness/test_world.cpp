/*
 * Builds a World on a manual clock and scripted input, and drives it frame by frame at the set
 * frame time.
 */
#include "tests/harness/test_world.h"

namespace engine::testing {

TestWorld::TestWorld(Options options)
    : clock_(std::make_shared<ManualClock>()), input_(std::make_shared<ScriptedInput>()), frameTime_(options.frameTime) {
  WorldConfig config;
  config.randomSeed = options.seed;
  config.echoLog = options.echoLog;
  config.clock = clock_;
  world_ = std::make_unique<World>(std::move(config));
  // The feed holds its own shared pointer to the input rather than `this`, so it does not depend
  // on the TestWorld's address.
  world_->SetInputFeed([input = input_](int frame, InputState& state) { input->Feed(frame, state); });
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Frame(frameTime_);
}

// The condition is first asked after one frame, so a frame runs even if it already holds; a
// maxFrames of 0 gives false without asking.
bool TestWorld::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    world_->Frame(frameTime_);
    if (pred()) return true;
  }
  return false;
}

}  // namespace engine::testing
