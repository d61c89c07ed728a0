#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/content.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/world/world.h"

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: kerbsprint [--headless] [--frames N] [--seed N] [--record FILE] [--replay FILE]\n"
               "  --headless      run without a window (the default where no display exists)\n"
               "  --frames N      headless: stop after N frames (default 600)\n"
               "  --seed N        seed of the game's random numbers\n"
               "  --record FILE   record the input of the run to FILE\n"
               "  --replay FILE   play the input recorded in FILE\n");
}

bool ParseInt(std::string_view text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::string copy(text);
  out = std::strtoll(copy.c_str(), &end, 10);
  return end && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  engine::HeadlessOptions options;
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
      options.headless = true;
    } else if (arg == "--frames" || arg == "--seed") {
      const char* v = value(arg);
      if (!v || !ParseInt(v, number) || number < 0) {
        PrintUsage(stderr);
        return 2;
      }
      (arg == "--frames" ? options.frames : options.seed) = number;
    } else if (arg == "--record" || arg == "--replay") {
      const char* v = value(arg);
      if (!v) {
        PrintUsage(stderr);
        return 2;
      }
      (arg == "--record" ? options.recordPath : options.replayPath) = v;
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "kerbsprint: unknown argument '%s'\n", argv[i]);
      PrintUsage(stderr);
      return 2;
    }
  }
  return engine::RunHeadless(options, [](engine::World& world) {
    content::RegisterContent(world);
    content::StartGame(world);
  });
}
