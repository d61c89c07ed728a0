#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock/clock.h"
#include "engine/physics/collider.h"
#include "game/delivery/traffic/vehicle_trap_visible_checker.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "tests/fixtures/delivery/traffic_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

// A lane entry description: where, facing which way.
struct LaneAt {
  const char* name;
  Vector3 at;
  float heading;
};

// The delivery scene's managers around a player's vehicle at the origin facing +z (with a
// driver), a map of the given lanes (each on a piece of its own, a line 10 long ahead), the
// traffic car template in the spawner, frames of 1/64 s.
class VehicleTrapsManagerTest : public ::testing::Test {
 protected:
  VehicleTrapsManagerTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override {
    Time::SetFixedDeltaTime(kStep);
    scene = BuildDeliveryScene();
    RegisterTrafficCarTemplate();
    spawner = scene.traffic;
    spawner->vehicleTrapPrefabs = {Resources::Load(kTrafficCarTemplate)};
    vehicle = GameObject::Create("PlayerVehicle")->AddComponent<Vehicles>();
    scene.vehicles->spawnedVehicle = vehicle;
    scene.vehicles->spawnedPlayer = GameObject::Create("Driver")->AddComponent<Player>();
  }
  // A map of these lanes, set up as the delivery map.
  std::vector<WayDetector*> UseLanes(const std::vector<LaneAt>& lanes) {
    GameObject* root = GameObject::Create("Map");
    auto* map = root->AddComponent<Map>();
    std::vector<WayDetector*> made;
    for (const LaneAt& lane : lanes) {
      RoadPath* road = AddRoad(root->transform(), std::string(lane.name) + "Road", lane.at);
      made.push_back(AddLane(road, lane.name, lane.at, lane.heading, {Line({0, 0, 0}, {0, 0, 10}, 5)}));
    }
    map->_SetIndex();
    scene.mapManager->spawnedMap = map;
    return made;
  }
  // Lanes on every side, so that each try finds one.
  void UseLanesAllRound() {
    UseLanes({{"Ahead", {0, 0, 40}, 0}, {"Behind", {0, 0, -10}, 0}, {"Left", {-10, 0, 0}, 90}, {"Right", {10, 0, 0}, -90}});
  }
  int Out() const { return static_cast<int>(spawner->spawnedVehicles.size()); }
  int Made() const { return static_cast<int>(spawner->spawnedVehicles.size() + spawner->unusedVehicles.size()); }

  engine::testing::TestWorld tw;
  DeliveryScene scene;
  VehicleTrapsManager* spawner = nullptr;
  Vehicles* vehicle = nullptr;
};

TEST(VehicleTrapsManagerSideTest, DrawsAheadLeftRightAndBehindThirtyThirtyThirtyTen) {
  struct Case {
    int r, side;
  } cases[] = {{0, 0}, {29, 0}, {30, 2}, {59, 2}, {60, 3}, {89, 3}, {90, 1}, {99, 1}};
  for (const Case& c : cases) EXPECT_EQ(VehicleTrapsManager::SideOfDraw(c.r), c.side) << "r = " << c.r;
}

TEST_F(VehicleTrapsManagerTest, SetUpPoolsTheCarsBelowItAndStartsTheTimerAtZero) {
  UseLanesAllRound();
  for (int i = 0; i < 2; ++i) {
    GameObject* car = Object::Instantiate(Resources::Load(kTrafficCarTemplate), spawner->transform());
    spawner->spawnedVehicles.emplace_back(car->GetComponent<VehicleTrap>());
  }
  tw.clock().Set(DateTime{2024, 5, 1, 18, 30, 0, 0, DateTimeKind::Utc});
  spawner->curSpawnDelay = 2;
  spawner->_GameplaySetup();
  EXPECT_EQ(spawner->unusedVehicles.size(), 2u);
  EXPECT_TRUE(spawner->spawnedVehicles.empty());
  for (const Ref<VehicleTrap>& car : spawner->unusedVehicles) EXPECT_FALSE(car->gameObject()->activeSelf());
  EXPECT_TRUE(spawner->activeSpawn);
  EXPECT_EQ(spawner->curSpawnDelay, 0);
  EXPECT_EQ(spawner->startTime.ToString("yyyy-MM-dd HH:mm"), "2024-05-02 01:30");
}

