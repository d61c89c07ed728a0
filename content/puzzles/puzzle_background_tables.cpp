/*
 * Works out which levels offer a puzzle and deals them out among its backgrounds. LevelsOffering
 * is the common source: BackgroundsFor fills a table from it, and CheckLevelTable walks the same
 * list to test a table through a lookup.
 */
#include "content/puzzles/puzzle_background_tables.h"

#include <stdexcept>

#include "content/levels/map0_levels.h"
#include "content/puzzles/puzzle_pictures.h"

namespace content::puzzles {

namespace {

constexpr const char* kFile = "content/puzzles/puzzle_background_tables.cpp";

bool Offers(const LevelPlan& plan, const std::string& puzzleId) {
  for (const LevelPlan::Customer& c : plan.customers) {
    // Stops at the first match, so a level with two such customers is still listed once.
    if (c.puzzleID == puzzleId) return true;
  }
  return false;
}

}  // namespace

std::vector<game::PuzzleLevelTime> LevelsOffering(const std::string& puzzleId) {
  std::vector<game::PuzzleLevelTime> levels;
  for (const LevelPlan& plan : Map0LevelPlans()) {
    if (Offers(plan, puzzleId)) levels.push_back({plan.level, plan.night});
  }
  return levels;
}

std::vector<game::PuzzleBackgrounds> BackgroundsFor(const std::string& puzzleId, bool openGround) {
  const std::vector<int> variants = openGround ? std::vector<int>{pictures::kOpenGround} : std::vector<int>{0, 1};
  // The day pictures first, then the same by night.
  std::vector<game::PuzzleBackgrounds> table;
  for (bool night : {false, true}) {
    for (int variant : variants) table.push_back({pictures::Street(variant, night), {}});
  }
  const size_t kinds = variants.size();
  int offered = 0;
  for (const game::PuzzleLevelTime& level : LevelsOffering(puzzleId)) {
    // The counter runs on through day and night levels alike, and night adds an offset to the
    // second half. With two variants, the third level offered, if at night, gets 2 % 2 + 2 = 2,
    // the street by night.
    const size_t entry = static_cast<size_t>(offered++) % kinds + (level.isNight ? kinds : 0);
    table[entry].puzzleLevel.push_back(level);
  }
  return table;
}

void CheckLevelTable(const std::string& puzzleId, const std::string& field,
                     const std::function<game::PuzzleLevelLookup(int level)>& lookup) {
  for (const game::PuzzleLevelTime& level : LevelsOffering(puzzleId)) {
    const game::PuzzleLevelLookup found = lookup(level.level);
    const std::string where =
        std::string(kFile) + ": puzzle " + puzzleId + ", " + field + ": level " + std::to_string(level.level);
    // A missing level is reported first, because the night mark of a failed lookup means nothing.
    // The first bad level ends the check.
    if (!found) throw std::runtime_error(where + " offers the puzzle but has no entry");
    if (found.isNight != level.isNight) throw std::runtime_error(where + " has the wrong night mark");
  }
}

void CheckBackgrounds(const std::string& puzzleId, const std::vector<game::PuzzleBackgrounds>& table) {
  CheckLevelTable(puzzleId, "background.puzzleLevel", [&](int level) {
    return game::FindPuzzleLevel(table, &game::PuzzleBackgrounds::puzzleLevel, level);
  });
}

}  // namespace content::puzzles
