/*
 * Parses the command line, then prints the usage or launches the game. Help goes to stdout with
 * status 0, a bad command line to stderr with status 2, and an exception that escapes Run becomes
 * a message and status 1.
 */
#include <cstdio>
#include <exception>

#include "app/app_options.h"
#include "app/launch.h"
#include "app/run_identity.h"

namespace {

int Run(int argc, char** argv) {
  const app::CommandLine line = app::ParseCommandLine(argc, argv);
  switch (line.outcome) {
    case app::CommandLine::Outcome::Help:
      std::fputs(app::Usage().c_str(), stdout);
      return 0;
    case app::CommandLine::Outcome::Error:
      // Empty when an option had nothing to add; the usage then stands alone.
      if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", app::KerbSprintIdentity().commandName.c_str(), line.error.c_str());
      }
      std::fputs(app::Usage().c_str(), stderr);
      return 2;
    case app::CommandLine::Outcome::Run:
      break;
  }
  return app::Launch(line.options, app::HasDisplay());
}

}  // namespace

// Content that fails to load stops the run with the file and field named, and status 1.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", app::KerbSprintIdentity().commandName.c_str(), e.what());
    return 1;
  }
}
