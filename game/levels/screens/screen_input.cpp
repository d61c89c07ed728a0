/*
 * Tests the pointer button first, then looks through the current touches for one that has just
 * begun.
 */
#include "game/levels/screens/screen_input.h"

#include "game/base/game_namespace.h"

namespace game {

bool TappedThisFrame() {
  if (Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
  }
  return false;
}

}  // namespace game
