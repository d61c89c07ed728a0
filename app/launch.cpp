/*
 * Turns the parsed options into one run of the windowed or the headless runner. Launch first
 * checks the scene name and loads the services file, so a bad one ends the run before a runner
 * starts. It then picks the runner and gives it SetUpGame's callback, which fills the runner's
 * World with the game. The runner's result becomes the exit status.
 */
#include "app/launch.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/run_identity.h"
#include "content/content.h"
#include "content/run_summary.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/backend/windowed/windowed_runner.h"
#include "engine/core/world/world.h"
#include "sdk/services.h"

namespace app {

namespace {

// The build list's scene names, read from a World of their own with the content registered.
std::vector<std::string> BuildListNames() {
  // The names exist only once content is registered, so a short-lived World is filled just to read
  // them. Its log echo is off.
  engine::WorldConfig config;
  config.echoLog = false;
  engine::World scratch(std::move(config));
  content::RegisterContent(scratch);
  return content::SceneNames(scratch);
}

// An empty string when `scene` is in the build list; otherwise what to tell the player.
std::string UnknownScene(const std::string& scene) {
  std::string list;
  for (const std::string& name : BuildListNames()) {
    if (name == scene) return {};
    list += (list.empty() ? "" : ", ") + name;
  }
  return "no scene '" + scene + "' in the build list; the scenes are: " + list;
}

engine::GameSetup SetUpGame(const content::GameStart& start, const std::optional<sdk::ServiceSettings>& services) {
  // Captured by value: the callback is run later by the runner, after this call has returned.
  return [start, services](engine::World& world) {
    // Before content starts: the services are made from these on first use.
    if (services) sdk::Services::Of(world).Configure(*services);
    // Registered first, as StartGame starts the game from this content.
    content::RegisterContent(world);
    content::StartGame(world, start);
  };
}

void PrintSummary(engine::World& world) {
  std::printf("%s: %s\n", KerbSprintIdentity().commandName.c_str(), content::RunSummary(world).c_str());
}

}  // namespace

int Launch(AppOptions options, bool hasDisplay) {
  engine::RunOptions& run = options.run;
  // Set before the checks below, whose messages take the command name from it.
  run.identity = KerbSprintIdentity();
  if (!options.start.scene.empty()) {
    if (const std::string problem = UnknownScene(options.start.scene); !problem.empty()) {
      std::fprintf(stderr, "%s: %s\n", run.identity.commandName.c_str(), problem.c_str());
      return 2;
    }
  }
  std::optional<sdk::ServiceSettings> services;
  if (!options.servicesFile.empty()) {
    try {
      services = sdk::LoadServiceSettings(options.servicesFile);
    } catch (const sdk::SettingsError& e) {
      std::fprintf(stderr, "%s: %s\n", run.identity.commandName.c_str(), e.what());
      return 1;
    }
  }
  const bool renders = !run.screenshotPath.empty() || run.benchFrames > 0;
  // Renders and the demo go to the windowed runner even without a display; --headless matters only
  // for a plain run.
  if (renders || options.demo || (!options.headless && hasDisplay)) {
    // The demo gets no setup, so the game's content is not registered for it.
    if (!options.demo) run.setup = SetUpGame(options.start, services);
    return engine::RunWindowed(run);
  }
  run.setup = SetUpGame(options.start, services);
  run.finished = PrintSummary;
  return engine::RunHeadless(run);
}

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace app
