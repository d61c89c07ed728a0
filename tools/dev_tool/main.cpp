// ks_dev_tool: the delivery scene's developer tools, run headless from the command line.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/dev_tool/arguments.h"
#include "tools/dev_tool/commands.h"

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: ks_dev_tool bezier X,Y,Z X,Y,Z X,Y,Z [--points N]\n"
               "       ks_dev_tool copy-ragdoll FROM TO\n"
               "       ks_dev_tool spline-preview MAP WAYID [straight|left|right]\n"
               "       ks_dev_tool move-dist [--time T] [--speed S]\n"
               "       ks_dev_tool left-right X,Y,Z X,Y,Z X,Y,Z [...]\n"
               "  bezier          the guide curve's vertices through three control points (default 20)\n"
               "  copy-ragdoll    copies the ragdoll of template FROM onto template TO (\"Driver_driver01\")\n"
               "                  and lists each copied bone with its joint's link\n"
               "  spline-preview  the points, 0.1 apart, of a built-in map lane's path\n"
               "  move-dist       the distance a forward mover covers in T seconds at S units a second\n"
               "  left-right      which point is in front, to the left and to the right\n"
               "Exit status: 0 done, 1 when the template, map, lane or match asked for is not there,\n"
               "2 on a usage error.\n");
}

// Ties a subcommand's name to its function. The functions share one signature, which lets main
// pick one from the table and call it without knowing which it is. A new subcommand needs a row in
// the table and its lines in PrintUsage.
struct Command {
  std::string_view name;
  int (*run)(const dev_tool::Args&);
};

constexpr Command kCommands[] = {
    {"bezier", dev_tool::Bezier},         {"copy-ragdoll", dev_tool::CopyRagdoll},
    {"spline-preview", dev_tool::SplinePreview}, {"move-dist", dev_tool::MoveDist},
    {"left-right", dev_tool::LeftRight},
};

}  // namespace

int main(int argc, char** argv) {
  // Help is recognised only as the first argument. It goes to stdout with status 0, while the
  // usage shown after an error goes to stderr with status 2.
  if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    PrintUsage(stdout);
    return 0;
  }
  const Command* command = nullptr;
  for (const Command& c : kCommands) {
    // With no arguments argv[1] is a null pointer, so argc is tested before the comparison reads
    // it.
    if (argc >= 2 && c.name == argv[1]) command = &c;
  }
  try {
    // Thrown inside the try so that a missing or unknown subcommand ends in the same handler as
    // the errors the subcommands throw.
    if (!command) throw dev_tool::UsageError{argc < 2 ? "no subcommand" : "unknown subcommand '" + std::string(argv[1]) + "'"};
    // A command was found, so argc is at least 2 and the range is valid, if perhaps empty. The
    // views point into argv, which lasts as long as the program.
    const dev_tool::Args args(argv + 2, argv + argc);
    return command->run(args);
  } catch (const dev_tool::UsageError& error) {
    std::fprintf(stderr, "ks_dev_tool: %s\n", error.message.c_str());
    PrintUsage(stderr);
    return 2;
  }
}
