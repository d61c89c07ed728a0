#pragma once
#include <vector>

namespace game {

// For one delivery level (the hand-over record's `level`): whether a puzzle wears its night look.
struct PuzzleLevelTime {
  int level = 0;
  bool isNight = false;
};

// Where a level stands in a puzzle's table of looks (backgrounds, houses and nature): the first
// entry, in list order, whose level list holds the level, and the night mark of the first
// record of that level in that entry's list.
struct PuzzleLevelLookup {
  int entry = -1;  // -1: no entry lists the level
  bool isNight = false;

  explicit operator bool() const { return entry >= 0; }
};

// `levels` names the entry's list of PuzzleLevelTime records.
template <class Entry>
PuzzleLevelLookup FindPuzzleLevel(const std::vector<Entry>& table, std::vector<PuzzleLevelTime> Entry::*levels,
                                  int level) {
  for (size_t e = 0; e < table.size(); ++e) {
    for (const PuzzleLevelTime& record : table[e].*levels) {
      if (record.level == level) return {static_cast<int>(e), record.isNight};
    }
  }
  return {};
}

}  // namespace game
