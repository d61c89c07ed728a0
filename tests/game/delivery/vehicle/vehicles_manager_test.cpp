/*
 * Runs the delivery scene's vehicle set-up and checks what it leaves in the scene, the pool, the
 * follower and the camera. The usual test chooses a start lane, calls _GameplaySetup, then reads
 * spawnedVehicle and spawnedPlayer. Repeating the set-up within one test sends the vehicle and its
 * driver through the pool, so state left by one pass can reach the next. One test skips the set-up
 * and drives the pool's add and get calls directly.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

class VehiclesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = BuildDeliveryScene();
    roads = BuildRoadNetwork();
  }
  DeliveryMovement* follower() const { return scene.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>(); }
  // Looks under both the manager and the pool, inactive objects included, so a duplicate shows up
  // wherever it was parked.
  size_t Count(const std::string& name) const {
    size_t n = 0;
    for (Transform* t : {scene.vehicles->transform(), scene.pool->transform()}) {
      for (auto* v : t->gameObject()->GetComponentsInChildren<Transform>(true)) n += v->gameObject()->name() == name;
    }
    return n;
  }

  // Declared first, so the test world exists before the scene and roads are built and is destroyed
  // after them.
  engine::testing::TestWorld tw;
  DeliveryScene scene;
  RoadNetwork roads;
};

// Three set-ups run on three different lanes. The first instantiates the vehicle and driver; the
// next two must return the same two objects, moved to the new lane and with their state set again.
TEST_F(VehiclesManagerTest, FirstSetUpCreatesLaterOnesReuseThePool) {
  WayDetector* lanes[] = {roads.straightNorth, roads.junctionSouth, roads.threeWayWest};
  Vehicles* first = nullptr;
  Player* driver = nullptr;
  for (WayDetector* lane : lanes) {
    UseStartLane(scene, roads, lane);
    if (driver) driver->transform()->SetLocalPosition({0, 3, 0});  // knocked out of the seat
    // Cleared before the set-up, so the true value checked below has to come from this pass.
    scene.input->canMove = false;
    scene.vehicles->_GameplaySetup();
    ASSERT_TRUE(scene.vehicles->spawnedVehicle) << lane->name();
    ASSERT_TRUE(scene.vehicles->spawnedPlayer);
    Vehicles* vehicle = scene.vehicles->spawnedVehicle.get();
    Player* seated = scene.vehicles->spawnedPlayer.get();
    if (!first) {
      first = vehicle;
      driver = seated;
      EXPECT_EQ(vehicle->gameObject()->name(), std::string(kVehicleTemplate) + "(Clone)");
    }
    EXPECT_EQ(vehicle, first);  // from the pool after the first set-up
    EXPECT_EQ(seated, driver);
    EXPECT_TRUE(scene.pool->unusedVehicles.empty());
    EXPECT_TRUE(scene.pool->unusedPlayers.empty());
    EXPECT_EQ(Count(std::string(kVehicleTemplate) + "(Clone)"), 1u);
    EXPECT_TRUE(vehicle->gameObject()->activeSelf());
    EXPECT_EQ(vehicle->transform()->parent(), scene.vehicles->transform());
    EXPECT_EQ(vehicle->transform()->position(), lane->transform()->position());
    EXPECT_NEAR(Quaternion::Angle(vehicle->transform()->rotation(), lane->transform()->rotation()), 0, 1e-3);
    EXPECT_EQ(seated->transform()->parent(), follower()->playerContainer.get());
    // On the second and third pass the driver starts from (0, 3, 0), so zero here shows that the
    // seat position is written again.
    EXPECT_EQ(seated->transform()->localPosition(), Vector3::zero());
    EXPECT_TRUE(seated->gameObject()->activeSelf());
    // The follower's spawn set-up and the camera.
    EXPECT_EQ(follower()->curWayDetector.get(), lane);
    EXPECT_EQ(follower()->checkPointWayDetector.get(), lane);
    EXPECT_EQ(follower()->movePathInfo.movePath.size(), 4u);
    EXPECT_EQ(follower()->meshContainer->localPosition(), (Vector3{0.5f, 0, 0}));
    EXPECT_TRUE(scene.input->canMove);
    EXPECT_EQ(scene.cameras->vehicleFollowCam->follow().get(), vehicle->transform());
    EXPECT_EQ(scene.cameras->vehicleFollowCam->lookAt().get(), vehicle->transform());
    auto* look = seated->GetComponent<VehiclePlayerAnimationsController>();
    for (const auto& bone : look->rigidbodies) EXPECT_TRUE(bone->isKinematic());  // ragdoll off
  }
}

// Vehicle and driver must both be found, or neither is spawned; an unknown driver id gives the
// same message as an unknown vehicle id. The cases share one scene and their order matters: the
// first two need a scene in which no set-up has succeeded yet.
TEST_F(VehiclesManagerTest, AMissingTemplateLogsAndLeavesNoVehicleDriving) {
  struct Case {
    const char* name;
    bool afterAGoodRun;  // the vehicle and driver of a first set-up are in the pool
    const char* vehicleID;
    const char* playerID;
  } cases[] = {
      {"no vehicle", false, "bus", kPlayerID},
      {"no driver", false, kVehicleID, "ghost"},
      {"no vehicle after a good run", true, "bus", kPlayerID},
      {"no driver after a good run: the pooled vehicle is not left out", true, kVehicleID, "ghost"},
  };
  UseStartLane(scene, roads, roads.straightNorth);
  for (const Case& c : cases) {
    if (c.afterAGoodRun) {
      scene.record->vehicleID = kVehicleID;
      scene.record->playerID = kPlayerID;
      scene.vehicles->_GameplaySetup();
      ASSERT_TRUE(scene.vehicles->spawnedPlayer) << c.name;
      ASSERT_TRUE(scene.input->canMove) << c.name;
    }
    scene.record->vehicleID = c.vehicleID;
    scene.record->playerID = c.playerID;
    // Without this, the message logged by an earlier case would satisfy the check.
    tw.log().ClearCapture();
    scene.vehicles->_GameplaySetup();
    EXPECT_TRUE(tw.log().Contains("Vehicle prefab not found")) << c.name;
    EXPECT_FALSE(scene.vehicles->spawnedVehicle) << c.name;
    EXPECT_FALSE(scene.vehicles->spawnedPlayer) << c.name;
    EXPECT_TRUE(scene.vehicles->GetComponentsInChildren<Vehicles>().empty()) << c.name;  // none active
    EXPECT_FALSE(scene.input->canMove) << c.name;
    // A good run has already given the camera a target, so an empty one is expected just where no
    // good run came before.
    if (!c.afterAGoodRun) { EXPECT_FALSE(scene.cameras->vehicleFollowCam->follow()) << c.name; }
    for (Vehicles* pooled : scene.pool->GetComponentsInChildren<Vehicles>(true)) {
      EXPECT_FALSE(pooled->gameObject()->activeInHierarchy()) << c.name;
    }
  }
}

// car1, van and car2 go into the pool in that order. Asking for the car id gives car1, then car2,
// then null, although the van is still there: the id filters, and the order of adding decides
// among equals.
TEST_F(VehiclesManagerTest, ThePoolGivesTheEarliestOfAnIdAndKeepsTheSeatedDriver) {
  RegisterVehicleTemplate("Van", "van");
  auto make = [](const char* name) { return Object::Instantiate(Resources::Load(name))->GetComponent<Vehicles>(); };
  Vehicles* car1 = make(kVehicleTemplate);
  Vehicles* van = make("Van");
  Vehicles* car2 = make(kVehicleTemplate);
  // The driver is placed in car1's seat before pooling. _AddVehicleToUnused then takes it out and
  // files it in unusedPlayers, which lets a driver be handed out apart from its vehicle.
  Player* seated = Object::Instantiate(Resources::Load(kDriverTemplate), car1->GetComponent<DeliveryMovement>()->playerContainer.get())
                       ->GetComponent<Player>();
  for (Vehicles* v : {car1, van, car2}) scene.pool->_AddVehicleToUnused(v);
  EXPECT_FALSE(car1->gameObject()->activeSelf());
  EXPECT_EQ(car1->transform()->parent(), scene.pool->transform());
  ASSERT_EQ(scene.pool->unusedPlayers.size(), 1u);
  EXPECT_EQ(seated->transform()->parent(), scene.pool->transform());
  EXPECT_FALSE(seated->gameObject()->activeSelf());

  EXPECT_EQ(scene.pool->_GetVehicle(kVehicleID), car1);
  EXPECT_EQ(scene.pool->_GetVehicle(kVehicleID), car2);
  EXPECT_EQ(scene.pool->_GetVehicle(kVehicleID), nullptr);
  EXPECT_EQ(scene.pool->_GetVehicle("van"), van);
  EXPECT_EQ(scene.pool->_GetPlayer("nobody"), nullptr);
  EXPECT_EQ(scene.pool->_GetPlayer(kPlayerID), seated);
  EXPECT_TRUE(scene.pool->unusedPlayers.empty());
}

// With a puzzleID in the record, the vehicle resumes from the saved pose instead of the start
// lane's. The saved lane is looked up by wayID: junctionSouth is found, while "gone" matches no
// lane and falls back to the start lane, straightNorth.
TEST_F(VehiclesManagerTest, APendingPuzzleRestoresThePoseAndTheSavedLane) {
  struct Case {
    WayDetector* saved;
    WayDetector* expectedLane;
  } cases[] = {{roads.junctionSouth, roads.junctionSouth}, {nullptr, roads.straightNorth}};
  UseStartLane(scene, roads, roads.straightNorth);
  for (const Case& c : cases) {
    scene.record->puzzleID = "m04";
    scene.record->lastPos = {9, 9, 9};
    scene.record->lastLeftRightPos = {0.3f, 0, 11};  // the later assignment decides
    scene.record->lastRotation = Quaternion::Euler(0, 30, 0);
    scene.record->lastWayID = c.saved ? c.saved->wayID : "gone";
    scene.vehicles->_GameplaySetup();
    Transform* vehicle = scene.vehicles->spawnedVehicle->transform();
    EXPECT_EQ(vehicle->localPosition(), (Vector3{0.3f, 0, 11}));
    EXPECT_NEAR(Quaternion::Angle(vehicle->rotation(), Quaternion::Euler(0, 30, 0)), 0, 1e-3);
    // On the second pass the reused follower last held junctionSouth, so getting straightNorth
    // shows that the fallback overwrites it.
    EXPECT_EQ(follower()->curWayDetector.get(), c.expectedLane);
    EXPECT_EQ(follower()->checkPointWayDetector.get(), c.expectedLane);
    EXPECT_FALSE(follower()->nextWayDetector);
  }
}

// _SetPuzzle passes its flag to the detector on spawnedVehicle, so a set-up has to come first.
TEST_F(VehiclesManagerTest, PuzzleImmunityGoesToTheSpawnedVehicle) {
  UseStartLane(scene, roads, roads.straightNorth);
  scene.vehicles->_GameplaySetup();
  auto* detector = scene.vehicles->spawnedVehicle->GetComponent<VehicleColliderDetector>();
  scene.vehicles->_SetPuzzle(true);
  EXPECT_TRUE(detector->isImmortal);
  scene.vehicles->_SetPuzzle(false);
  EXPECT_FALSE(detector->isImmortal);
}

}  // namespace
}  // namespace game
