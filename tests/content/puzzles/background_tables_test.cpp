#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "content/puzzles/m05_scene.h"
#include "content/puzzles/puzzle_background_tables.h"
#include "content/scenes/build_list.h"
#include "tests/harness/test_world.h"

namespace content::puzzles {
namespace {

// Every level that offers a puzzle finds its picture, a night sky on a night level (no sun over
// the night look); the road crossing, which stands houses of its own, has open ground behind them.
TEST(PuzzleBackgroundTables, NightLevelsGetTheNightSkyAndTheCrossingOpenGround) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  int nights = 0;
  for (const char* id : kPuzzleIds) {
    SCOPED_TRACE(id);
    const bool open = std::string(id) == kRoadCrossingScene;
    const std::vector<game::PuzzleBackgrounds> table = BackgroundsFor(id, open);
    for (const game::PuzzleLevelTime& level : LevelsOffering(id)) {
      const game::PuzzleLevelLookup found =
          game::FindPuzzleLevel(table, &game::PuzzleBackgrounds::puzzleLevel, level.level);
      ASSERT_TRUE(found) << level.level;
      const std::string& name = table[static_cast<size_t>(found.entry)].bgSprite->name;
      EXPECT_EQ(name.ends_with("_night"), level.isNight) << level.level << ": " << name;
      EXPECT_EQ(name.starts_with("puzzle_open"), open) << level.level << ": " << name;
      nights += level.isNight;
    }
  }
  EXPECT_GT(nights, 0);
}

}  // namespace
}  // namespace content::puzzles
