#include <gtest/gtest.h>

#include "engine/core/object/game_object.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/road/road_path.h"
#include "game/delivery/run/delivery_controller.h"
#include "tests/content/driving/level_drive.h"

namespace content::driving {
namespace {

// Driving into a dead end that is not the start piece, the vehicle meets the barriers, crashes and
// drives on from its checkpoint; it never follows the road end's lane out backwards and rests.
TEST(DeadEndTest, DrivingIntoEachDeadEndOfMap0CrashesOnItsBarriersAndReturns) {
  const struct {
    const char* piece;
    int column, row;
  } deadEnds[] = {{"RoadEnd_2_0", 2, 0}, {"RoadEnd_5_3", 5, 3}};
  for (const auto& deadEnd : deadEnds) {
    SCOPED_TRACE(deadEnd.piece);
    LevelDrive drive(2);  // starts on main street, away from both
    const MarkerBox barriers{"barriers", {deadEnd.column * 10.0f, 0, deadEnd.row * 10.0f}, {}, {4, 2, 4}};
    const RouteMap routes(drive.Routes().paths(), {}, barriers, drive.follower().curWayDetector.get());
    PlanFollower follow(drive, routes, [] { return 0; });
    ASSERT_FALSE(follow.plan().empty());

    drive.FingerDown();
    for (int frame = 0; frame < 60 * 60 && drive.run().crashCount == 0; ++frame) ASSERT_TRUE(follow.Step());
    ASSERT_EQ(drive.run().crashCount, 1) << drive.Summary();
    game::DeliveryMovement& follower = drive.follower();
    EXPECT_EQ(follower.curWayDetector->roadPath->gameObject()->name(), deadEnd.piece);
    const game::WayDetector* checkpoint = follower.checkPointWayDetector.get();

    // Back on the checkpoint's lane within the return time, and driving again.
    drive.world().Step(static_cast<int>((follower.timeToBackCheckPoint + 0.5f) * 60));
    EXPECT_EQ(follower.curWayDetector.get(), checkpoint);
    const engine::Vector3 from = follower.transform()->position();
    drive.world().Step(60);
    EXPECT_GT(engine::Vector3::Distance(from, follower.transform()->position()), 1.0f) << drive.Summary();
    EXPECT_EQ(drive.run().crashCount, 1);
  }
}

}  // namespace
}  // namespace content::driving
