#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/delivery/following/vehicle_next_road_part_detector.h"
#include "game/delivery/vehicle/vehicle_animations_controller.h"
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"
#include "tests/game/delivery/spawned_vehicle_test.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;
using Points = std::vector<Vector3>;

class RoadFollowingStepTest : public SpawnedVehicleTest {
 protected:
  void SetUp() override {
    SpawnedVehicleTest::SetUp();
    if (HasFatalFailure()) return;
    vehicle = follower->transform();
  }
  // The vehicle at `lane`'s entry, driving it after `checkpoint`, the path rebuilt.
  void DriveOn(WayDetector* lane, WayDetector* checkpoint) {
    vehicle->SetPositionAndRotation(lane->transform()->position(), lane->transform()->rotation());
    follower->curWayDetector = lane;
    follower->checkPointWayDetector = checkpoint;
    follower->nextWayDetector = nullptr;
    follower->_GetPath();
  }
  Player* driver() const { return scene.vehicles->spawnedPlayer.get(); }
  bool BodyThrown() const { return !follower->vehicleAnimControl->vehicleRigid->isKinematic(); }
  // A cause of a crash at a world position.
  Transform* Cause(Vector3 at) {
    GameObject* go = GameObject::Create("cause");
    go->transform()->SetPosition(at);
    return go->transform();
  }

  Transform* vehicle = nullptr;
};

TEST_F(RoadFollowingStepTest, DrivingAlongThePathThenOnToTheNextLane) {
  struct Case {
    const char* name;
    bool canMove;
    float throttle;     // the input's counter, with no finger down (falls by a step first)
    bool emptyPath;
    WayDetector* next;  // nextWayDetector before the step
    int steps;
    float z;            // the vehicle's z afterwards
    size_t points;      // left on the path
    WayDetector* cur;   // lanes afterwards
    WayDetector* checkpoint;
    int starts;         // m_Start raises
  } cases[] = {
      {"throttle 0: stands, the driving sound still runs", true, 0, false, nullptr, 5, 0, 4, roads.straightNorth, roads.straightNorth, 5},
      {"full throttle: 10 units a second", true, 2, false, nullptr, 15, 2.34375f, 4, roads.straightNorth, roads.straightNorth, 15},
      {"a point reached within 0.1 is passed", true, 2, false, nullptr, 16, 2.5f, 3, roads.straightNorth, roads.straightNorth, 16},
      {"the gate shut: nothing", false, 2, false, nullptr, 5, 0, 4, roads.straightNorth, roads.straightNorth, 0},
      {"path run out, no next lane: stands", true, 2, true, nullptr, 3, 0, 0, roads.straightNorth, roads.straightNorth, 0},
      {"path run out, next is the current lane: stands", true, 2, true, roads.straightNorth, 3, 0, 0, roads.straightNorth, roads.straightNorth, 0},
      {"path run out: on to the next lane, the current becomes the checkpoint", true, 0, true, roads.junctionSouth, 1, 0, 0,
       roads.junctionSouth, roads.straightNorth, 0},
  };
  int starts = 0;
  scene.sound->m_Start.Add([&] { ++starts; });
  for (const Case& c : cases) {
    DriveOn(roads.straightNorth, roads.straightNorth);
    if (c.emptyPath) follower->movePathInfo.movePath.clear();
    follower->nextWayDetector = c.next;
    scene.input->canMove = c.canMove;
    scene.input->curTimeSpeed = c.throttle + kStep;
    starts = 0;
    tw.Step(c.steps);
    EXPECT_FLOAT_EQ(vehicle->position().z, c.z) << c.name;
    EXPECT_EQ(follower->curWayDetector.get(), c.cur) << c.name;
    EXPECT_EQ(follower->checkPointWayDetector.get(), c.checkpoint) << c.name;
    EXPECT_EQ(starts, c.starts) << c.name;
    if (c.cur == roads.junctionSouth) {
      // The new lane's path, from the vehicle at the old lane's entry; next keeps its value.
      EXPECT_EQ(follower->movePathInfo.movePath.size(), 5u) << c.name;
      EXPECT_EQ(follower->nextWayDetector.get(), roads.junctionSouth) << c.name;
    } else {
      EXPECT_EQ(follower->movePathInfo.movePath.size(), c.points) << c.name;
    }
  }
}

