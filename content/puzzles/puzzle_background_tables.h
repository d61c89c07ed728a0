#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/puzzles/shared/puzzle_backgrounds.h"

// The puzzles' tables of backgrounds by delivery level, made from map0's level plans: every level
// whose customer offers the puzzle is listed, with the plan's night mark, the levels taking the
// street and the park by turns, by day or by night as the level is. A scene that stands its own
// houses on the ground asks for open ground instead.
namespace content::puzzles {

std::vector<game::PuzzleBackgrounds> BackgroundsFor(const std::string& puzzleId, bool openGround = false);

// The levels of map0 that offer the puzzle, in level order, with their night marks.
std::vector<game::PuzzleLevelTime> LevelsOffering(const std::string& puzzleId);

// Throws as CheckBackgrounds does, for a table named `field`, when `lookup` misses a level that
// offers the puzzle or gives it another night mark.
void CheckLevelTable(const std::string& puzzleId, const std::string& field,
                     const std::function<game::PuzzleLevelLookup(int level)>& lookup);

// Throws std::runtime_error naming this file, the puzzle and the level when a level of map0
// offers the puzzle and the table does not list it, or lists it with another night mark.
void CheckBackgrounds(const std::string& puzzleId, const std::vector<game::PuzzleBackgrounds>& table);

}  // namespace content::puzzles
