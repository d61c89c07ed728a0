#pragma once
#include "app/app_options.h"

namespace app {

// Runs what the command line asked for: a window where a display exists (or to draw a
// screenshot or a benchmark, or the demo), headless otherwise, with the game's content set up
// in the runner's World. Headless runs print the delivery summary at the end. A --scene that is
// not in the build list prints the build list's names and gives 2; a --services file that can't
// be used names the file and the key and gives 1, before anything starts. Returns the exit status.
int Launch(AppOptions options, bool hasDisplay);

// Whether the environment names an X11 or Wayland display.
bool HasDisplay();

}  // namespace app
