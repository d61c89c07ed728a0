#pragma once
#include "content/maps/map_desc.h"

namespace engine {
class World;
}

namespace bench {

// A town for the hundred-car traffic frame, of map0's tiles (ten units, map0's road width and
// lighting): one closed two-way street winding north and south through `legs` streets a block
// apart (an even number, 2 or more) and back along the south edge, with no junction, the first
// street running north through [2,2] so that map0's level 2 starts on it (its start
// "main_street_north" is kept; map0's lights, walkers and other starts are not, and the level's
// pick-up and customer, on map0's cross street, stand off this town's street); a building on
// every other cell. Read and checked as a map file is: MapError names every problem.
content::maps::MapDesc TrafficTown(int legs);

// The map scene "map0" of `world` is built from TrafficTown(legs), with map0's level details.
void UseTrafficTownAsMap0(engine::World& world, int legs);

}  // namespace bench
