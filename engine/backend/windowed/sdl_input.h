#pragma once
#include <cstdint>
#include <map>

#include "engine/core/input/key_code.h"
#include "engine/core/math/vector2.h"

union SDL_Event;

namespace engine {

class InputState;

// Turns SDL's events into the engine's raw input. Positions become screen pixels with the
// origin at the bottom-left. The left mouse button is a finger (the first free id, so 0 on its
// own): press, hold and drag read as a touch, and through the input's mouse simulation as mouse
// button 0; the other buttons are mouse buttons 1 (right) and 2 (middle). Touch-screen fingers
// take the lowest free ids too, and the mouse events SDL makes up from touches are ignored.
// Key repeats are not new presses.
class SdlInputTranslator {
 public:
  // The window in SDL's coordinates (mouse events) and in pixels (the screen).
  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // True when the event was input.
  bool Translate(const SDL_Event& event, InputState& input);
  // Lifts every finger without a release (the window lost focus mid-press).
  void CancelAll(InputState& input);

  static KeyCode KeyFromSdl(int32_t sdlKey);

 private:
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalized(float x, float y) const;
  int FreeFinger() const;

  int windowWidth_ = 1, windowHeight_ = 1;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  std::map<int64_t, int> touches_;  // SDL finger → engine finger
  int mouseFinger_ = -1;
  Vector2 mouse_;
};

}  // namespace engine
