#include "engine/backend/headless/headless_runner.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/app/application_info.h"
#include "engine/core/prefs/prefs_path.h"
#include "engine/core/world/input_session.h"
#include "engine/core/world/world.h"

namespace engine {

int RunHeadless(const HeadlessOptions& options, const GameSetup& setup) {
  WorldConfig config;
  config.randomSeed = static_cast<uint32_t>(options.seed);
  config.application = DetectHostApplicationInfo();
  config.application.platform = RuntimePlatform::Headless;
  config.prefsPath = DefaultPrefsPath("kerbsprint");
  World world(std::move(config));

  InputSession input;
  std::string error;
  if (!input.Open(world, options.replayPath, options.recordPath, &error)) {
    std::fprintf(stderr, "kerbsprint: cannot replay '%s': %s\n", options.replayPath.c_str(), error.c_str());
    return 1;
  }

  if (setup) setup(world);

  const float frameTime = 1.0f / 60.0f;
  long long frames = options.frames;
  if (!options.framesGiven) frames = std::max<long long>(frames, input.replayLastFrame() + 60LL);
  long long ran = 0;
  while (ran < frames && !world.quitRequested()) {
    world.Frame(frameTime);
    ++ran;
  }
  if (options.finished) options.finished(world);
  std::string scenes;
  for (Scene* scene : world.scenes().LoadedScenes()) scenes += (scenes.empty() ? "" : ", ") + scene->name();
  world.Quit();
  if (!input.Close(&error)) {
    std::fprintf(stderr, "kerbsprint: cannot write the input recording '%s': %s\n", options.recordPath.c_str(),
                 error.c_str());
    return 1;
  }
  std::printf("kerbsprint: headless run of %lld frames (%.2f s of game time), seed %lld; scenes loaded at the end: %s\n",
              ran, world.time().time, options.seed, scenes.empty() ? "none" : scenes.c_str());
  return 0;
}

}  // namespace engine
