#pragma once
#include <vector>

#include "game/puzzles/cat_paw/m07_skins.h"

// The cat-paw puzzle's looks: three cats with their paws (ginger, grey, black), three foods, two
// kitchen walls and two tables.
namespace content::puzzles {

std::vector<game::Cat> CatPawSkins();
std::vector<game::Hand> PawSkins();
std::vector<engine::SpritePtr> CatPawFoods();
std::vector<engine::SpritePtr> CatPawWalls();
std::vector<engine::SpritePtr> CatPawTables();

}  // namespace content::puzzles
