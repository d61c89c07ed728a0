#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

enum class InputEventKind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseButton, Key };

// One raw event as fed to InputState, the unit of scripts and recordings.
struct InputEvent {
  // The frame whose latch first shows the event; the first latch makes frame 1.
  int frame = 0;
  InputEventKind kind = InputEventKind::MouseMove;
  // Finger id, mouse button or key code, depending on kind; 0 when unused.
  int id = 0;
  // Finger or mouse position; zero for cancel and key events.
  Vector2 position = Vector2::zero();
  // Pressed or released, for MouseButton and Key.
  bool down = false;
};

}  // namespace engine
