#pragma once
#include <vector>

#include "game/base/game_namespace.h"

namespace game {

// An ordered point list: in a lane entry, points in the entry's local space; in a follower,
// world positions.
struct MovePathInfo {
  std::vector<Vector3> movePath;
};

// The branch chosen at a junction.
enum class WayEnum { straight = 0, turnLeft = 1, turnRight = 2 };

}  // namespace game
