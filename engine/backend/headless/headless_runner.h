#pragma once
#include "engine/backend/run/run_options.h"

namespace engine {

// Runs the game without a window at a fixed 60 frames per second of game time, as fast as the
// machine allows (600 frames unless options.frames says otherwise, fewer if the game quits),
// then prints what it ran. Returns the process exit status.
int RunHeadless(const RunOptions& options);

}  // namespace engine
