#pragma once
#include "content/maps/map_builder.h"

namespace content::maps {

// Checks a built map as the followers will find it: every lane entry holds exactly one straight
// point list and at most two turn lists, none of them empty; the ids made by "Generate ID" are
// unique among the road pieces and among the lane entries; every start's recorded wayID names
// one of the map's lane entries. Each fault names the tile and lane it was found on.
void CheckBuiltMap(const MapDesc& map, const BuiltMap& built, Problems& problems);

}  // namespace content::maps