TEST_F(RoadFollowingStepTest, TurningTowardTheSecondPointAtHalfATurnASecond) {
  struct Case {
    Points path;
    float startHeading;
    float heading;  // after one step
  } cases[] = {
      {{{0, 0, 1}, {5, 0, 0}}, 0, 2.8125f},             // toward +x, 180 / 64 degrees a step
      {{{0, 0, 1}, {-5, 3, 0}}, 0, -2.8125f},           // height does not count
      {{{0, 0, 1}, {0, 0, -5}}, 179, 180},              // within a step: lands on the target
      {{{0, 0, 1}, {0, 4, 0}}, 2, 0},                   // straight above: heading 0
      {{{5, 0, 0}}, 30, 30},                            // one point: no turn
  };
  scene.input->canMove = false;  // a stopped vehicle still turns
  for (const Case& c : cases) {
    vehicle->SetPositionAndRotation(Vector3::zero(), Quaternion::Euler(0, c.startHeading, 0));
    follower->movePathInfo.movePath = c.path;
    tw.Step();
    EXPECT_NEAR(Quaternion::Angle(vehicle->rotation(), Quaternion::Euler(0, c.heading, 0)), 0, 1e-2) << c.heading;
  }
}

TEST_F(RoadFollowingStepTest, CrashSideFromTheCauseInTheVehiclesFrame) {
  struct Case {
    const char* name;
    Vector3 cause;
    int crashDirBefore;
    float timerBefore;
    int crashDir;
    bool counted;
    float timer;  // the checkpoint timer right after
  } cases[] = {
      {"ahead", {0, 0, 3}, 0, 2.4f, 1, true, 0},  // a crash that begins restarts the timer
      {"ahead, far to the side", {9, 0, 0.01f}, 0, 0, 1, true, 0},
      {"on the right", {2, 0, 0}, 0, 0, 2, true, 0},
      {"on the left, behind", {-2, 0, -1}, 0, 0, 3, true, 0},
      {"exactly behind: no crash", {0, 0, -3}, 0, 1.5f, 0, false, 1.5f},
      {"exactly behind while crashed: counts on the old side", {0, 0, -3}, 2, 1.5f, 2, true, 1.5f},
      {"again while crashed: the timer runs on", {0, 0, 3}, 3, 1.5f, 1, true, 1.5f},
  };
  for (const Case& c : cases) {
    scene.vehicles->_GameplaySetup();  // seated again, body back
    scene.controller->crashCount = 0;
    scene.input->crashDir = c.crashDirBefore;
    follower->curTimeToBackCheckPoint = c.timerBefore;
    vehicle->SetPosition({0, 0, 2});
    const Vector3 driverAt = driver()->transform()->position();
    follower->_SetCrash(Cause(Vector3{0, 0, 2} + c.cause));
    EXPECT_EQ(scene.input->crashDir, c.crashDir) << c.name;
    EXPECT_EQ(scene.controller->crashCount, c.counted ? 1 : 0) << c.name;
    EXPECT_EQ(scene.input->canMove, !c.counted) << c.name;
    EXPECT_EQ(BodyThrown(), c.counted) << c.name;
    EXPECT_FLOAT_EQ(follower->curTimeToBackCheckPoint, c.timer) << c.name;
    const Transform* seat = driver()->transform()->parent();
    EXPECT_EQ(seat, c.counted ? scene.vehicles->transform() : follower->playerContainer.get()) << c.name;
    EXPECT_EQ(driver()->transform()->position(), driverAt) << c.name;  // the world pose is kept
    if (c.counted) {
      // Back in the seat for the next case, so that the pool takes the driver with the vehicle.
      driver()->transform()->SetParent(follower->playerContainer.get(), false);
    }
  }
}

