#pragma once
#include <gtest/gtest.h>

#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game::fixtures {

// The delivery scene and the road network, the vehicle spawned on StraightNorth at the origin
// facing +z, frames and physics steps of kStep.
class SpawnedVehicleTest : public ::testing::Test {
 protected:
  SpawnedVehicleTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override;

  engine::testing::TestWorld tw;
  DeliveryScene scene;
  RoadNetwork roads;
  DeliveryMovement* follower = nullptr;
};

}  // namespace game::fixtures
