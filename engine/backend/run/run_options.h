#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/log/log.h"

namespace engine {

class World;

// Who is running. The engine names no product: the executable fills this in.
struct RunIdentity {
  std::string productName;      // the player-facing name: Application::productName, the window title
  std::string commandName;      // starts every message of the runner ("<commandName>: ...")
  std::string identifier;       // reverse-domain id; the device id is derived from it
  std::string companyName;
  std::string version;
  std::string dataFolder;       // preferences live in <data home>/<dataFolder>/ (see prefs_path.h)
  std::string dataDirVariable;  // an environment variable that, when set, names the data folder itself
};

// Fills a new World with the game before its first frame (content, start-up hook, first scene).
using GameSetup = std::function<void(World&)>;

// One set of options for both runners (RunHeadless, RunWindowed). Options a runner has no use
// for are ignored by it.
struct RunOptions {
  RunIdentity identity;
  // Frames to run. Unset: the runner's own default (headless 600; a window until it is closed;
  // a screenshot 120).
  std::optional<long long> frames;
  long long seed = 1;
  std::string recordPath;  // record the run's input to this file
  std::string replayPath;  // play the input recorded in this file
  // Log lines from this level up are echoed to stderr; the World's capture keeps every level.
  LogLevel echoLevel = LogLevel::Warning;
  GameSetup setup;
  // After the frames, before the World quits, so the game can report on the run.
  std::function<void(World&)> finished;

  // Windowed only. Renders `frames` frames in a hidden window, writes the last one here as a PNG
  // and stops.
  std::string screenshotPath;
  // Windowed only. Times this many frames in a hidden window and prints their p50 / p95 frame time,
  // drawn and then presented (the copy to the window and the swap included).
  long long benchFrames = 0;
  int width = 540;  // window size in pixels
  int height = 960;
};

}  // namespace engine
