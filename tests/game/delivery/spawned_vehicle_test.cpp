/*
 * Builds the scene and roads, picks the start lane, then spawns the vehicle on it; the lane must
 * be set before the spawn.
 */
#include "tests/game/delivery/spawned_vehicle_test.h"

namespace game::fixtures {

void SpawnedVehicleTest::SetUp() {
  Time::SetFixedDeltaTime(kStep);
  scene = BuildDeliveryScene();
  roads = BuildRoadNetwork();
  UseStartLane(scene, roads, roads.straightNorth);
  scene.vehicles->_GameplaySetup();
  ASSERT_TRUE(scene.vehicles->spawnedVehicle);
  follower = scene.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>();
}

}  // namespace game::fixtures
