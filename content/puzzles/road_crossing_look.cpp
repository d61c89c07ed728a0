/*
 * Assembles the road crossing's sprite tables for walkers, cars, car lights and surroundings.
 * Houses and nature also carry the delivery levels they serve, dealt out in one function and
 * verified in another through the lookup from the game code.
 */
#include "content/puzzles/road_crossing_look.h"

#include "content/puzzles/figure_pictures.h"
#include "content/puzzles/puzzle_background_tables.h"
#include "content/puzzles/street_pictures.h"

namespace content::puzzles {

using engine::Color;

std::vector<game::Character> WalkerSkins() { return {{pictures::Grandma()}, {pictures::Grandfa()}, {pictures::Child()}}; }

std::vector<game::_Car> CrossingCarSkins() {
  return {{pictures::CarFrames("red", Color(0.88f, 0.28f, 0.24f, 1))},   {pictures::CarFrames("blue", Color(0.25f, 0.5f, 0.9f, 1))},
          {pictures::CarFrames("green", Color(0.3f, 0.72f, 0.36f, 1))},  {pictures::CarFrames("yellow", Color(0.95f, 0.8f, 0.25f, 1))},
          {pictures::CarFrames("white", Color(0.92f, 0.92f, 0.9f, 1))}, {pictures::CarFrames("van", Color(0.45f, 0.45f, 0.5f, 1))}};
}

std::vector<game::_lightCars> CrossingCarLights() { return {{{pictures::CarLights(0)}}, {{pictures::CarLights(1)}}}; }

std::vector<game::M05_HouseAndNature> HousesAndNatureFor(const char* puzzleId) {
  // Both rows start with an empty level list, filled below.
  std::vector<game::M05_HouseAndNature> table{{pictures::Houses(0), pictures::Nature(0), {}},
                                              {pictures::Houses(1), pictures::Nature(1), {}}};
  int offered = 0;
  for (const game::PuzzleLevelTime& level : LevelsOffering(puzzleId)) {
    // Levels alternate between the two rows: with five offered, row 0 gets the first, third and
    // fifth, row 1 the second and fourth. Each offered entry thus lands in exactly one row.
    table[static_cast<size_t>(offered++ % 2)].puzzleLevels.push_back(level);
  }
  return table;
}

void CheckHousesAndNature(const char* puzzleId, const std::vector<game::M05_HouseAndNature>& table) {
  CheckLevelTable(puzzleId, "puzzleHouseAndNature.puzzleLevels", [&](int level) {
    return game::FindPuzzleLevel(table, &game::M05_HouseAndNature::puzzleLevels, level);
  });
}

}  // namespace content::puzzles
