#pragma once
#include "engine/core/input/key_code.h"
#include "engine/core/input/touch.h"
#include "engine/core/math/vector2.h"

namespace engine {

// The current World's input as latched at the start of the frame: every read in one frame sees
// the same touches. Inside a fixed step the touches are the step's, so that no phase of a frame
// without a step is lost (see InputState).
struct Input {
  static int touchCount();
  static const Touch& GetTouch(int index);  // an inert touch when out of range
  static Vector2 mousePosition();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool touchSupported();
  static bool mousePresent();
};

}  // namespace engine