TEST_F(RoadFollowingStepTest, ReturnToTheCheckpointTwoAndAHalfSecondsAfterACrash) {
  struct Case {
    const char* name;
    bool inputEnabled;
    bool covered;          // a screen holds the run
    bool holderDestroyed;  // ...and is gone before the return
    bool driverMissing;
    bool canMove;          // after the return
  } cases[] = {
      {"input enabled", true, false, false, false, true},
      {"input disabled: returned, stays stopped", false, false, false, false, false},
      {"under a covering screen: returned, stays stopped", true, true, false, false, false},
      {"the covering screen is gone", true, true, true, false, true},
      {"no driver", true, false, false, true, true},
  };
  for (const Case& c : cases) {
    scene.vehicles->_GameplaySetup();
    follower->curTimeToBackCheckPoint = 2.5f;  // left over, as after a continue: must not shorten the wait
    DriveOn(roads.junctionSouth, roads.straightNorth);
    vehicle->SetPosition({0, 0, 12});
    Player* seated = driver();
    if (c.driverMissing) scene.vehicles->spawnedPlayer = nullptr;  // crash and return go without one
    follower->_SetCrash(Cause({0, 0, 14}));
    GameObject* screen = GameObject::Create("screen");
    if (c.covered) scene.input->_HoldRun(screen, true);
    if (c.holderDestroyed) Object::DestroyImmediate(screen);
    scene.input->SetEnabled(c.inputEnabled);

    tw.Step(160);  // the timer reaches 2.5, not above it
    EXPECT_EQ(scene.input->crashDir, 1) << c.name;
    EXPECT_EQ(vehicle->position().z, 12) << c.name;
    tw.Step();
    EXPECT_EQ(scene.input->crashDir, 0) << c.name;
    EXPECT_EQ(follower->curTimeToBackCheckPoint, 0) << c.name;
    EXPECT_EQ(scene.input->canMove, c.canMove) << c.name;
    EXPECT_EQ(vehicle->position(), Vector3::zero()) << c.name;
    EXPECT_EQ(follower->curWayDetector.get(), roads.straightNorth) << c.name;
    EXPECT_FALSE(follower->nextWayDetector) << c.name;
    EXPECT_FALSE(follower->movePathInfo.movePath.empty()) << c.name;
    EXPECT_FALSE(BodyThrown()) << c.name;
    EXPECT_EQ(seated->transform()->parent(), follower->playerContainer.get()) << c.name;
    EXPECT_EQ(seated->transform()->localPosition(), Vector3::zero()) << c.name;
    for (const auto& bone : seated->GetComponent<VehiclePlayerAnimationsController>()->rigidbodies) {
      EXPECT_TRUE(bone->isKinematic()) << c.name;
    }
    // Clean up for the next case.
    if (!c.holderDestroyed) scene.input->_HoldRun(screen, false);
    scene.input->SetEnabled(true);
    scene.vehicles->spawnedPlayer = seated;
  }
}

TEST_F(RoadFollowingStepTest, BackOnTheStartPieceForOneSecondInAllResetsToTheStartLane) {
  scene.input->canMove = false;  // the lanes stay as set
  DriveOn(roads.straightSouth, roads.junctionNorth);
  tw.Step(32);
  DriveOn(roads.junctionNorth, roads.straightSouth);  // off the start piece: the delay holds
  tw.Step(10);
  DriveOn(roads.straightSouth, roads.junctionNorth);
  tw.Step(32);  // one second in all: the delay is down to exactly 0
  EXPECT_EQ(follower->curWayDetector.get(), roads.straightSouth);
  EXPECT_FALSE(tw.log().Contains("Back to start way reset"));
  tw.Step();
  EXPECT_EQ(follower->curWayDetector.get(), roads.straightNorth);
  EXPECT_EQ(follower->checkPointWayDetector.get(), roads.straightNorth);
  EXPECT_EQ(vehicle->position(), Vector3::zero());
  EXPECT_NEAR(Quaternion::Angle(vehicle->rotation(), Quaternion::identity()), 0, 1e-3);
  EXPECT_EQ(follower->movePathInfo.movePath.size(), 4u);
  EXPECT_FLOAT_EQ(follower->curOnStratWayDelay, 1);
  EXPECT_TRUE(tw.log().Contains("Back to start way reset"));

  // On the start lane itself, or on the start piece with the checkpoint there too: no reset.
  tw.log().ClearCapture();
  DriveOn(roads.straightSouth, roads.straightSouth);
  tw.Step(100);
  EXPECT_EQ(follower->curWayDetector.get(), roads.straightSouth);
  EXPECT_FALSE(tw.log().Contains("Back to start way reset"));
}

