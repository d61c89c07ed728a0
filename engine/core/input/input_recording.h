#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input/input_event.h"
#include "engine/core/input/input_state.h"

namespace engine {

// Recordings are plain text: the header line "kerbsprint-input 1", then one
// event a line as "frame kind id x y down", e.g. "12 finger-down 0 540 960 0".
// Kinds: finger-down, finger-move, finger-up, finger-cancel, mouse-move,
// mouse-button, key. Blank lines and lines starting with '#' are skipped.
// Positions are written exactly, so a replay reproduces the recorded frames.

// Keeps every raw event fed to an InputState, with its frame.
class InputRecorder {
 public:
  void OnEvent(int frame, InputEvent event);
  // A listener for InputState::SetEventListener that records events under
  // their own frame. The recorder must outlive the state's use of it.
  InputState::EventListener Listener();

  const std::vector<InputEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

  std::string ToText() const;
  bool SaveToFile(const std::filesystem::path& path, std::string* error = nullptr) const;

 private:
  std::vector<InputEvent> events_;
};

// Plays a recording back: Feed(n, state) before latching frame n applies the
// events recorded for frame n, in recorded order. Frame n is the one made by
// the n-th latch, as stamped by InputState's listener.
class InputReplay {
 public:
  // Any bad line fails the whole load, with an error naming the line.
  static std::optional<InputReplay> Parse(std::string_view text, std::string* error = nullptr);
  // Reads only a regular file of at most kMaxFileBytes (a recording of hours is far smaller).
  static std::optional<InputReplay> LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

  void Feed(int frame, InputState& state) const;

  const std::vector<InputEvent>& events() const { return events_; }  // ordered by frame
  // Last frame with an event, -1 when empty.
  int lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
