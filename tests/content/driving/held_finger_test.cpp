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
// three-way traps; a zig-zag swipes left and right in turn every second, so it changes its mind
// in junctions. The puzzle offer is closed when it opens.
constexpr int kRestLimit = 5 * 60;

enum class Steering { Straight, ZigZag };

class HeldFingerTest : public ::testing::TestWithParam<std::tuple<int, Steering>> {};

TEST_P(HeldFingerTest, NeverLeavesTheVehicleAtRest) {
  const auto [level, steering] = GetParam();
  LevelDrive drive(level);
  drive.FingerDown();
  bool left = true;
  int resting = 0;
  engine::Vector3 last = drive.follower().transform()->position();
  for (int frame = 0; frame < 60 * 60 && !drive.Won(); ++frame) {
    if (steering == Steering::ZigZag && frame % 60 == 0) {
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
                                            ::testing::Values(Steering::Straight, Steering::ZigZag)),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == Steering::ZigZag ? "ZigZag" : "Straight");
                         });

}  // namespace
}  // namespace content::driving
