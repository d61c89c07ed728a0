#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content.h"
#include "content/levels/map0_levels.h"
#include "content/maps/map_layers.h"
#include "content/maps/map_loader.h"
#include "content/run_summary.h"
#include "content/templates/traffic.h"
#include "engine/physics/physics.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap.h"
#include "game/delivery/traffic/road_pass/road_pass_trap.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/levels/flow/level_controller.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace game;

// Whether a point lies on map0's road surface: on a road tile, within the road's half width of
// the centre line of the tile's centre square or of one of its arms.
bool OnRoad(const maps::MapDesc& map, engine::Vector3 p) {
  const maps::Cell cell{static_cast<int>(std::lround(p.x / map.tileSize)), static_cast<int>(std::lround(p.z / map.tileSize))};
  const maps::TileDesc* tile = map.TileAt(cell);
  if (!tile) return false;
  const engine::Vector3 c = map.CellCentre(cell);
  const float dx = p.x - c.x, dz = p.z - c.z, w = map.roadWidth / 2;
  if (std::abs(dx) <= w && std::abs(dz) <= w) return true;
  if (std::abs(dx) <= w && ((dz > 0 && tile->HasRoadArm(maps::Side::N)) || (dz < 0 && tile->HasRoadArm(maps::Side::S)))) return true;
  return std::abs(dz) <= w && ((dx > 0 && tile->HasRoadArm(maps::Side::E)) || (dx < 0 && tile->HasRoadArm(maps::Side::W)));
}

class TrafficRunTest : public ::testing::Test {
 protected:
  void Start(int level) {
    RegisterContent(tw.world());
    StartGame(tw.world(), level);
    LevelController* flow = LevelController::Instance();
    ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 200));
    tw.Step(3);
  }
  engine::testing::TestWorld tw;
};

TEST_F(TrafficRunTest, ALevelDetailBringsItsWalkersWithTheirLight) {
  Start(2);
  const MapDetail* detail = DeliveryMapManager::Instance()->spawnedMap->spawnedMapDetail.get();
  ASSERT_NE(detail, nullptr);
  auto walkers = detail->gameObject()->GetComponentsInChildren<RoadPassTrap>();
  auto ducks = detail->gameObject()->GetComponentsInChildren<RoadPassDuckTrap>();
  ASSERT_EQ(walkers.size(), 3u);
  EXPECT_TRUE(walkers[0]->trafficLight) << "the first crossing is at a light";
  EXPECT_FALSE(walkers[1]->trafficLight);
  for (RoadPassTrap* walker : walkers) EXPECT_EQ(walker->movePoints.size(), 2u);
  ASSERT_EQ(ducks.size(), 3u);
  EXPECT_FALSE(ducks[0]->followTarget);
  EXPECT_EQ(ducks[1]->followTarget.get(), ducks[0]);
  EXPECT_EQ(ducks[2]->followTarget.get(), ducks[0]);
  // Each follower starts farther out than the one before.
  const float d1 = engine::Vector3::Distance(ducks[1]->movePoints.front()->position(), ducks[0]->movePoints.front()->position());
  const float d2 = engine::Vector3::Distance(ducks[2]->movePoints.front()->position(), ducks[0]->movePoints.front()->position());
  EXPECT_GT(d1, 0.3f);
  EXPECT_GT(d2, d1);
}

// Sensors still meet markers, stop lines and barriers (the default layer), and markers the
// player's vehicle; they are kept apart only from what they never look for.
TEST_F(TrafficRunTest, TrafficLayersPairOnlyWithWhatTheyLookFor) {
  Start(1);
  using engine::Physics;
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kTrafficSensorLayer, kTrafficLayer));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kTrafficSensorLayer, 0));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kTrafficLayer, 0));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kTrafficSensorLayer, kTrafficSensorLayer));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kTrafficLayer, kTrafficLayer));
  for (int layer : {maps::kRoadLayer, maps::kGroundLayer, maps::kSceneryLayer}) {
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kTrafficLayer, layer)) << layer;
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kTrafficSensorLayer, layer)) << layer;
  }
}

class TrafficMinuteTest : public TrafficRunTest, public ::testing::WithParamInterface<int> {};

// A minute of a level headless with the player standing at its start: cars come out up to the
// limit, every car body keeps to the road surfaces and none touches the player, not even one
// coming round the corner behind the start (level 4). Every map0 level has traffic, and each
// starts the player somewhere else or draws other cars, so each is run.
TEST_P(TrafficMinuteTest, CarsComeOutKeepToTheRoadAndPassAStandingPlayer) {
  Start(GetParam());
  const maps::MapDesc map = maps::LoadEmbeddedMap("map0");
  VehicleTrapsManager* traffic = VehicleTrapsManager::Instance();
  ASSERT_NE(traffic, nullptr);
  ASSERT_EQ(traffic->vehicleTrapPrefabs.size(), 3u);
  size_t mostOut = 0;
  for (int frame = 0; frame < 3600; ++frame) {
    tw.Step();
    mostOut = std::max(mostOut, traffic->spawnedVehicles.size());
    for (const auto& car : traffic->spawnedVehicles) {
      if (!car || !car->gameObject()->activeInHierarchy() || car->defaultSet) continue;
      const engine::Vector3 body = car->meshContainer->position();
      ASSERT_TRUE(OnRoad(map, body)) << car->gameObject()->name() << " left the road at " << body.x << "," << body.z << " in frame " << frame;
    }
  }
  EXPECT_GE(mostOut, 2u);
  EXPECT_LE(mostOut, static_cast<size_t>(traffic->spawnLimit));
  EXPECT_NE(RunSummary(tw.world()).find("traffic: "), std::string::npos);
  EXPECT_EQ(DeliveryController::Instance()->crashCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Map0, TrafficMinuteTest, ::testing::Range(1, kMap0Levels + 1));

}  // namespace
}  // namespace content
