#include "content/puzzles/puzzle_background_tables.h"

#include <stdexcept>

#include "content/levels/map0_levels.h"
#include "content/puzzles/puzzle_pictures.h"

namespace content::puzzles {

namespace {

constexpr const char* kFile = "content/puzzles/puzzle_background_tables.cpp";

bool Offers(const LevelPlan& plan, const std::string& puzzleId) {
  for (const LevelPlan::Customer& c : plan.customers) {
    if (c.puzzleID == puzzleId) return true;
  }
  return false;
}

}  // namespace

std::vector<game::PuzzleBackgrounds> BackgroundsFor(const std::string& puzzleId) {
  std::vector<game::PuzzleBackgrounds> table{{pictures::Street(0), {}}, {pictures::Street(1), {}}};
  int offered = 0;
  for (const LevelPlan& plan : Map0LevelPlans()) {
    if (!Offers(plan, puzzleId)) continue;
    table[static_cast<size_t>(offered++ % 2)].puzzleLevel.push_back({plan.level, plan.night});
  }
  return table;
}

void CheckBackgrounds(const std::string& puzzleId, const std::vector<game::PuzzleBackgrounds>& table) {
  for (const LevelPlan& plan : Map0LevelPlans()) {
    if (!Offers(plan, puzzleId)) continue;
    const game::PuzzleLevelLookup found = game::FindPuzzleLevel(table, &game::PuzzleBackgrounds::puzzleLevel, plan.level);
    const std::string where = std::string(kFile) + ": puzzle " + puzzleId + ", background.puzzleLevel: level " +
                              std::to_string(plan.level);
    if (!found) throw std::runtime_error(where + " offers the puzzle but has no background");
    if (found.isNight != plan.night) throw std::runtime_error(where + " has the wrong night mark");
  }
}

}  // namespace content::puzzles