TEST_F(VehicleTrapsManagerTest, TheFirstCarComesAtOnceThenOneEveryThreeSecondsUpToFiveWhileTheTimerStandsStill) {
  UseLanesAllRound();
  scene.vehicles->spawnedPlayer = nullptr;
  spawner->_GameplaySetup();
  tw.Step(10);
  EXPECT_EQ(Out(), 0) << "no driver yet";
  EXPECT_EQ(spawner->curSpawnDelay, 0) << "the timer stood still";
  scene.vehicles->spawnedPlayer = GameObject::Create("Driver")->AddComponent<Player>();
  tw.Step();
  EXPECT_EQ(Out(), 1);
  // 3 s to the frame runs the timer down to exactly 0; the next one spawns.
  for (int expected = 2; expected <= 5; ++expected) {
    tw.Step(3 * 64);
    EXPECT_EQ(Out(), expected - 1);
    tw.Step();
    EXPECT_EQ(Out(), expected);
  }
  tw.Step(10 * 64);
  EXPECT_EQ(Out(), 5);
  EXPECT_FLOAT_EQ(spawner->curSpawnDelay, 3);
  EXPECT_EQ(Made(), 5);

  // One back in the pool: the countdown resumes where it stood, and the pooled car is reused.
  VehicleTrap* back = spawner->spawnedVehicles.front().get();
  back->_Deactive();
  EXPECT_EQ(Out(), 4);
  tw.Step(3 * 64);
  EXPECT_EQ(Out(), 4);
  tw.Step();
  EXPECT_EQ(Out(), 5);
  EXPECT_EQ(Made(), 5);
  EXPECT_TRUE(back->gameObject()->activeSelf());
  EXPECT_TRUE(spawner->unusedVehicles.empty());
}

TEST_F(VehicleTrapsManagerTest, ChoosesTheNearestLaneOfTheDrawnSide) {
  // The vehicle at the origin facing +z; u is the dot product of the unit direction to the lane
  // with the lane's forward.
  const std::vector<LaneAt> lanes = {
      {"AheadNear", {0, 0, 20}, 0},          // 0: not far enough ahead
      {"AheadAway", {0, 0, 40}, 0},          // 1: ahead, leading away (u 1)
      {"AheadToward", {2, 0, 35}, 180},      // 2: ahead but leading toward the vehicle (u < 0)
      {"AheadAcross", {0, 0, 30}, 90},       // 3: ahead, across (u 0): never a candidate
      {"BehindToward", {0, 0, -20}, 0},      // 4: behind, leading toward it
      {"LeftToward", {-12, 0, 0}, 90},       // 5
      {"LeftTowardNearer", {-6, 0, 3}, 135},  // 6: nearer, turned toward it
      {"RightTurned", {10, 0, 0}, -135},     // 7: leads toward it (u -0.71); its rotation applied twice would lead away
      {"RightAcross", {8, 0, 0}, 0},         // 8: u 0
  };
  std::vector<WayDetector*> made = UseLanes(lanes);
  struct Case {
    int side;
    int chosen;  // index into lanes, -1 none
  } cases[] = {{0, 1}, {1, 4}, {2, 6}, {3, 7}};
  spawner->_GameplaySetup();
  spawner->spawnLimit = 100;
  spawner->spawnDelay = 0;
  for (const Case& c : cases) {
    // Draws until one lands on the side; the car it puts out stands on the chosen lane.
    for (int tries = 0; tries < 200; ++tries) {
      tw.Step();
      if (spawner->sideNum == c.side && spawner->selectedWay) break;
    }
    ASSERT_EQ(spawner->sideNum, c.side);
    ASSERT_TRUE(spawner->selectedWay) << "side " << c.side;
    EXPECT_EQ(spawner->selectedWay.get(), made[static_cast<size_t>(c.chosen)]) << "side " << c.side << " chose "
                                                                                << spawner->selectedWay->gameObject()->name();
    EXPECT_EQ(spawner->spawnedVehicles.back()->curWayID, made[static_cast<size_t>(c.chosen)]->wayID);
  }
}

TEST_F(VehicleTrapsManagerTest, OfTwoLanesAtTheSameDistanceTheEarlierWins) {
  std::vector<WayDetector*> made = UseLanes({{"A", {-30, 0, 30}, 0}, {"B", {30, 0, 30}, 0}});
  spawner->_GameplaySetup();
  spawner->spawnDelay = 0;
  ASSERT_TRUE(tw.RunUntil([&] { return spawner->sideNum == 0 && spawner->selectedWay; }, 200));
  EXPECT_EQ(spawner->selectedWay.get(), made[0]);
}

