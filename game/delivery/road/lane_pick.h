#pragma once
#include "game/base/game_namespace.h"

namespace game {

class Map;
class WayDetector;

// The authoring pick of a lane for a marker (a start marker, a traffic car's root): among the
// map's lane entries that lie behind the marker and point toward it (the lane's horizontal facing
// value toward the point 0.25 units ahead of the marker is above 0, and the marker's toward the
// lane is below 0), the nearest by straight-line distance; an earlier one wins a tie. None when
// there is no candidate.
WayDetector* PickLaneBehind(const Map& map, const Transform& marker);

}  // namespace game
