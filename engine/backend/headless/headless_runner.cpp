#include "engine/backend/headless/headless_runner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/run/run_session.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {

constexpr long long kDefaultFrames = 600;
constexpr long long kReplayTail = 60;
constexpr float kFrameTime = 1.0f / 60.0f;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

std::string LoadedSceneNames(World& world) {
  std::vector<std::string> names;
  for (Scene* scene : world.scenes().LoadedScenes()) names.push_back(scene->name());
  return Joined(names);
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  RunSession session(options);
  World world(session.Config(RuntimePlatform::Headless));
  // Every scene the run went through, in the order each first loaded.
  std::vector<std::string> passed;
  world.scenes().sceneLoaded.Add([&passed](Scene* scene, LoadSceneMode) {
    if (std::find(passed.begin(), passed.end(), scene->name()) == passed.end()) passed.push_back(scene->name());
  });
  if (!session.Start(world)) return 1;

  // Without a frame count a replay runs on to a second past its last event, so that a recording
  // longer than the default plays out.
  const long long frames =
      options.frames.value_or(std::max<long long>(kDefaultFrames, session.replayLastFrame() + kReplayTail));
  long long ran = 0;
  for (; ran < frames && !world.quitRequested(); ++ran) world.Frame(kFrameTime);

  const std::string scenes = LoadedSceneNames(world);
  if (!session.Finish(world)) return 1;
  session.Say("headless run of %lld frames (%.2f s of game time), seed %lld; scenes passed: %s; loaded at the end: %s",
              ran, world.time().time, options.seed, Joined(passed).c_str(), scenes.c_str());
  return 0;
}

}  // namespace engine