TEST_F(VehicleTrapsManagerTest, ATryWithNoLaneOnItsSideSpawnsNothingUntilTheFullDelayHasPassed) {
  UseLanes({{"BehindToward", {0, 0, -20}, 0}});  // only side 1 finds a lane
  spawner->_GameplaySetup();
  int tries = 0;
  while (Out() == 0 && tries < 100) {
    tw.Step();
    ASSERT_FLOAT_EQ(spawner->curSpawnDelay, 3) << "each try restarts the timer";
    if (Out() == 0) {
      EXPECT_FALSE(spawner->selectedWay);
      tw.Step(3 * 64);  // the timer at exactly 0: the next frame tries again
      ASSERT_EQ(Out(), 0);
    }
    ++tries;
  }
  EXPECT_EQ(Out(), 1);
  EXPECT_EQ(spawner->sideNum, 1);
}

TEST_F(VehicleTrapsManagerTest, NoCarIsPutOutWhileAnotherStandsAtTheLaneEntry) {
  UseLanes({{"BehindToward", {0, 0, -20}, 0}});  // only side 1 finds a lane
  spawner->_GameplaySetup();
  spawner->spawnDelay = 0;
  spawner->entryClearance = 4;
  ASSERT_TRUE(tw.RunUntil([&] { return Out() == 1; }, 300));
  tw.Step();
  VehicleTrap* first = spawner->spawnedVehicles.front().get();
  first->move = false;  // held at the entry, as by a red light
  tw.Step(300);
  EXPECT_EQ(Out(), 1);
  first->meshContainer->SetPosition({0, 0, -16});
  EXPECT_TRUE(tw.RunUntil([&] { return Out() == 2; }, 300)) << "the entry is clear again";
}

TEST_F(VehicleTrapsManagerTest, APooledCarIsAddedOnceAndHandedOutOnce) {
  UseLanesAllRound();
  spawner->_GameplaySetup();
  tw.Step();
  ASSERT_EQ(Out(), 1);
  VehicleTrap* car = spawner->spawnedVehicles.front().get();
  spawner->_AddVehicleToUnused(car);
  spawner->_AddVehicleToUnused(car);
  EXPECT_EQ(spawner->unusedVehicles.size(), 1u);
  EXPECT_EQ(spawner->_GetUnusedVehicle(), car);
  EXPECT_EQ(spawner->_GetUnusedVehicle(), nullptr);
}

TEST_F(VehicleTrapsManagerTest, WithNoTemplateAndAnEmptyPoolNoCarComesAndOneWarningIsLoggedPerSetUp) {
  UseLanesAllRound();
  spawner->vehicleTrapPrefabs.clear();
  spawner->spawnDelay = 0;
  spawner->_GameplaySetup();
  tw.Step(20);
  EXPECT_EQ(Made(), 0);
  auto warnings = [&] {
    int n = 0;
    for (const engine::LogLine& line : tw.log().Snapshot()) n += line.message.find("no traffic car template") != std::string::npos;
    return n;
  };
  EXPECT_EQ(warnings(), 1);
  spawner->_GameplaySetup();
  tw.Step(20);
  EXPECT_EQ(warnings(), 2);
}

TEST_F(VehicleTrapsManagerTest, ACarSeenAndThenLostGoesBackToThePoolAndOneNeverSeenStaysOut) {
  UseLanesAllRound();
  spawner->_GameplaySetup();
  tw.Step();
  ASSERT_EQ(Out(), 1);
  VehicleTrap* car = spawner->spawnedVehicles.front().get();
  tw.Step();
  ASSERT_FALSE(car->defaultSet) << "placed";
  auto* checker = car->gameObject()->AddComponent<VehicleTrapVisibleChecker>();
  checker->vehicleTrap = car;
  checker->OnBecameInvisible();
  EXPECT_EQ(Out(), 1) << "never seen";
  checker->OnBecameVisible();
  EXPECT_TRUE(car->showed);
  checker->OnBecameInvisible();
  EXPECT_FALSE(car->showed);
  EXPECT_EQ(Out(), 0);
  ASSERT_EQ(spawner->unusedVehicles.size(), 1u);
  EXPECT_FALSE(car->gameObject()->activeSelf());
  EXPECT_EQ(car->transform()->parent(), spawner->transform());
}

// A reused car comes out with its body on its root at the lane entry, not where its last life
// ended (where it would touch whatever stands there until it has placed itself).
TEST_F(VehicleTrapsManagerTest, AReusedCarComesOutWithItsBodyAtTheLaneEntry) {
  UseLanesAllRound();
  spawner->_GameplaySetup();
  tw.Step(2);
  ASSERT_EQ(Out(), 1);
  VehicleTrap* car = spawner->spawnedVehicles.front().get();
  car->meshContainer->SetPosition({3, 0, 7});
  car->meshContainer->SetRotation(Quaternion::Euler(0, 45, 0));
  car->_Deactive();
  spawner->curSpawnDelay = 0;
  tw.Step();
  ASSERT_EQ(Out(), 1);
  ASSERT_EQ(spawner->spawnedVehicles.front().get(), car);
  ASSERT_TRUE(car->defaultSet) << "not placed yet";
  const Transform* lane = spawner->selectedWay->transform();
  EXPECT_LT(Vector3::Distance(car->meshContainer->position(), lane->position()), 1e-4f);
  EXPECT_GT(Vector3::Dot(car->meshContainer->forward(), lane->forward()), 0.9999f);
}

