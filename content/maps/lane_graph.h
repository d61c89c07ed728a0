#pragma once
#include <vector>

#include "engine/core/math/vector3.h"
#include "game/delivery/road/map.h"
#include "game/shared/path_records.h"

namespace content::maps {

// One point list of a lane as a vehicle drives it: in world space from the lane's entry on, and
// the lane entered where it ends. The road network as a graph, for checks and route planning.
struct LanePath {
  const game::WayDetector* lane = nullptr;
  game::WayEnum way = game::WayEnum::straight;  // a turn's side as seen from the lane's entry
  std::vector<engine::Vector3> points;
  // The lane of another piece whose entry lies where the path ends, facing the way it leaves;
  // none where it ends short of the road's end (a road end's barriers, a three-way's trap).
  const game::WayDetector* next = nullptr;
};

// Every point list of every lane of the map, in the order of its lanes, straight lists first.
std::vector<LanePath> LanePaths(const game::Map& map);

}  // namespace content::maps
