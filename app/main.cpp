#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "content/content.h"
#include "content/run_summary.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/backend/windowed/windowed_runner.h"
#include "engine/core/world/world.h"

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: kerbsprint [--headless] [--frames N] [--seed N] [--record FILE] [--replay FILE]\n"
               "                  [--level L] [--scene NAME] [--size WxH] [--screenshot FILE.png] [--bench-frames N]\n"
               "                  [--demo]\n"
               "  --headless          run without a window (the default where no display exists)\n"
               "  --frames N          stop after N frames (headless default 600, or a second past the replay's end;\n"
               "                      a window runs until closed)\n"
               "  --seed N            seed of the game's random numbers\n"
               "  --record FILE       record the input of the run to FILE\n"
               "  --replay FILE       play the input recorded in FILE\n"
               "  --level L           start straight at level L instead of the loading screen\n"
               "  --scene NAME        open that build-list scene by itself (with --level, the level it reads)\n"
               "  --size WxH          window size in pixels (default 540x960)\n"
               "  --screenshot FILE   render --frames frames (default 120) off-screen and write the last as PNG\n"
               "  --bench-frames N    render N frames off-screen and print the p50/p95 frame time\n"
               "  --demo              show the windowed backend's demo scene instead of the game\n");
}

bool ParseInt(std::string_view text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::string copy(text);
  out = std::strtoll(copy.c_str(), &end, 10);
  return end && *end == '\0';
}

bool ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  long long w = 0, h = 0;
  if (x == std::string_view::npos || !ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

void StartContent(engine::World& world, int level, const std::string& scene) {
  content::RegisterContent(world);
  if (scene.empty()) {
    content::StartGame(world, level);
    return;
  }
  if (!content::StartScene(world, scene, level)) {
    std::string names;
    for (const std::string& name : content::SceneNames(world)) names += " " + name;
    std::fprintf(stderr, "kerbsprint: unknown scene '%s'; the build list has:%s\n", scene.c_str(), names.c_str());
    std::exit(2);
  }
}

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

static int Run(int argc, char** argv);

// Content that fails to load stops the run with the file and field named, and status 1.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kerbsprint: %s\n", e.what());
    return 1;
  }
}

static int Run(int argc, char** argv) {
  engine::HeadlessOptions headless;
  engine::WindowedOptions windowed;
  int level = 0;
  std::string scene;
  bool forceHeadless = false;
  bool demo = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "kerbsprint: %.*s needs a value\n", static_cast<int>(name.size()), name.data());
        return nullptr;
      }
      return argv[++i];
    };
    long long number = 0;
    if (arg == "--headless") {
      forceHeadless = true;
    } else if (arg == "--demo") {
      demo = true;
    } else if (arg == "--frames" || arg == "--seed" || arg == "--level" || arg == "--bench-frames") {
      const char* v = value(arg);
      if (!v || !ParseInt(v, number) || number < 0 || (arg == "--bench-frames" && number == 0)) {
        PrintUsage(stderr);
        return 2;
      }
      if (arg == "--frames") {
        headless.frames = windowed.frames = number;
        headless.framesGiven = true;
      } else if (arg == "--seed") {
        headless.seed = windowed.seed = number;
      } else if (arg == "--level") {
        if (number < 1 || number > 100000) {
          std::fprintf(stderr, "kerbsprint: --level takes a level number from 1\n");
          PrintUsage(stderr);
          return 2;
        }
        level = windowed.level = static_cast<int>(number);
      } else {
        windowed.benchFrames = number;
      }
    } else if (arg == "--scene") {
      const char* v = value(arg);
      if (!v || !*v) {
        PrintUsage(stderr);
        return 2;
      }
      scene = v;
    } else if (arg == "--record" || arg == "--replay" || arg == "--screenshot") {
      const char* v = value(arg);
      if (!v || !*v) {
        PrintUsage(stderr);
        return 2;
      }
      if (arg == "--record") {
        headless.recordPath = windowed.recordPath = v;
      } else if (arg == "--replay") {
        headless.replayPath = windowed.replayPath = v;
      } else {
        windowed.screenshotPath = v;
      }
    } else if (arg == "--size") {
      const char* v = value(arg);
      if (!v || !ParseSize(v, windowed.width, windowed.height)) {
        PrintUsage(stderr);
        return 2;
      }
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "kerbsprint: unknown argument '%s'\n", argv[i]);
      PrintUsage(stderr);
      return 2;
    }
  }

  const bool renders = !windowed.screenshotPath.empty() || windowed.benchFrames > 0;
  if (renders && forceHeadless) {
    std::fprintf(stderr, "kerbsprint: --screenshot and --bench-frames draw frames, which --headless does not\n");
    PrintUsage(stderr);
    return 2;
  }
  if (!windowed.screenshotPath.empty() && windowed.benchFrames > 0) {
    std::fprintf(stderr, "kerbsprint: --screenshot and --bench-frames are separate runs\n");
    PrintUsage(stderr);
    return 2;
  }
  if (demo && forceHeadless) {
    std::fprintf(stderr, "kerbsprint: --demo shows a window, which --headless does not\n");
    PrintUsage(stderr);
    return 2;
  }
  if (renders || demo || (!forceHeadless && HasDisplay())) {
    if (!demo) windowed.setup = [scene](engine::World& world, int lv) { StartContent(world, lv, scene); };
    return engine::RunWindowed(windowed);
  }
  headless.headless = true;
  headless.finished = [](engine::World& world) { std::printf("kerbsprint: %s\n", content::RunSummary(world).c_str()); };
  return engine::RunHeadless(headless, [level, scene](engine::World& world) { StartContent(world, level, scene); });
}
