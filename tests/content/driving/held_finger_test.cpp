#include <gtest/gtest.h>

#include <string>

#include "content/levels/map0_levels.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "tests/content/driving/level_drive.h"

namespace content::driving {
namespace {

// However the player steers, a finger held down keeps the vehicle going: in 60 s of game time no
// level of map0 leaves it at rest for kRestLimit with the finger down and no screen holding the
// run (a crash's return takes timeToBackCheckPoint). Straight on meets the dead ends and the
// three-way traps; a zig-zag swipes left and right in turn every so many frames, so it changes
// its mind in junctions at different points of their turns. The puzzle offer is closed when it
// opens.
constexpr int kRestLimit = 5 * 60;

class HeldFingerTest : public ::testing::TestWithParam<std::tuple<int, int>> {};  // level, frames between swipes (0: none)

TEST_P(HeldFingerTest, NeverLeavesTheVehicleAtRest) {
  const auto [level, swipeEvery] = GetParam();
  LevelDrive drive(level);
  drive.FingerDown();
  bool left = true;
  int resting = 0;
  engine::Vector3 last = drive.follower().transform()->position();
  for (int frame = 0; frame < 60 * 60 && !drive.Won(); ++frame) {
    if (swipeEvery > 0 && frame % swipeEvery == 0) {
      drive.Swipe(left);
      left = !left;
    }
    drive.Step();
    if (drive.OfferOpen()) drive.CloseOffer();
    const engine::Vector3 at = drive.follower().transform()->position();
    const bool moved = engine::Vector3::Distance(at, last) > 1e-3f;
    last = at;
    resting = moved || drive.input()._IsRunHeld() ? 0 : resting + 1;
    ASSERT_LT(resting, kRestLimit) << "at rest with the finger down: " << drive.Summary();
  }
}

INSTANTIATE_TEST_SUITE_P(Map0, HeldFingerTest,
                         ::testing::Combine(::testing::Range(1, kMap0Levels + 1),
                                            ::testing::Values(0, 45, 60)),
                         [](const auto& info) {
                           const int every = std::get<1>(info.param);
                           return "Level" + std::to_string(std::get<0>(info.param)) +
                                  (every == 0 ? "Straight" : "ZigZagEvery" + std::to_string(every));
                         });

}  // namespace
}  // namespace content::driving
