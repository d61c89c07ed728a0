#pragma once
#include "game/base/game_namespace.h"

namespace game {

// How far `checkPos`, brought to the origin's height, lies ahead of `origin`: the dot product of
// origin's forward with the unit direction to the point. 1 straight ahead of a level forward, 0 to
// the side or at the origin itself, below 0 behind. Stop lines and traffic cars tell ahead from
// behind with it.
float HorizontalFacingValue(const Transform& origin, Vector3 checkPos);

}  // namespace game
