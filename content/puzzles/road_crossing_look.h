#pragma once
#include <vector>

#include "game/puzzles/road_crossing/m05_car_skins.h"
#include "game/puzzles/road_crossing/m05_looks.h"

// The road-crossing puzzle's looks: the walker skins (grandma, grandfa, child), six car skins
// with their two lights pictures (skins 0-4 small cars, 5 the van), and the houses and nature
// by delivery level from map0's level plans, checked at load.
namespace content::puzzles {

std::vector<game::Character> WalkerSkins();
std::vector<game::_Car> CrossingCarSkins();
std::vector<game::_lightCars> CrossingCarLights();
std::vector<game::M05_HouseAndNature> HousesAndNatureFor(const char* puzzleId);
// Throws std::runtime_error naming the level that the table misses or marks wrongly.
void CheckHousesAndNature(const char* puzzleId, const std::vector<game::M05_HouseAndNature>& table);

}  // namespace content::puzzles
