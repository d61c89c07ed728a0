#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class World;

struct HeadlessOptions {
  bool headless = true;  // app/main.cpp picks this runner or the windowed one
  long long frames = 600;
  // Without an explicit frame count a replay runs on to a second past its last event, so that a
  // recording longer than the default plays out.
  bool framesGiven = false;
  long long seed = 1;
  std::string recordPath;
  std::string replayPath;
  // Called once the frames have run, before the World quits, so the game can report on the run.
  std::function<void(World&)> finished;
};
// Fills a new World with the game (content, start-up) before the first frame.
using GameSetup = std::function<void(World&)>;

// Runs the game without a window at a fixed 60 frames per second of game time, as fast as the
// machine allows, then prints what it ran. Returns the process exit status.
int RunHeadless(const HeadlessOptions& options, const GameSetup& setup = {});

}  // namespace engine
