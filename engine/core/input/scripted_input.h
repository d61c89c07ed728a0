#pragma once

#include <map>

#include "engine/core/input/input_event.h"
#include "engine/core/input/input_state.h"
#include "engine/core/input/key_code.h"
#include "engine/core/math/vector2.h"

namespace engine {

// Raw input planned by frame number, for tests and demos. The harness calls
// Feed(n, state) before latching frame n (frames count from 1 in the World). Events of one frame are fed in the
// order they were scheduled; feeding does not consume them.
class ScriptedInput {
 public:
  ScriptedInput& Schedule(const InputEvent& event);  // at event.frame

  ScriptedInput& Down(int frame, int fingerId, Vector2 position);
  ScriptedInput& Move(int frame, int fingerId, Vector2 position);
  ScriptedInput& Up(int frame, int fingerId, Vector2 position);
  ScriptedInput& Cancel(int frame, int fingerId);
  ScriptedInput& MouseMove(int frame, Vector2 position);
  // Moves the mouse to position, then presses or releases the button.
  ScriptedInput& Mouse(int frame, int button, bool down, Vector2 position);
  ScriptedInput& Key(int frame, KeyCode key, bool down);

  // Down on frame, up on the next frame.
  ScriptedInput& Tap(int frame, Vector2 position, int fingerId = 0);
  // Down on startFrame, up on startFrame + frames (at least one frame later).
  ScriptedInput& Hold(int startFrame, Vector2 position, int frames, int fingerId = 0);
  // Down at from on startFrame, equal moves reaching to on startFrame + frames
  // (at least one), up at to on the frame after.
  ScriptedInput& Swipe(int startFrame, Vector2 from, Vector2 to, int frames, int fingerId = 0);

  void Feed(int frame, InputState& state) const;

  bool empty() const { return events_.empty(); }
  // Last frame with an event, -1 when empty.
  int lastFrame() const { return events_.empty() ? -1 : events_.rbegin()->first; }

 private:
  std::multimap<int, InputEvent> events_;  // keeps insertion order within a frame
};

}  // namespace engine
