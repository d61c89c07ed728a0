#pragma once
#include "content/maps/map_desc.h"
#include "content/maps/map_problem.h"

namespace content::maps {

// Checks how the tiles fit together, before anything is built: each tile's open sides fit its
// kind; every open side meets an open side of the neighbouring tile (a road end whose open side
// does not is a dangling road end); every tile can be reached by road from the first one;
// scenery stands in an empty cell and inside it; start markers stand on the road.
void CheckLayout(const MapDesc& map, Problems& problems);

}  // namespace content::maps
