#pragma once
#include <string>
#include <vector>

#include "content/maps/map_builder.h"

namespace content::maps {

struct StartPick {
  std::string name;
  std::string wayID;  // "" when no lane was found
  std::string where;  // the picked lane's tile and lane
};

// The start-lane pick of every start in the file, as a designer runs it: a StartWayDetector
// marker is placed at the start, facing its heading, and picks the nearest lane entry behind it
// that points toward it (_GetWayDetectorOnEditor); the markers are removed afterwards. The
// built map must be the only map in a loaded scene, since the pick asks for the scene's first
// map. A start without a lane, or whose pick differs from the wayID recorded in the file, adds
// a problem.
std::vector<StartPick> PickStartLanes(const MapDesc& map, const BuiltMap& built, Problems& problems);

}  // namespace content::maps
