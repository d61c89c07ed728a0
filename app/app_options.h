#pragma once
#include <string>

#include "content/content.h"
#include "engine/backend/run/run_options.h"

namespace app {

// What `kerbsprint` was asked to do.
struct AppOptions {
  engine::RunOptions run;    // frames, seed, input record and replay, screenshot, benchmark, size
  bool headless = false;     // no window even where a display exists
  bool demo = false;         // the windowed backend's demo scene instead of the game
  content::GameStart start;  // --level, --scene
  std::string servicesFile;  // --services: the outside services' settings (none: all on this machine)
};

// The command line read against the option table (see Usage).
struct CommandLine {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  AppOptions options;
  // With Error: what was wrong, when there is more to say than the usage.
  std::string error;
};

// argv[0] is the program and is skipped. Values are checked here, and so are options that
// exclude each other; whether a --scene exists is checked at launch, against the build list.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage line and one line per option, from the option table.
std::string Usage();

}  // namespace app