TEST_F(RoadFollowingStepTest, TheBodyFollowsTheFingerAndASwipeNeedsFourPercentOfTheWidth) {
  struct Move {
    float x, y;
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;  // one a frame after the touch begins at (500, 300)
    WayEnum way;
    float offset;  // the body's local x afterwards
  } cases[] = {
      {"43 px left: no swipe", {{457, 300}}, WayEnum::straight, 0.5f - 43 * 0.2f / 64},
      {"44 px left: the left branch", {{456, 300}}, WayEnum::turnLeft, 0.5f - 44 * 0.2f / 64},
      {"44 px right: the right branch", {{544, 300}}, WayEnum::turnRight, 0.5f + 44 * 0.2f / 64},
      {"vertical travel never counts", {{500, 900}}, WayEnum::straight, 0.5f},
      {"two short moves add up from the touch start", {{470, 300}, {440, 300}}, WayEnum::turnLeft, 0.5f - 60 * 0.2f / 64},
      {"the offset stays within 0.8", {{1080, 300}}, WayEnum::turnRight, 0.8f},
  };
  follower->speed = 0;  // stays in the junction's choice zone
  for (const Case& c : cases) {
    DriveOn(roads.junctionSouth, roads.straightNorth);
    vehicle->SetPosition({0, 0, 12});
    follower->_GetPath();
    follower->meshContainer->SetLocalPosition({0.5f, 0, 0});
    scene.input->canMove = true;
    const int f = Time::frameCount() + 1;
    tw.input().Down(f, 0, {500, 300});
    for (size_t i = 0; i < c.moves.size(); ++i) tw.input().Move(f + 1 + static_cast<int>(i), 0, {c.moves[i].x, c.moves[i].y});
    tw.input().Up(f + 1 + static_cast<int>(c.moves.size()), 0, {0, 0});
    tw.Step(2 + static_cast<int>(c.moves.size()));
    EXPECT_EQ(follower->waySelected, c.way) << c.name;
    EXPECT_NEAR(follower->meshContainer->localPosition().x, c.offset, 1e-5) << c.name;
    EXPECT_EQ(follower->meshContainer->localPosition().z, 0) << c.name;
  }
}

// At 60 frames per second a 0.02 s step skips one frame in six; a swipe whose only Moved frame
// is that one still reaches the steering, which reads touches in the fixed step.
TEST_F(RoadFollowingStepTest, AOneFrameSwipeBetweenTwoStepsAtSixtyFramesStillChangesLane) {
  follower->speed = 0;  // stays in the junction's choice zone
  DriveOn(roads.junctionSouth, roads.straightNorth);
  vehicle->SetPosition({0, 0, 12});
  follower->_GetPath();
  scene.input->canMove = true;
  tw.SetFrameTime(1.0f / 60.0f);
  tw->time().fixedDeltaTime = 0.02;
  // Find a frame without a step; the next one comes six frames later.
  int stepless = 0;
  for (int i = 0; i < 12 && stepless == 0; ++i) {
    const uint64_t before = tw->time().fixedStepCount;
    tw.Step();
    if (tw->time().fixedStepCount == before) stepless = Time::frameCount();
  }
  ASSERT_NE(stepless, 0);
  const int move = stepless + 6;
  tw.input().Down(move - 1, 0, {500, 300}).Move(move, 0, {440, 300}).Up(move + 1, 0, {440, 300});
  uint64_t stepsAtMove = 0;
  while (Time::frameCount() < move + 3) {
    const uint64_t before = tw->time().fixedStepCount;
    tw.Step();
    if (Time::frameCount() == move) stepsAtMove = tw->time().fixedStepCount - before;
  }
  EXPECT_EQ(stepsAtMove, 0u);  // the swipe's frame ran no step
  EXPECT_EQ(follower->waySelected, WayEnum::turnLeft);
}

