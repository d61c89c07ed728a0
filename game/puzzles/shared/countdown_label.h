#pragma once
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// The puzzles' countdown label: the seconds left as an integer, truncated toward zero, followed
// by "s" (9.7 shows "9s", anything between -1 and 1 "0s"), red at all four corners.
struct CountdownLabel {
  static void Write(Text* label, float secondsLeft);
};

}  // namespace game
