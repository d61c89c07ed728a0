#include "engine/backend/headless/headless_runner.h"

#include <algorithm>
#include <string>

#include "engine/backend/run/run_session.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {

constexpr long long kDefaultFrames = 600;
constexpr long long kReplayTail = 60;
constexpr float kFrameTime = 1.0f / 60.0f;

std::string LoadedSceneNames(World& world) {
  std::string names;
  for (Scene* scene : world.scenes().LoadedScenes()) names += (names.empty() ? "" : ", ") + scene->name();
  return names.empty() ? "none" : names;
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  RunSession session(options);
  World world(session.Config(RuntimePlatform::Headless));
  if (!session.Start(world)) return 1;

  // Without a frame count a replay runs on to a second past its last event, so that a recording
  // longer than the default plays out.
  const long long frames =
      options.frames.value_or(std::max<long long>(kDefaultFrames, session.replayLastFrame() + kReplayTail));
  long long ran = 0;
  for (; ran < frames && !world.quitRequested(); ++ran) world.Frame(kFrameTime);

  const std::string scenes = LoadedSceneNames(world);
  if (!session.Finish(world)) return 1;
  session.Say("headless run of %lld frames (%.2f s of game time), seed %lld; scenes loaded at the end: %s", ran,
              world.time().time, options.seed, scenes.c_str());
  return 0;
}

}  // namespace engine
