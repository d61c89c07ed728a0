#pragma once
#include "content/maps/map_desc.h"
#include "content/maps/map_problem.h"

namespace content::maps {

// Checks the map's traffic against its tiles, before anything is built: a light stands on a
// junction (threeWay or crossroads) and rules an open side; a crossing or a leading duck stands on
// a straight tile, within it, with two way points or more; a crossing's light is one of the map's;
// a follower's leader is a leading duck of the map.
void CheckTraffic(const MapDesc& map, Problems& problems);

// The light named `name`, or none.
const TrafficLightDesc* FindTrafficLight(const MapDesc& map, const std::string& name);
// The leading duck named `name` (not a follower), or none.
const DuckDesc* FindLeadingDuck(const MapDesc& map, const std::string& name);

}  // namespace content::maps
