/*
 * Drives a vehicle through the built map0 with the game's own follower, triggers and managers, and
 * compares the lanes it passes with a written route. DriveFrom builds the world, puts the car on a
 * named start lane, steps frame by frame and records each change of lane, swiping where the route
 * says so. Lanes expands the short route notation into the same texts that BuiltMap::WhereOf
 * gives, so the expected and the driven lists can be compared directly. A route passes only if the
 * lists are equal and the drive ended in a crash.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/maps/map_builder.h"
#include "content/maps/map_layers.h"
#include "content/maps/map_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/shared/vehicles.h"
#include "tests/harness/test_world.h"

namespace content::maps {
namespace {

// The player's vehicle, driving map0 by itself at full throttle from a start lane: the follower
// with its probe at the front and its body, a kinematic trigger with the trigger handler, and the
// managers these reach. Returns the tiles and lanes driven, in order, until the vehicle crashes
// (or 40 s pass). At each junction lane named in `swipes` it takes that branch (true: left) as
// soon as it is in the choice zone.
struct Drive {
  // Kept as texts, not pointers, because the world and its lanes are gone once DriveFrom returns.
  std::vector<std::string> lanes;
  // Stays false when the time runs out first.
  bool crashed = false;
};

Drive DriveFrom(const std::string& start, const std::map<std::string, bool>& swipes) {
  engine::testing::TestWorld tw;
  Problems problems;
  BuiltMap built = BuildMap(LoadEmbeddedMap("map0"), problems);
  auto* maps = engine::GameObject::Create("DeliveryMapManager")->AddComponent<game::DeliveryMapManager>();
  maps->spawnedMap = built.map;
  for (const auto& lane : built.map->wayDetectors) {
    // StartWayId turns the start's name into the recorded lane id, and the lane bearing that id
    // becomes the start. The car's pose is read from it further down, so it has to be set by then.
    if (lane->wayID == StartWayId("map0", start)) built.map->startWayDetector = lane;
  }
  auto* input = engine::GameObject::Create("MovementDriver")->AddComponent<game::MovementDriver>();
  input->SetEnabled(false);  // the throttle stays where it is put: full
  input->move = true;
  input->curTimeSpeed = input->timeToMaxSpeed;

  engine::GameObject* car = engine::GameObject::Create("Car");
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* box = car->AddComponent<engine::BoxCollider>();
  // With its centre raised by 0.5, the box spans 0 to 1 in height and -1 to 1 along the car. The
  // probe at z = 1 therefore sits exactly on the front face; a change of length must move both.
  box->SetSize({1, 1, 2});
  box->SetCenter({0, 0.5f, 0});
  box->SetIsTrigger(true);
  car->AddComponent<game::VehicleColliderDetector>();
  auto* follower = car->AddComponent<game::DeliveryMovement>();
  follower->meshContainer = engine::GameObject::Create("Body", car->transform())->transform();
  engine::GameObject* probe = engine::GameObject::Create("Probe", car->transform());
  probe->transform()->SetLocalPosition({0, 0, 1});
  follower->detectNextRoadPoint = probe->transform();
  follower->roadMask = engine::LayerMask::Of({kRoadLayer});
  auto* spawner = engine::GameObject::Create("VehiclesManager")->AddComponent<game::VehiclesManager>();
  spawner->spawnedVehicle = car->AddComponent<game::Vehicles>();

  const engine::Transform* startLane = built.map->startWayDetector->transform();
  car->transform()->SetPositionAndRotation(startLane->position(), startLane->rotation());
  // Comes after the car has its pose, probe, mask and managers, so that the follower starts from a
  // complete setup.
  follower->_SpawnSet();

  Drive drive;
  const game::WayDetector* current = nullptr;
  // 40 * 60 is 2400 steps, the 40 s limit at 60 steps a second.
  for (int frame = 0; frame < 40 * 60 && !drive.crashed; ++frame) {
    tw.Step();
    // Only a change of lane is recorded, so a lane driven for many frames appears once per visit.
    if (follower->curWayDetector.get() != current) {
      current = follower->curWayDetector.get();
      drive.lanes.push_back(built.WhereOf(current));
    }
    // Looks up the lane entered last, so the first step must already have given the follower a
    // lane. A junction lane without an entry in `swipes` gets no swipe, and the routes expect the
    // vehicle to go straight on there.
    if (auto swipe = swipes.find(drive.lanes.back()); swipe != swipes.end() && follower->canSelectWay) follower->_SelectWay(swipe->second);
    drive.crashed = input->crashDir != 0;
  }
  return drive;
}

// "[2,0] out" becomes "tile [2,0], lane out of the road end", and "[2,1] S" becomes "tile [2,1],
// lane from S". The letter is the side the lane enters by, so "S" means driving north.
std::vector<std::string> Lanes(std::initializer_list<const char*> tilesAndSides) {
  std::vector<std::string> lanes;
  for (const char* t : tilesAndSides) {
    const std::string text = t;
    lanes.push_back(text.ends_with(" out") ? "tile " + text.substr(0, text.size() - 4) + ", lane out of the road end"
                                           : "tile " + text.substr(0, text.size() - 2) + ", lane from " + text.back());
  }
  return lanes;
}

TEST(Map0DriveTest, TheVehicleDrivesTheTownAndCrashesWhereTheRoadIsClosed) {
  // Left and right are the driver's. Entering [2,5] from S means heading north, so false (right)
  // leads east into [3,5] from W; entering [4,3] from N means heading south, so true (left) also
  // leads east, into [5,3] from W.
  const struct Route {
    const char* what;
    const char* start;
    std::map<std::string, bool> swipes;
    std::vector<std::string> lanes;  // ending where it crashes
  } routes[] = {
      {"straight on into a three-way's Way3Trap", "main_street_north", {},
       Lanes({"[2,2] S", "[2,3] S", "[2,4] S", "[2,5] S"})},
      {"right at the three-way, round the bend, left into the east road end's barriers", "south_gate",
       {{"tile [2,5], lane from S", false}, {"tile [4,3], lane from N", true}},
       Lanes({"[2,0] out", "[2,1] S", "[2,2] S", "[2,3] S", "[2,4] S", "[2,5] S", "[3,5] W", "[4,5] W", "[4,4] N", "[4,3] N", "[5,3] W"})},
      {"round the west ring, off a three-way's arm, left at crossroads", "south_street_west",
       {{"tile [2,5], lane from W", false}, {"tile [2,3], lane from N", true}},
       Lanes({"[3,1] E", "[2,1] E", "[1,1] E", "[0,1] E", "[0,2] S", "[0,3] S", "[0,4] S", "[0,5] S", "[1,5] W", "[2,5] W", "[2,4] N",
              "[2,3] N", "[3,3] W", "[4,3] W", "[5,3] W"})},
      {"left at a three-way's stem and into the arm's turn", "east_ring_south",
       {{"tile [4,3], lane from N", false}, {"tile [2,3], lane from E", false}, {"tile [2,5], lane from S", true},
        {"tile [0,3], lane from N", true}},
       Lanes({"[4,4] N", "[4,3] N", "[3,3] E", "[2,3] E", "[2,4] S", "[2,5] S", "[1,5] E", "[0,5] E", "[0,4] N", "[0,3] N", "[1,3] W",
              "[2,3] W", "[3,3] W", "[4,3] W", "[5,3] W"})},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    Drive drive = DriveFrom(route.start, route.swipes);
    EXPECT_EQ(drive.lanes, route.lanes);
    // Checked apart from the lanes, because a vehicle that merely stopped on the last lane would
    // have the same list.
    EXPECT_TRUE(drive.crashed);
  }
}

}  // namespace
}  // namespace content::maps
