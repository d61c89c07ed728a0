#include <gtest/gtest.h>

#include "content/levels/map0_levels.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "tests/content/driving/level_drive.h"

namespace content::driving {
namespace {

// A finger held down keeps the vehicle going: in 60 s of game time no level of map0 leaves it at
// rest for kRestLimit with the finger down and no screen holding the run (a crash's return takes
// timeToBackCheckPoint), driving straight on through every junction (dead ends and three-way
// traps included). The puzzle offer is closed when it opens.
constexpr int kRestLimit = 5 * 60;

class HeldFingerTest : public ::testing::TestWithParam<int> {};

TEST_P(HeldFingerTest, DrivingStraightOnNeverLeavesTheVehicleAtRest) {
  LevelDrive drive(GetParam());
  drive.FingerDown();
  int resting = 0;
  engine::Vector3 last = drive.follower().transform()->position();
  for (int frame = 0; frame < 60 * 60 && !drive.Won(); ++frame) {
    drive.Step();
    if (drive.OfferOpen()) drive.CloseOffer();
    const engine::Vector3 at = drive.follower().transform()->position();
    const bool moved = engine::Vector3::Distance(at, last) > 1e-3f;
    last = at;
    resting = moved || drive.input()._IsRunHeld() ? 0 : resting + 1;
    ASSERT_LT(resting, kRestLimit) << "at rest with the finger down: " << drive.Summary();
  }
}

INSTANTIATE_TEST_SUITE_P(Map0, HeldFingerTest, ::testing::Range(1, kMap0Levels + 1));

}  // namespace
}  // namespace content::driving
