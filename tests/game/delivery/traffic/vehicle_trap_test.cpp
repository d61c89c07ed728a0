/*
 * Runs a traffic car on a small road network and checks its whole round: placement on a lane,
 * driving and choosing branches, swerving, waiting for cars and red lights, turning back at a road
 * end and returning to the pool. A car is first put on a lane and gets its body position and path
 * in a following frame, once the map is there. Its sensors then fill lists of hazard markers,
 * which the driving reads and a sweep after the frame prunes. Some tests step real frames; others
 * fill the lists or call one method directly to isolate a rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "game/delivery/road/horizontal_facing.h"
#include "game/delivery/traffic/vehicle_trap_endway_detector.h"
#include "game/delivery/traffic/vehicle_trap_obstacle_detector.h"
#include "game/delivery/traffic/vehicle_trap_trafic_light_detect.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/foundation/authoring.h"
#include "tests/fixtures/delivery/traffic_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

// The delivery scene's managers and the road network (the map set up, no player), frames and
// physics steps of 1/64 s, and the traffic car template.
class VehicleTrapTest : public ::testing::Test {
 protected:
  VehicleTrapTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override {
    // Physics steps as long as frames let the tests count both with one number, as the swerve test
    // does with its offsets after 8, 16 and 17 steps.
    Time::SetFixedDeltaTime(kStep);
    scene = BuildDeliveryScene();
    roads = BuildRoadNetwork();
    // Placement waits while the map manager has no spawned map, so without this line a car would
    // stay unplaced however many frames pass.
    scene.mapManager->spawnedMap = roads.map;
    RegisterTrafficCarTemplate();
  }
  // A car put on `lane` and placed (one frame).
  VehicleTrap* Place(WayDetector* lane) {
    // Putting the car on the lane leaves defaultSet raised; the frame stepped next does the
    // placement and lowers it.
    VehicleTrap* car = PutTrafficCar(lane);
    tw.Step();
    return car;
  }
  // Driving moves the mesh container, so the tests read the car's place there and not from its
  // root.
  static Vector3 BodyAt(const VehicleTrap* car) { return car->meshContainer->position(); }
  // Sideways place within the lane: positive is right, negative is left, and the car rests at
  // rightOffset.
  static float Offset(const VehicleTrap* car) { return car->leftRightContainer->localPosition().x; }
  // A hazard marker far from everything, so that no trigger meets it; "vehicleTrap" tags a car's.
  static TrapHit* Marker(const std::string& tag = "Untagged", Vector3 at = {50, 0, 50}) {
    GameObject* go = GameObject::Create("Obstacle");
    go->SetTag(tag);
    go->transform()->SetPosition(at);
    return go->AddComponent<TrapHit>();
  }

  engine::testing::TestWorld tw;
  DeliveryScene scene;
  RoadNetwork roads;
};

TEST_F(VehicleTrapTest, PlacementPutsTheBodyOnItsLaneAtItsRightOffsetWithThePathAhead) {
  VehicleTrap* car = PutTrafficCar(roads.straightNorth);
  car->transform()->SetPosition({7, 0, 7});  // the root is the spawner's business
  // Both positions are deliberately wrong, so the body can end up at the lane's origin only if
  // placement itself moves it there.
  car->meshContainer->SetPosition({9, 9, 9});
  EXPECT_TRUE(car->defaultSet);
  tw.Step();
  EXPECT_FALSE(car->defaultSet);
  EXPECT_EQ(car->curWayDetector.get(), roads.straightNorth);
  EXPECT_EQ(car->passedWayDetector.get(), roads.straightNorth);
  EXPECT_TRUE(car->move);
  EXPECT_LT(Vector3::Distance(BodyAt(car), Vector3::zero()), 1e-4f);
  EXPECT_FLOAT_EQ(Offset(car), car->rightOffset);
  ASSERT_EQ(car->movePathInfo.movePath.size(), 4u);  // the baked 5 but the one it stands on
  EXPECT_NEAR(car->movePathInfo.movePath.back().z, 10, 1e-4f);
}

TEST_F(VehicleTrapTest, PlacementWaitsForTheMapAndALaneThatIsNotThereSendsTheCarBackToThePool) {
  scene.mapManager->spawnedMap = nullptr;
  VehicleTrap* waiting = PutTrafficCar(roads.straightNorth);
  // Several frames pass to show that a missing map is waited for, unlike a missing lane, which
  // gives the car up in its first frame.
  tw.Step(3);
  EXPECT_TRUE(waiting->defaultSet);
  scene.mapManager->spawnedMap = roads.map;
  tw.Step();
  EXPECT_FALSE(waiting->defaultSet);

  VehicleTrap* lost = PutTrafficCar(roads.straightNorth);
  // The id is looked up during placement, so overwriting it before the first frame is enough to
  // make the lane impossible to find.
  lost->curWayID = "no_such_lane";
  tw.Step();
  EXPECT_FALSE(lost->gameObject()->activeSelf());
  ASSERT_EQ(scene.traffic->unusedVehicles.size(), 1u);
  EXPECT_EQ(scene.traffic->unusedVehicles.front().get(), lost);
  EXPECT_TRUE(tw.log().Contains("no_such_lane", engine::LogLevel::Warning));
}

TEST_F(VehicleTrapTest, AReusedCarForgetsTheLanesOfItsEarlierLife) {
  VehicleTrap* car = Place(roads.straightNorth);
  car->nextWayDetector = roads.threeWayEast;
  car->rotBackWay = roads.threeWayWest;
  // Nothing here raises defaultSet by hand, so going through the pool and being activated again
  // must by itself lead to a new placement, and that must clear both lanes set above.
  scene.traffic->_AddVehicleToUnused(car);
  car->curWayID = roads.junctionNorth->wayID;
  car->gameObject()->SetActive(true);
  tw.Step();
  EXPECT_EQ(car->curWayDetector.get(), roads.junctionNorth);
  EXPECT_EQ(car->nextWayDetector.get(), nullptr);
  EXPECT_EQ(car->rotBackWay.get(), nullptr);
}

TEST_F(VehicleTrapTest, DrivesItsLaneAndOnToTheNextPiece) {
  VehicleTrap* car = Place(roads.straightNorth);
  tw.Step(32);
  // 32 frames at 6.5 units/s make 3.25 units. The tolerance is a little over one frame's travel,
  // 6.5 / 64 = 0.102.
  EXPECT_NEAR(BodyAt(car).z, 32 * 6.5f * kStep, 0.11f);
  ASSERT_TRUE(tw.RunUntil([&] { return car->curWayDetector.get() == roads.junctionSouth; }, 200));
  EXPECT_EQ(car->passedWayDetector.get(), roads.straightNorth);
  EXPECT_FALSE(car->movePathInfo.movePath.empty());
}

// Where the path picked at a junction lane ends, seen from the lane entry.
enum class Branch { Straight, Left, Right };
// Needs a path that is not empty, and a body still standing at the lane entry and facing along it.
// An end point more than 1 unit to either side counts as a turn, for example x = -4 as left.
Branch BranchOf(const VehicleTrap& car) {
  const Vector3 end = car.meshContainer->InverseTransformPoint(car.movePathInfo.movePath.back());
  return end.x < -1 ? Branch::Left : end.x > 1 ? Branch::Right : Branch::Straight;
}

TEST_F(VehicleTrapTest, PicksAmongAJunctionLanesBranchesUniformly) {
  struct Case {
    const char* lane;
    WayDetector* entry;
    float straight, left, right;  // expected shares
  } cases[] = {
      {"crossroads-like lane, straight and two turns", roads.junctionSouth, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f},
      {"three-way stem with two turns: never straight", roads.threeWaySouth, 0, 0.5f, 0.5f},
      {"one turn (right) and straight", roads.junctionNorth, 0.5f, 0, 0.5f},
      {"three-way arm with one turn (right) and straight", roads.threeWayWest, 0.5f, 0, 0.5f},
  };
  // With 1200 draws the standard deviation of a share of 1/2 is about 0.014, so the tolerance of
  // 0.05 is over three of them and a fair pick rarely fails.
  constexpr int kDraws = 1200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane);
    VehicleTrap* car = Place(c.entry);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < kDraws; ++i) {
      // Calling the pick directly, with no frame between draws, keeps the car at the entry, where
      // BranchOf can tell the branches apart.
      car->_GetPath();
      ASSERT_FALSE(car->movePathInfo.movePath.empty());
      // The order of Branch is also the order of the counts: 0 straight, 1 left, 2 right.
      ++counts[static_cast<int>(BranchOf(*car))];
    }
    EXPECT_NEAR(counts[0] / float(kDraws), c.straight, 0.05f);
    EXPECT_NEAR(counts[1] / float(kDraws), c.left, 0.05f);
    EXPECT_NEAR(counts[2] / float(kDraws), c.right, 0.05f);
    // The next case may place its car close by, so this one has to be gone at once and not at the
    // end of a frame.
    Object::DestroyImmediate(car->gameObject());
  }
}

TEST_F(VehicleTrapTest, AJunctionLaneWithNoBranchAheadLeavesThePathEmpty) {
  VehicleTrap* car = Place(roads.junctionSouth);
  car->meshContainer->SetRotation(Quaternion::Euler(0, 180, 0));  // every list behind it
  car->_GetPath();
  EXPECT_TRUE(car->movePathInfo.movePath.empty());
  // With no path the car has nothing to drive along, so it must still stand at the lane entry
  // after ten frames.
  tw.Step(10);
  EXPECT_LT(Vector3::Distance(BodyAt(car), roads.junctionSouth->transform()->position()), 1e-4f);
}

TEST_F(VehicleTrapTest, TheTurnWorkListHoldsTheCurrentLanesTurnsThatAreNoOption) {
  WayDetector* lane = roads.junctionSouth;
  ASSERT_EQ(lane->turnLocalInfos.size(), 2u);
  VehicleTrap* car = Place(lane);
  EXPECT_TRUE(car->turnPathInfos.empty()) << "both turns are options";
  EXPECT_FALSE(car->leftInfo.movePath.empty());
  EXPECT_FALSE(car->rightInfo.movePath.empty());
  // A copy of the first turn will do as the third, since it is the number of turns that stops them
  // from being options.
  lane->turnLocalInfos.push_back(lane->turnLocalInfos.front());
  car->_GetPath();
  ASSERT_EQ(car->turnPathInfos.size(), 3u) << "three turns: none is an option";
  for (const MovePathInfo& turn : car->turnPathInfos) EXPECT_FALSE(turn.movePath.empty());
  EXPECT_TRUE(car->leftInfo.movePath.empty());
  EXPECT_TRUE(car->rightInfo.movePath.empty());
  // With the turns ruled out, the way straight on is the one branch left to pick.
  EXPECT_EQ(BranchOf(*car), Branch::Straight);
  lane->turnLocalInfos.resize(1);
  car->_GetPath();
  EXPECT_TRUE(car->turnPathInfos.empty());
  // Comparing the two flags for inequality asks that exactly one side has a path, without fixing
  // whether the remaining turn goes left or right.
  EXPECT_NE(car->leftInfo.movePath.empty(), car->rightInfo.movePath.empty()) << "the one turn is one option";
}

TEST_F(VehicleTrapTest, SwervesLeftAroundAnObstacleOnItsRightButNeverAroundCars) {
  struct Case {
    const char* what;
    bool rightObstacle, leftObstacle, leftCar, rightCar;
    // At 4 units/s a step moves the holder 0.0625: from 0.5 it reaches 0 after 8 steps and -0.5
    // after 16, and the 17th takes it one step back, to -0.4375.
    float after8, after16, after17;  // offsets after so many physics steps
  } cases[] = {
      {"obstacle on the right, left free: left at 4 units/s, then trembling at the edge", true, false, false, false, 0, -0.5f, -0.4375f},
      {"obstacle on the right and on the left", true, true, false, false, 0.5f, 0.5f, 0.5f},
      {"obstacle on the right, a car on the left", true, false, true, false, 0.5f, 0.5f, 0.5f},
      {"only a car on the right", false, false, false, true, 0.5f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VehicleTrap* car = Place(roads.straightNorth);
    // Standing still keeps the case to the sideways motion. The markers go straight into the lists
    // because they lie too far away for a trigger to add or remove them.
    car->speed = 0;
    if (c.rightObstacle) car->rightObstacleDetect->trapHitList.emplace_back(Marker());
    if (c.rightCar) car->rightObstacleDetect->vehicleTrapList.emplace_back(Marker("vehicleTrap"));
    if (c.leftObstacle) car->leftObstacleDetect->trapHitList.emplace_back(Marker());
    if (c.leftCar) car->leftObstacleDetect->vehicleTrapList.emplace_back(Marker("vehicleTrap"));
    tw.Step(8);
    EXPECT_NEAR(Offset(car), c.after8, 1e-5f);
    tw.Step(8);
    EXPECT_NEAR(Offset(car), c.after16, 1e-5f);
    tw.Step();
    EXPECT_NEAR(Offset(car), c.after17, 1e-5f);
    // Once the obstacle has gone it returns to its right offset.
    car->rightObstacleDetect->trapHitList.clear();
    // From -0.4375 back to 0.5 is 0.9375, or 15 steps of 0.0625. The five spare steps show that it
    // stops at the offset and does not overshoot.
    tw.Step(20);
    EXPECT_FLOAT_EQ(Offset(car), car->rightOffset);
    Object::DestroyImmediate(car->gameObject());
  }
}

// The check applies while the holder is at its right offset; at 0.4 the car counts as swerving and
// may pass. A marker one unit ahead does not block, one two units ahead does.
TEST_F(VehicleTrapTest, WaitsForACarFartherAheadInItsRightSensorUnlessSwerving) {
  struct Case {
    const char* what;
    float ahead;   // of the other car's marker, in the holder's frame
    float offset;  // of this car's holder
    bool inactive;
    bool mayDrive;
  } cases[] = {
      {"two units ahead", 2, 0.5f, false, false},
      {"one unit ahead: level with it", 1, 0.5f, false, true},
      {"beside it", 0, 0.5f, false, true},
      {"behind it", -1.5f, 0.5f, false, true},
      {"two units ahead while swerving", 2, 0.4f, false, true},
      {"two units ahead but pooled", 2, 0.5f, true, true},
  };
  VehicleTrap* car = Place(roads.straightNorth);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    car->leftRightContainer->SetLocalPosition({c.offset, 0, 0});
    // The point is converted after the holder has moved, so the distance ahead is the same at both
    // offsets.
    TrapHit* other = Marker("vehicleTrap", car->leftRightContainer->TransformPoint({0, 0, c.ahead}));
    if (c.inactive) other->gameObject()->SetActive(false);
    // No frame runs between filling the list and asking, so no sweep can remove the pooled car's
    // marker: the check itself has to pass over inactive ones.
    car->rightObstacleDetect->vehicleTrapList = {other};
    EXPECT_EQ(car->_SecondCanMoveCheck(), c.mayDrive);
  }
}

TEST_F(VehicleTrapTest, StopsBehindACarAheadAndDrivesOnOnceThatCarIsPooled) {
  VehicleTrap* ahead = Place(roads.straightNorth);
  // The first car's body is moved on before the second is placed, as both start from the same lane
  // entry.
  ahead->meshContainer->SetPosition({0, 0, 6});
  ahead->move = false;  // held there, as at a red light
  VehicleTrap* car = Place(roads.straightNorth);
  tw.Step(60);
  const float stoppedAt = BodyAt(car).z;
  // The far end of the sensor reaches the other car's tail at this body position. The margin of
  // 0.15 leaves room for one frame's travel of about 0.1.
  EXPECT_GT(stoppedAt, 6 - kCarLength / 2 - kRightSensorTo - 0.15f);  // stopped as the sensor met it
  EXPECT_LT(stoppedAt, 6 - kCarLength / 2 - kRightSensorTo + 0.15f);
  ASSERT_EQ(car->rightObstacleDetect->vehicleTrapList.size(), 1u);
  tw.Step(20);
  EXPECT_FLOAT_EQ(BodyAt(car).z, stoppedAt);

  // Pooled, its collider sends no exit: the entry is dropped after the frame all the same.
  scene.traffic->_AddVehicleToUnused(ahead);
  tw.Step();
  EXPECT_TRUE(car->rightObstacleDetect->vehicleTrapList.empty());
  tw.Step(20);
  // 20 frames at full speed make about 2 units, so 1.5 leaves a few frames for setting off.
  EXPECT_GT(BodyAt(car).z, stoppedAt + 1.5f);
}

// The spawner drops its cars' gone markers after each frame; with no spawner a sensor does it
// itself.
TEST_F(VehicleTrapTest, GoneMarkersAreDroppedAfterTheFrameWithOrWithoutASpawner) {
  // The order matters: the spawner is destroyed in the second round and not rebuilt, so the round
  // that needs it has to come first.
  for (bool spawner : {true, false}) {
    if (!spawner) Object::DestroyImmediate(scene.traffic->gameObject());
    VehicleTrap* car = Place(roads.straightNorth);
    TrapHit* kept = Marker();
    TrapHit* gone = Marker();
    car->rightObstacleDetect->trapHitList = {kept, gone};
    // The marker is far from the sensor and gets no trigger exit, so the clean-up after the frame
    // is what has to take it out.
    gone->gameObject()->SetActive(false);
    tw.Step();
    ASSERT_EQ(car->rightObstacleDetect->trapHitList.size(), 1u) << (spawner ? "spawner" : "none");
    EXPECT_EQ(car->rightObstacleDetect->trapHitList.front().get(), kept);
    Object::DestroyImmediate(car->gameObject());
  }
}

// The spawner sweeps only after the tree moved on or a sensor took a marker in: each way a
// marker can come to be gone is still dropped after its frame.
TEST_F(VehicleTrapTest, TheSpawnersSweepDropsAMarkerHoweverItWentGone) {
  struct Case {
    const char* what;
    // A plain function pointer takes lambdas without captures, which is why the car, the marker
    // and the world are all passed in.
    void (*makeGone)(VehicleTrap* car, TrapHit* marker, engine::testing::TestWorld& tw);
  };
  const Case cases[] = {
      {"deactivated", [](VehicleTrap*, TrapHit* m, engine::testing::TestWorld&) { m->gameObject()->SetActive(false); }},
      {"its parent deactivated", [](VehicleTrap*, TrapHit* m, engine::testing::TestWorld&) { m->transform()->parent()->gameObject()->SetActive(false); }},
      {"destroyed", [](VehicleTrap*, TrapHit* m, engine::testing::TestWorld&) { Object::DestroyImmediate(m->gameObject()); }},
      {"destroyed at the end of the frame", [](VehicleTrap*, TrapHit* m, engine::testing::TestWorld&) { Object::Destroy(m->gameObject()); }},
      {"taken in already gone, frames after it went", [](VehicleTrap* car, TrapHit* m, engine::testing::TestWorld& tw) {
         // Taken out first, the marker is not in the list when it goes. Three frames later the
         // tree change has been dealt with, so only the sensor taking it in again can prompt the
         // sweep.
         RemoveMarker(car->rightObstacleDetect->trapHitList, m);
         m->transform()->parent()->gameObject()->SetActive(false);
         tw.Step(3);
         car->rightObstacleDetect->OnTriggerStay(m->GetComponent<Collider>());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VehicleTrap* car = Place(roads.straightNorth);
    TrapHit* kept = Marker();
    TrapHit* gone = Marker();
    gone->transform()->SetParent(GameObject::Create("Holder")->transform());
    // The last case hands this collider to the sensor by hand; the others do not use it.
    gone->gameObject()->AddComponent<BoxCollider>();
    car->rightObstacleDetect->trapHitList = {kept, gone};
    // These frames use up the sweep prompted by the set-up, so whatever is dropped later is due to
    // makeGone alone.
    tw.Step(2);  // swept with both alive
    ASSERT_EQ(car->rightObstacleDetect->trapHitList.size(), 2u);
    c.makeGone(car, gone, tw);
    // Two frames, because an object destroyed at the end of a frame goes after that frame's sweep
    // and is dropped by the next one.
    tw.Step(2);
    ASSERT_EQ(car->rightObstacleDetect->trapHitList.size(), 1u);
    EXPECT_EQ(car->rightObstacleDetect->trapHitList.front().get(), kept);
    Object::DestroyImmediate(car->gameObject());
  }
}

TEST_F(VehicleTrapTest, TheStopLineSensorStopsACarBeforeARedLineOnly) {
  StopLine stop = AddStopLine({0, 0, 6}, 0, true);
  VehicleTrap* car = Place(roads.straightNorth);
  // The sensor's handler is called directly below, so a case depends on the values set for it and
  // not on the physics.
  auto* sensor = car->leftRightContainer->Find("LightSensor")->gameObject()->GetComponent<VehicleTrapTraficLightDetect>();
  Collider* line = stop.line->GetComponent<Collider>();
  // It has a marker and a collider but no stop line, so the handler must leave the car's move flag
  // as it was.
  Collider* notALine = Marker()->gameObject()->AddComponent<BoxCollider>();
  struct Case {
    const char* what;
    bool red;
    float bodyZ;
    bool onEndWay, rotBack;
    Collider* collider;
    // Where the handler has to write the flag, it starts at the opposite value. At a road end or
    // while turning back it starts true, to show that a red light does not clear it.
    bool moveBefore, moveAfter;
  } cases[] = {
      {"red, before the line", true, 5, false, false, line, true, false},
      {"green, before the line", false, 5, false, false, line, false, true},
      {"red, abreast of the line", true, 6, false, false, line, false, true},
      {"red, past the line", true, 6.5f, false, false, line, false, true},
      {"red, before, at a road end", true, 5, true, false, line, true, true},
      {"red, before, turning back", true, 5, false, true, line, true, true},
      {"not a stop line", true, 5, false, false, notALine, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stop.light->isRed = c.red;
    car->meshContainer->SetPosition({0, 0, c.bodyZ});
    car->onEndWay = c.onEndWay;
    car->rotBack = c.rotBack;
    car->move = c.moveBefore;
    sensor->OnTriggerStay(c.collider);
    EXPECT_EQ(car->move, c.moveAfter);
  }
}

TEST_F(VehicleTrapTest, WaitsAtARedLightAndDrivesOnAtGreen) {
  StopLine stop = AddStopLine({0, 0, 6}, 0, true);
  VehicleTrap* car = Place(roads.straightNorth);
  // Unhindered, 90 frames would carry the car about 9 units, well past the line at 6, so a missed
  // stop would show.
  tw.Step(90);
  EXPECT_FALSE(car->move);
  const float stoppedAt = BodyAt(car).z;
  EXPECT_LT(stoppedAt + kCarLength / 2, 6);
  EXPECT_GT(stoppedAt, 3);
  stop.light->isRed = false;
  tw.Step(2);
  EXPECT_TRUE(car->move);
  // 30 frames add about 3 units to a stop beyond 3, just enough to bring the body past the line at
  // 6.
  tw.Step(30);
  EXPECT_GT(BodyAt(car).z, 6);
  stop.light->isRed = true;  // now behind it
  tw.Step(10);
  EXPECT_TRUE(car->move);
}

TEST_F(VehicleTrapTest, TurnsBackWhereTwoBarriersEndTheRoad) {
  AddRoadEnd(roads);
  VehicleTrap* car = Place(roads.straightSouth);
  float lastHeading = car->meshContainer->eulerAngles().y;
  bool stopped = false, turned = false;
  for (int i = 0; i < 600 && !turned; ++i) {
    tw.Step();
    // Runs once, in the first frame that reports the road end, so the checks see the state the car
    // stops in before it has turned far.
    if (car->onEndWay && !stopped) {
      stopped = true;
      EXPECT_FALSE(car->move);
      EXPECT_TRUE(car->rotBack);
      EXPECT_EQ(car->curWayDetector->gameObject()->name(), "RoadEndOut");
      EXPECT_EQ(car->rotBackWay.get(), roads.straightNorth);
      EXPECT_GT(BodyAt(car).z, kBarrierZ + 0.25f + kCarLength / 2);
    }
    const float heading = car->meshContainer->eulerAngles().y;
    float turn = std::fabs(heading - lastHeading);
    // Headings wrap at 360: going from 359 to 1 gives a difference of 358, and the shorter way
    // round is 2.
    turn = std::min(turn, 360 - turn);
    EXPECT_LE(turn, 2 * 180 * kStep + 0.01f);  // the turn back's last step and the path's first
    lastHeading = heading;
    if (stopped && !car->rotBack) {
      turned = true;
      EXPECT_TRUE(car->move);
      EXPECT_FALSE(car->onEndWay);
      EXPECT_FLOAT_EQ(car->curEndWayDelayTime, kStep);  // restarted, then this frame's count
      const Vector3 r = roads.straightNorth->transform()->position();
      // Read as cosines, 0.75 is about 41 degrees and 0.95 about 18, so the turn must end as soon
      // as the way back is roughly ahead.
      EXPECT_GE(HorizontalFacingValue(*car->meshContainer, r), 0.75f);
      EXPECT_LT(HorizontalFacingValue(*car->meshContainer, r), 0.75f + 0.2f);  // no more than it needs
    }
  }
  // The checks inside the loop are skipped if their moment never comes, so both moments are
  // required here.
  ASSERT_TRUE(stopped);
  ASSERT_TRUE(turned);
  // It sets off up to 41 degrees off its way back and straightens as it drives there, rather than
  // crabbing with its nose across the centre line.
  tw.Step(15);
  // The car must be straight while it is still short of the lane; being lined up by reaching it
  // would not count.
  EXPECT_NE(car->curWayDetector.get(), roads.straightNorth);
  EXPECT_GT(HorizontalFacingValue(*car->meshContainer, roads.straightNorth->transform()->position()), 0.9999f);
  ASSERT_TRUE(tw.RunUntil([&] { return car->curWayDetector.get() == roads.straightNorth; }, 300));
  tw.Step(30);
  EXPECT_GT(BodyAt(car).z, 1);
  EXPECT_NEAR(car->meshContainer->eulerAngles().y, 0, 1);
}

TEST_F(VehicleTrapTest, OneBarrierDoesNotEndTheRoad) {
  AddRoadEnd(roads, 1);
  VehicleTrap* car = Place(roads.straightSouth);
  // 400 frames are enough for about 40 units, so the car has long reached the end of its path and
  // would have reacted to the barrier by now.
  tw.Step(400);
  EXPECT_FALSE(car->onEndWay);
  EXPECT_TRUE(car->move);
  EXPECT_EQ(car->curWayDetector->gameObject()->name(), "RoadEndIn");
  EXPECT_NEAR(BodyAt(car).z, -6, 0.1f);  // at the end of its path, with no lane ahead
}

TEST_F(VehicleTrapTest, ARoadEndWithinASecondOfPlacementIsIgnoredUntilTheSecondHasPassed) {
  RoadEnd end = AddRoadEnd(roads);
  for (GameObject* barrier : end.barriers) {
    Vector3 at = barrier->transform()->position();
    barrier->transform()->SetPosition({at.x, at.y, -2.3f});  // in the sensor's reach at once
  }
  VehicleTrap* car = PutTrafficCar(end.in);
  // Without speed the car stays where the barriers are in reach, so the delay is the one thing
  // that can hold back the turn.
  car->speed = 0;
  tw.Step(10);
  EXPECT_EQ(car->vehicleTrapEndwayDetector->trafficBars.size(), 2u);
  // 60 frames since placement are 0.94 s, just short of the second. The 6 frames allowed below
  // carry it past 64, where the road end takes effect.
  tw.Step(50);
  EXPECT_FALSE(car->onEndWay);
  EXPECT_EQ(car->curWayDetector.get(), end.in);
  // Then it turns back, here at once: its way back (the road end's own other lane) lies ahead.
  ASSERT_TRUE(tw.RunUntil([&] { return car->curWayDetector.get() == end.out; }, 6));
  EXPECT_EQ(car->rotBackWay.get(), end.out);
}

TEST_F(VehicleTrapTest, ARoadEndWithNoWayBackSendsTheCarToThePool) {
  AddRoadEnd(roads);
  // The lane is taken off its piece's list before the car arrives, so the search for a way back
  // finds nothing there.
  std::erase_if(roads.straight->wayDetectors, [&](const Ref<WayDetector>& lane) { return lane.get() == roads.straightNorth; });
  VehicleTrap* car = Place(roads.straightSouth);
  ASSERT_TRUE(tw.RunUntil([&] { return !car->gameObject()->activeSelf(); }, 400));
  EXPECT_EQ(scene.traffic->unusedVehicles.size(), 1u);
  EXPECT_TRUE(car->onEndWay);
}

TEST_F(VehicleTrapTest, StandsStillUnderTheWinScreenButKeepsTurningTowardItsPath) {
  VehicleTrap* car = Place(roads.straightNorth);
  tw.Step(5);
  GameObject* driver = GameObject::Create("Driver");
  // The win screen holds the cars only together with a spawned driver, so both are set up here and
  // the driver alone is removed later.
  scene.vehicles->spawnedPlayer = driver->AddComponent<Player>();
  scene.endGame->gameObject()->SetActive(true);
  car->meshContainer->SetRotation(Quaternion::Euler(0, 40, 0));
  const Vector3 at = BodyAt(car);
  // Half a second is time enough to turn back the 40 degrees, while any driving would show in the
  // position.
  tw.Step(32);
  EXPECT_LT(Vector3::Distance(BodyAt(car), at), 1e-5f);
  EXPECT_NEAR(car->meshContainer->eulerAngles().y, 0, 0.5f);

  // Without a driver the win screen holds nothing.
  Object::DestroyImmediate(driver);
  tw.Step(5);
  // Five frames at full speed make about 0.51 units, so the car must set off almost at once.
  EXPECT_GT(BodyAt(car).z, at.z + 0.4f);
}

TEST_F(VehicleTrapTest, TheSensorsKeepApartTheCarsObstaclesAndBarriersAndIgnoreTheCarsOwnColliders) {
  VehicleTrap* car = Place(roads.straightNorth);
  car->speed = 0;
  VehicleTrapObstacleDetector* right = car->rightObstacleDetect.get();
  VehicleTrapEndwayDetector* end = car->vehicleTrapEndwayDetector.get();
  // Places a marked box in the holder's frame. The tag decides between obstacle and car, the name
  // whether it is a barrier.
  auto put = [&](const std::string& name, const std::string& tag, float ahead, float across = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform()->SetPosition(car->leftRightContainer->TransformPoint({across, 0.5f, ahead}));
    go->AddComponent<TrapHit>();
    authoring::Box(go, {0.3f, 0.3f, 0.3f}, {}, false);
    return go;
  };
  GameObject* obstacle = put("Cone", "Untagged", kRightSensorFrom + 0.3f);
  GameObject* other = put("OtherCar", "vehicleTrap", kRightSensorFrom + 1.0f);
  GameObject* barrier = put("Barrier_CT01_a", "Untagged", kCarLength / 2 + 0.5f, 0.55f);  // in the road-end sensor only
  // A collider without a marker, within the right sensor's reach: the sizes checked below show
  // that it is not taken in.
  GameObject* plain = GameObject::Create("NoMarker");
  plain->transform()->SetPosition(car->leftRightContainer->TransformPoint({0, 0.5f, kRightSensorFrom + 0.6f}));
  authoring::Box(plain, {0.3f, 0.3f, 0.3f}, {}, false);
  tw.Step(3);
  ASSERT_EQ(right->trapHitList.size(), 1u);
  EXPECT_EQ(right->trapHitList.front()->gameObject(), obstacle);
  ASSERT_EQ(right->vehicleTrapList.size(), 1u);
  EXPECT_EQ(right->vehicleTrapList.front()->gameObject(), other);
  ASSERT_EQ(end->trafficBars.size(), 1u);
  EXPECT_EQ(end->trafficBars.front()->gameObject(), barrier);
  // The car's own marker, inside its own sensors' reach, is in none of them.
  for (const auto* list : {&right->trapHitList, &right->vehicleTrapList, &end->trafficBars}) {
    for (const Ref<TrapHit>& entry : *list) EXPECT_FALSE(entry->transform()->IsChildOf(car->transform()));
  }

  // A marker that leaves is removed; a destroyed one is dropped after the frame.
  obstacle->transform()->SetPosition({50, 0, 50});
  tw.Step(2);
  EXPECT_TRUE(right->trapHitList.empty());
  Object::Destroy(other);  // at the end of the frame, after the clean-up
  tw.Step(2);
  EXPECT_TRUE(right->vehicleTrapList.empty());
  // And a sensor starts empty when enabled again.
  car->gameObject()->SetActive(false);
  car->gameObject()->SetActive(true);
  // The barrier still stands in reach, so this is checked before a physics step can take it in
  // again.
  EXPECT_TRUE(end->trafficBars.empty());
}

TEST(VehicleTrapBarrierNameTest, ContainsCt01InLowerCase) {
  // The text may stand anywhere in the name and in any case, but must be unbroken: a space inside
  // it, or an empty name, makes no barrier.
  struct Case {
    const char* name;
    bool barrier;
  } cases[] = {{"ct01", true}, {"ct01_Barrier_L", true}, {"Road_CT01", true}, {"xCt01y", true},
               {"ct0", false}, {"ct 01", false}, {"", false}, {"Barrier", false}};
  for (const Case& c : cases) EXPECT_EQ(VehicleTrapEndwayDetector::IsBarrierName(c.name), c.barrier) << c.name;
}

TEST_F(VehicleTrapTest, TheAuthoringPickPutsTheLaneBehindTheRootIntoCurWayDetector) {
  GameObject* go = GameObject::Create("Car");
  go->transform()->SetPosition({0.2f, 0, 3});
  auto* car = go->AddComponent<VehicleTrap>();
  // The pick does nothing until getWaydetector is set, and it clears the switch again, so one
  // setting gives one pick.
  car->_GetWayDetectorOnEditor();
  EXPECT_EQ(car->curWayDetector.get(), nullptr);  // the switch is off
  car->getWaydetector = true;
  car->_GetWayDetectorOnEditor();
  EXPECT_FALSE(car->getWaydetector);
  EXPECT_EQ(car->curWayDetector.get(), roads.straightNorth);
  // The pick fills in the lane reference alone and leaves the id empty, though placement finds its
  // lane by that id.
  EXPECT_TRUE(car->curWayID.empty());
}

}  // namespace
}  // namespace game
