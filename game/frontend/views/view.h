#pragma once
#include <functional>

#include "engine/ui/controls/button.h"
#include "game/base/game_namespace.h"

namespace game {

// A menu screen of the main-menu scene. The ViewManager wires it once (Initialize) and opens and
// closes it by type. A screen animates itself on its own layout rectangle, the animation chosen
// by its object's tag: "Left" and "Right" screens slide sideways off and back to x = 0; any other
// screen shrinks away downwards and grows back. No running tween is stopped first. A sliding
// screen parks kSlideDistance away, or its parent's width when that is wider (a landscape window).
class View : public Behaviour {
 public:
  // Each screen wires its own buttons here.
  virtual void Initialize() = 0;
  virtual void Hide();
  virtual void Show();

  // Adds `action` to the button's clicks, skipped once this screen is gone; no button, nothing.
  void Bind(const Ref<Button>& button, std::function<void()> action) const;

  // Where the sliding screens rest when hidden, and where the popups drop to.
  static constexpr float kSlideDistance = 1200.0f;
  static constexpr float kDropDistance = 2400.0f;
};

}  // namespace game
