#pragma once
#include <functional>
#include <string>

namespace engine {

class World;

struct WindowedOptions {
  long long frames = 0;  // stop after this many frames; 0 runs until the window is closed
  long long seed = 1;
  std::string recordPath;
  std::string replayPath;
  // Renders `frames` frames (120 when 0) in a hidden window, writes the last one here as a PNG
  // and stops.
  std::string screenshotPath;
  // Times this many frames in a hidden window and prints their p50 / p95 frame time.
  long long benchFrames = 0;
  int width = 540;
  int height = 960;
  int level = 0;  // handed to setup; 0 = wherever the content starts
  // Registers the game's content in the new World (its scenes and the first load). Without it,
  // or when it registers no scene, the built-in demo scene is shown.
  std::function<void(World& world, int level)> setup;
};

// Runs the game in an SDL2 window drawn with OpenGL: real-time frames at the target rate (60
// unless the game sets another) with vsync where the display has it, the window's size as the
// screen, mouse, touch and keys as input, SDL2_mixer for sound (silent without a device) and the
// desktop clipboard. Screenshot and benchmark runs step a fixed 1/60 s per frame instead, so
// they show the same thing every time. Returns the process exit status.
int RunWindowed(const WindowedOptions& options);

}  // namespace engine
