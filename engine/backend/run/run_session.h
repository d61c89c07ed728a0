#pragma once
#include <string>

#include "engine/backend/run/run_options.h"
#include "engine/core/app/runtime_platform.h"
#include "engine/core/world/input_session.h"
#include "engine/core/world/world_config.h"

namespace engine {

// What both runners do around their frames: the World's settings from the options, the input
// replay and recording, the game's set-up and the closing steps, and messages that start with
// the command name. Keep it alive as long as the World runs frames.
class RunSession {
 public:
  explicit RunSession(const RunOptions& options) : options_(options) {}

  // The run's World on `platform`: the seed, the log's echo level, the host's application info
  // under the run's identity, and preferences in the data folder (in memory when the identity
  // names none).
  WorldConfig Config(RuntimePlatform platform) const;
  // Checks that the recording and screenshot paths can be written, wires the replay and
  // recording to `world`, then runs the set-up. False, with the reason printed, when an output
  // can't be written or the replay can't be read.
  bool Start(World& world);
  // Runs `finished`, quits the World and writes the recording. False, with the reason printed,
  // when the recording can't be written.
  bool Finish(World& world);

  // One printf-formatted line on stdout or stderr, after "<commandName>: ".
  [[gnu::format(printf, 2, 3)]] void Say(const char* format, ...) const;
  [[gnu::format(printf, 2, 3)]] void Complain(const char* format, ...) const;

  const RunOptions& options() const { return options_; }
  // The frame of the replay's last event; -1 without a replay (or before Start).
  int replayLastFrame() const { return input_.replayLastFrame(); }

 private:
  const RunOptions& options_;
  InputSession input_;
};

}  // namespace engine
