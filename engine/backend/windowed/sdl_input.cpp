/*
 * Translates SDL mouse, touch and key events into calls on InputState. SetSizes supplies the scale
 * for positions and should be called again when the window's size changes. Touches and the left
 * button share one pool of finger ids, held in touches_ and mouseFinger_, from press until release
 * or CancelAll.
 */
#include "engine/backend/windowed/sdl_input.h"

#include <SDL2/SDL.h>

#include "engine/core/input/input_state.h"

namespace engine {

// Sizes are kept at 1 or more, so FromWindow never divides by zero.
void SdlInputTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
  pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
}

// With a window of 800 x 600 and 1600 x 1200 pixels, the point (100, 50) becomes (200, 1100).
Vector2 SdlInputTranslator::FromWindow(float x, float y) const {
  const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
  return {x * sx, static_cast<float>(pixelHeight_) - y * sy};
}

Vector2 SdlInputTranslator::FromNormalized(float x, float y) const {
  return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

// With the mouse holding 0 and a touch holding 1, this gives 2. The search ends because only
// finitely many ids are in use.
int SdlInputTranslator::FreeFinger() const {
  for (int id = 0;; ++id) {
    bool used = id == mouseFinger_;
    for (const auto& [sdl, finger] : touches_) used = used || finger == id;
    if (!used) return id;
  }
}

KeyCode SdlInputTranslator::KeyFromSdl(int32_t key) {
  // Relies on KeyCode letters having upper-case ASCII values: SDLK_c gives 'A' + 2, which is 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    default: return KeyCode::None;
  }
}

bool SdlInputTranslator::Translate(const SDL_Event& event, InputState& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      // SDL marks mouse events it makes from touches with this id; taking them would count a touch
      // twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      mouse_ = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      if (mouseFinger_ >= 0) {
        input.FingerMove(mouseFinger_, mouse_);
      } else {
        input.MouseMove(mouse_);
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      mouse_ = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.button.button == SDL_BUTTON_LEFT) {
        // A press while one is already held, or a release after CancelAll, changes nothing but
        // still counts as input.
        if (down && mouseFinger_ < 0) {
          mouseFinger_ = FreeFinger();
          input.FingerDown(mouseFinger_, mouse_);
        } else if (!down && mouseFinger_ >= 0) {
          input.FingerUp(mouseFinger_, mouse_);
          mouseFinger_ = -1;
        }
        return true;
      }
      const int button = event.button.button == SDL_BUTTON_RIGHT ? 1 : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (button < 0) return false;
      // The position goes first, so the button acts where the pointer is now.
      input.MouseMove(mouse_);
      input.MouseButton(button, down);
      return true;
    }
    case SDL_FINGERDOWN: {
      const Vector2 p = FromNormalized(event.tfinger.x, event.tfinger.y);
      auto it = touches_.find(static_cast<int64_t>(event.tfinger.fingerId));
      // A second down for a known finger keeps its id instead of taking another.
      if (it == touches_.end()) {
        const int id = FreeFinger();
        it = touches_.emplace(static_cast<int64_t>(event.tfinger.fingerId), id).first;
      }
      input.FingerDown(it->second, p);
      return true;
    }
    case SDL_FINGERMOTION: {
      auto it = touches_.find(static_cast<int64_t>(event.tfinger.fingerId));
      // After CancelAll a finger still on the screen is unknown, so its motion and release are
      // ignored until it goes down again.
      if (it == touches_.end()) return false;
      input.FingerMove(it->second, FromNormalized(event.tfinger.x, event.tfinger.y));
      return true;
    }
    case SDL_FINGERUP: {
      auto it = touches_.find(static_cast<int64_t>(event.tfinger.fingerId));
      if (it == touches_.end()) return false;
      input.FingerUp(it->second, FromNormalized(event.tfinger.x, event.tfinger.y));
      touches_.erase(it);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats are reported as input before the key is looked up, so this holds for unmapped keys
      // too.
      if (event.key.repeat) return true;
      const KeyCode key = KeyFromSdl(event.key.keysym.sym);
      if (key == KeyCode::None) return false;
      input.Key(key, event.type == SDL_KEYDOWN);
      return true;
    }
    default:
      return false;
  }
}

// Forgetting the fingers as well as cancelling them frees their ids for the next press.
void SdlInputTranslator::CancelAll(InputState& input) {
  for (const auto& [sdl, finger] : touches_) input.FingerCancel(finger);
  touches_.clear();
  if (mouseFinger_ >= 0) input.FingerCancel(mouseFinger_);
  mouseFinger_ = -1;
}

}  // namespace engine
