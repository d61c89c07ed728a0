/*
 * Wires a run's input at both ends: a replay feeds events in through the World's per-frame feed,
 * and a recorder listens to the input state until Close writes the file.
 */
#include "engine/core/world/input_session.h"

#include "engine/core/world/world.h"

namespace engine {

bool InputSession::Open(World& world, const std::string& replayPath, const std::string& recordPath, std::string* error) {
  if (!replayPath.empty()) {
    replay_ = InputReplay::LoadFromFile(replayPath, error);
    if (!replay_) return false;
    // The feed holds this session's address, so the session must not move afterwards.
    world.SetInputFeed([this](int frame, InputState& input) { replay_->Feed(frame, input); });
  }
  recordPath_ = recordPath;
  if (!recordPath_.empty()) world.input().SetEventListener(recorder_.Listener());
  return true;
}

bool InputSession::Close(std::string* error) {
  return recordPath_.empty() || recorder_.SaveToFile(recordPath_, error);
}

}  // namespace engine
