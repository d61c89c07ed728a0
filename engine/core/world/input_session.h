#pragma once
#include <optional>
#include <string>

#include "engine/core/input/input_recording.h"

namespace engine {

class World;

// A run's input wired to a replay file and/or a recording, as the runners' --replay and --record
// ask. Keep it alive as long as the World runs frames.
class InputSession {
 public:
  // Empty paths ask for nothing. False, with the reason in `error`, when the replay can't be read.
  bool Open(World& world, const std::string& replayPath, const std::string& recordPath, std::string* error);
  // Writes the recording if one was asked for; false, with the reason, when it can't be written.
  bool Close(std::string* error);
  // The frame of the replay's last event; -1 without a replay or with an empty one.
  int replayLastFrame() const { return replay_ ? replay_->lastFrame() : -1; }

 private:
  std::optional<InputReplay> replay_;
  InputRecorder recorder_;
  std::string recordPath_;
};

}  // namespace engine
