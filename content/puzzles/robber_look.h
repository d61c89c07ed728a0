#pragma once
#include <vector>

#include "game/puzzles/robber/m04_skins.h"

namespace content::puzzles {

// The robber puzzle's thrower skins: grandma, grandfa, then the neighbour, 8 frames each (see
// PersonFrames). The thrower's clips step through the first skin's frames.
std::vector<game::m04_Character> RobberPuzzleSkins();

}  // namespace content::puzzles