// A reused car is enabled with its body where its last life ended; seen there before it has
// placed itself, it is not sent back when placement takes it out of view.
TEST_F(VehicleTrapsManagerTest, ACarSeenBeforeItHasPlacedItselfIsNotPooledWhenPlacementHidesIt) {
  UseLanesAllRound();
  spawner->_GameplaySetup();
  tw.Step();
  ASSERT_EQ(Out(), 1);
  VehicleTrap* car = spawner->spawnedVehicles.front().get();
  auto* checker = car->gameObject()->AddComponent<VehicleTrapVisibleChecker>();
  checker->vehicleTrap = car;
  spawner->_AddVehicleToUnused(car);
  car->gameObject()->SetActive(true);
  ASSERT_TRUE(car->defaultSet);
  checker->OnBecameVisible();
  EXPECT_FALSE(car->showed);
  checker->OnBecameInvisible();
  EXPECT_TRUE(car->gameObject()->activeSelf()) << "pooled for being hidden by its own placement";
}

// What a car on the road shows of itself.
struct CarState {
  Vector3 body;
  Quaternion turn;
  Vector3 holder;
  const WayDetector* lane = nullptr;
  bool move = false, placed = false, shown = false;
  std::vector<Vector3> path;
  int collidersOn = 0;
};

CarState StateOf(const VehicleTrap* car) {
  CarState s{car->meshContainer->position(), car->meshContainer->rotation(), car->leftRightContainer->localPosition(),
             car->curWayDetector.get(), car->move, !car->defaultSet, car->meshContainer->gameObject()->activeInHierarchy(),
             car->movePathInfo.movePath};
  for (const Collider* c : car->GetComponentsInChildren<Collider>()) s.collidersOn += c->enabled() && c->gameObject()->activeInHierarchy();
  return s;
}

// A car parked at set-up comes out as a new copy of its template does: the same draws, the same
// lane, and step for step the same pose, path and colliders.
TEST_F(VehicleTrapsManagerTest, AParkedCarComesOutAsANewCopyWould) {
  UseLanesAllRound();
  constexpr int kFrames = 40;
  auto drive = [&](int poolSize) {
    Random::InitState(11);
    spawner->poolSize = poolSize;
    spawner->_GameplaySetup();
    tw.Step(1 + kFrames);
    EXPECT_EQ(Out(), 1);
    return spawner->spawnedVehicles.empty() ? nullptr : spawner->spawnedVehicles.front().get();
  };
  VehicleTrap* fresh = drive(0);
  ASSERT_TRUE(fresh);
  const CarState made = StateOf(fresh);
  Object::DestroyImmediate(fresh->gameObject());
  spawner->spawnedVehicles.clear();

  spawner->poolSize = 1;
  spawner->_FillPool();
  spawner->_FillPool();  // topped up, never beyond
  ASSERT_EQ(spawner->parkedVehicles.size(), 1u);
  VehicleTrap* parked = spawner->parkedVehicles.front().car.get();
  EXPECT_FALSE(parked->gameObject()->activeSelf());
  EXPECT_EQ(Made(), 0) << "a parked car is neither out nor pooled";
  EXPECT_EQ(drive(1), parked);
  EXPECT_TRUE(spawner->parkedVehicles.empty());
  const CarState used = StateOf(parked);

  EXPECT_TRUE(used.placed && used.move && used.shown);
  EXPECT_GT(used.collidersOn, 0);
  EXPECT_EQ(used.collidersOn, made.collidersOn);
  EXPECT_EQ(used.lane, made.lane);
  EXPECT_LT(Vector3::Distance(used.body, made.body), 1e-5f);
  EXPECT_GT(Quaternion::Dot(used.turn, made.turn), 0.99999f);
  EXPECT_LT(Vector3::Distance(used.holder, made.holder), 1e-5f);
  ASSERT_EQ(used.path.size(), made.path.size());
  for (size_t i = 0; i < used.path.size(); ++i) EXPECT_LT(Vector3::Distance(used.path[i], made.path[i]), 1e-5f) << i;
}

}  // namespace
}  // namespace game
