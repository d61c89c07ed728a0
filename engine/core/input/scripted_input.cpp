/*
 * Builds a timeline of raw input events keyed by frame number and replays one frame of it into an
 * InputState on request. The single-event builders end in Schedule, which files the event and
 * returns the same object so that calls chain; taps, holds and swipes are composed from those
 * builders. Feed only reads the timeline, so one script can be replayed any number of times.
 */
#include "engine/core/input/scripted_input.h"

#include <algorithm>

namespace engine {

ScriptedInput& ScriptedInput::Schedule(const InputEvent& event) {
  // A multimap places a new entry after those with an equal key, which is what keeps events of one
  // frame in scheduling order.
  events_.emplace(event.frame, event);
  return *this;
}

ScriptedInput& ScriptedInput::Down(int frame, int fingerId, Vector2 position) {
  return Schedule({frame, InputEventKind::FingerDown, fingerId, position, false});
}

ScriptedInput& ScriptedInput::Move(int frame, int fingerId, Vector2 position) {
  return Schedule({frame, InputEventKind::FingerMove, fingerId, position, false});
}

ScriptedInput& ScriptedInput::Up(int frame, int fingerId, Vector2 position) {
  return Schedule({frame, InputEventKind::FingerUp, fingerId, position, false});
}

ScriptedInput& ScriptedInput::Cancel(int frame, int fingerId) {
  return Schedule({frame, InputEventKind::FingerCancel, fingerId, Vector2::zero(), false});
}

ScriptedInput& ScriptedInput::MouseMove(int frame, Vector2 position) {
  return Schedule({frame, InputEventKind::MouseMove, 0, position, false});
}

ScriptedInput& ScriptedInput::Mouse(int frame, int button, bool down, Vector2 position) {
  // Scheduled first because the button event itself carries a zero position; within the frame the
  // move is applied before the button.
  MouseMove(frame, position);
  return Schedule({frame, InputEventKind::MouseButton, button, Vector2::zero(), down});
}

ScriptedInput& ScriptedInput::Key(int frame, KeyCode key, bool down) {
  return Schedule({frame, InputEventKind::Key, static_cast<int>(key), Vector2::zero(), down});
}

ScriptedInput& ScriptedInput::Tap(int frame, Vector2 position, int fingerId) {
  Down(frame, fingerId, position);
  return Up(frame + 1, fingerId, position);
}

ScriptedInput& ScriptedInput::Hold(int startFrame, Vector2 position, int frames, int fingerId) {
  Down(startFrame, fingerId, position);
  // A count of zero or less still releases on the next frame, so press and release never share
  // one.
  return Up(startFrame + std::max(frames, 1), fingerId, position);
}

ScriptedInput& ScriptedInput::Swipe(int startFrame, Vector2 from, Vector2 to, int frames, int fingerId) {
  frames = std::max(frames, 1);
  Down(startFrame, fingerId, from);
  // Swipe(10, from, to, 4) presses on 10, moves on 11, 12 and 13 at t = 0.25, 0.5 and 0.75,
  // reaches the target on 14 and lifts on 15.
  for (int i = 1; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Move(startFrame + i, fingerId, Vector2::LerpUnclamped(from, to, t));
  }
  // The last step lands exactly on `to`, free of rounding.
  Move(startFrame + frames, fingerId, to);
  return Up(startFrame + frames + 1, fingerId, to);
}

void ScriptedInput::Feed(int frame, InputState& state) const {
  // A frame with nothing scheduled gives an empty range, and the state is left alone.
  auto [first, last] = events_.equal_range(frame);
  for (auto it = first; it != last; ++it) state.Apply(it->second);
}

}  // namespace engine
