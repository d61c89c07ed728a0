#pragma once
#include "engine/backend/run/run_options.h"

namespace engine {

// Runs the game in an SDL2 window drawn with OpenGL, titled with the product name: real-time
// frames at the target rate (60 unless the game sets another) with vsync where the display has
// it, the window's size as the screen, mouse, touch and keys as input, SDL2_mixer for sound
// (silent without a device) and the desktop clipboard. It runs until the window is closed, the
// game quits or options.frames have run. Without a set-up, or when the set-up registers no
// scene, the built-in demo scene is shown.
//
// A screenshot or benchmark run (options.screenshotPath, options.benchFrames) draws in a hidden
// window and steps a fixed 1/60 s per frame instead, so it shows the same thing every time.
// Returns the process exit status.
int RunWindowed(const RunOptions& options);

}  // namespace engine