TEST_F(RoadFollowingStepTest, TheNextLaneTriggerTakesOnlyALaneOfAnotherPiece) {
  auto* detector = follower->GetComponent<VehicleNextRoadPartDetector>();
  GameObject* bare = GameObject::Create("bare");
  Collider* plain = bare->AddComponent<BoxCollider>();
  auto collider = [](WayDetector* lane) { return lane->GetComponent<Collider>(); };
  struct Case {
    const char* name;
    Collider* entered;
    bool taken;
  } cases[] = {
      {"the current lane", collider(roads.junctionSouth), false},
      {"the checkpoint", collider(roads.straightNorth), false},
      {"another lane of the current piece", collider(roads.junctionNorth), false},
      {"another lane of the checkpoint's piece", collider(roads.straightSouth), false},
      {"no lane", plain, false},
      {"a lane of another piece", collider(roads.threeWaySouth), true},
  };
  for (const Case& c : cases) {
    DriveOn(roads.junctionSouth, roads.straightNorth);
    tw.log().ClearCapture();
    static_cast<Behaviour*>(detector)->OnTriggerEnter(c.entered);
    EXPECT_EQ(follower->nextWayDetector.get(), c.taken ? roads.threeWaySouth : nullptr) << c.name;
    EXPECT_EQ(tw.log().Contains("Set next road part = ThreeWay"), c.taken) << c.name;
  }
  follower->curWayDetector = nullptr;  // not on a lane: nothing
  follower->nextWayDetector = nullptr;
  static_cast<Behaviour*>(detector)->OnTriggerEnter(collider(roads.threeWaySouth));
  EXPECT_FALSE(follower->nextWayDetector);
}

TEST_F(RoadFollowingStepTest, EitherTheProbeOrTheTriggerAloneFindsTheNextPiece) {
  struct Case {
    const char* name;
    bool probe, trigger;
  } cases[] = {{"probe", true, false}, {"trigger", false, true}};
  for (const Case& c : cases) {
    auto* detector = follower->GetComponent<VehicleNextRoadPartDetector>();
    detector->deliveryMovement = c.trigger ? follower : nullptr;
    follower->roadMask = c.probe ? LayerMask::Of({kRoadLayer}) : LayerMask::Nothing();
    DriveOn(roads.straightNorth, roads.straightNorth);
    scene.input->canMove = true;
    scene.input->curTimeSpeed = 100;  // full throttle for the whole drive
    ASSERT_TRUE(tw.RunUntil([&] { return follower->curWayDetector.get() == roads.junctionSouth; }, 200)) << c.name;
    EXPECT_EQ(follower->checkPointWayDetector.get(), roads.straightNorth) << c.name;
  }
}

TEST_F(RoadFollowingStepTest, PoseAndLaneAroundAPuzzle) {
  DriveOn(roads.junctionSouth, roads.straightNorth);
  vehicle->SetPositionAndRotation({0.25f, 0, 13}, Quaternion::Euler(0, 20, 0));
  follower->meshContainer->SetLocalPosition({-0.3f, 0, 0});
  follower->_SetPuzzleData();
  EXPECT_EQ(scene.record->lastPos, (Vector3{0.25f, 0, 13}));
  EXPECT_EQ(scene.record->lastLeftRightPos, (Vector3{0.25f, 0, 13}));  // the vehicles manager is at the origin
  EXPECT_NEAR(Quaternion::Angle(scene.record->lastRotation, Quaternion::Euler(0, 20, 0)), 0, 1e-3);
  EXPECT_EQ(scene.record->lastWayID, roads.junctionSouth->wayID);

  scene.record->puzzleID = "m04";
  scene.vehicles->_GameplaySetup();  // the run set up again after the puzzle
  EXPECT_EQ(vehicle->position(), (Vector3{0.25f, 0, 13}));
  EXPECT_EQ(follower->curWayDetector.get(), roads.junctionSouth);
  EXPECT_EQ(follower->checkPointWayDetector.get(), roads.junctionSouth);
  EXPECT_EQ(follower->meshContainer->localPosition(), (Vector3{0.5f, 0, 0}));  // the offset is not restored
}

}  // namespace
}  // namespace game
