#pragma once
#include "engine/backend/run/run_options.h"

namespace engine {

// Runs the game without a window at a fixed 60 frames per second of game time, as fast as the
// machine allows (options.frames; by default 600, or a second past a replay's last event when that
// is later; fewer if the game quits), then prints what it ran. Returns the process exit status.
int RunHeadless(const RunOptions& options);

}  // namespace engine
