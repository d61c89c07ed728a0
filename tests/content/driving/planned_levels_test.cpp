#include <gtest/gtest.h>

#include "content/levels/map0_levels.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "tests/content/driving/level_drive.h"

namespace content::driving {
namespace {

// Every level of map0 can be won as a player would win it: a route over the lane graph through
// each pick-up and customer in order to the end of the road, a swipe at each junction where it
// turns, the puzzle offers closed. On the test world's seed it delivers every package and never
// crashes.
class PlannedLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(PlannedLevelTest, DeliversEveryPackageWithoutACrash) {
  LevelDrive drive(GetParam());
  // The plan is what this drives: traffic cars and ducks, which a player dodges by timing, stay
  // off the roads.
  if (game::VehicleTrapsManager* traffic = game::VehicleTrapsManager::Instance()) {
    traffic->spawnLimit = 0;
    traffic->_Clear();
  }
  if (const game::DeliveryMapManager* maps = game::DeliveryMapManager::Instance(); maps && maps->spawnedMap && maps->spawnedMap->spawnedMapDetail) {
    for (game::RoadPassDuckTrap* duck : maps->spawnedMap->spawnedMapDetail->gameObject()->GetComponentsInChildren<game::RoadPassDuckTrap>()) {
      duck->gameObject()->SetActive(false);
    }
  }
  const PlannedDrive result = DriveByPlan(drive);
  ASSERT_TRUE(result.planned) << "no route through the level's pick-ups and customers to its end";
  EXPECT_TRUE(result.won) << drive.Summary() << "\nroute:\n" << result.route;
  EXPECT_EQ(result.crashes, 0) << drive.Summary() << "\nroute:\n" << result.route;
  EXPECT_EQ(result.delivered, result.customers) << drive.Summary() << "\nroute:\n" << result.route;
}

INSTANTIATE_TEST_SUITE_P(Map0, PlannedLevelTest, ::testing::Range(1, kMap0Levels + 1));

}  // namespace
}  // namespace content::driving
