#pragma once
#include <string>

#include "content/maps/map_desc.h"

namespace engine {
class World;
}

namespace bench {

// A town of `streets` by `streets` streets built of map0's tiles for the hundred-car traffic
// frame: map0's street grid (streets on the even columns and the odd rows, ten units a tile, its
// south road end) carried on to the east and north, so that map0's inner tiles, lights, walkers
// and starts stay where they are and level details of map0 still fit; a building on every block.
// map0's east road end becomes a street. Read and checked as a map file is (MapError names every
// problem).
content::maps::MapDesc TrafficTown(int streets);

// The map scene "map0" of `world` is built from TrafficTown(streets), with map0's level details.
void UseTrafficTownAsMap0(engine::World& world, int streets);

}  // namespace bench
