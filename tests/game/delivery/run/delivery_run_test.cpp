/*
 * Exercises a delivery run from the set-up of the map through pick-ups, crashes and puzzles to the
 * win screen. The tests drive the controller, cameras, input and vehicle of one shared scene, by
 * direct calls or by stepping frames, and read the outcome from their fields. The input's canMove
 * and crashDir, together with its hold on the run, link most of the parts: a crash or a screen
 * changes them and the vehicle obeys. Times are counted in frames of kStep, 64 to the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/extras/vcam/virtual_camera_system.h"
#include "engine/physics/collider.h"
#include "game/delivery/triggers/get_package_go.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/levels/flow/level_controller.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

// Frame time and physics step are both kStep, so a number of frames converts directly into
// seconds. The world is the first member: it is built before the scene and the roads and destroyed
// after them.
class DeliveryRunTest : public ::testing::Test {
 protected:
  DeliveryRunTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override {
    Time::SetFixedDeltaTime(kStep);
    scene = BuildDeliveryScene();
    roads = BuildRoadNetwork();
  }
  // Input has to be scheduled for a frame that has not run yet, and the next step runs this one.
  int NextFrame() const { return Time::frameCount() + 1; }

  engine::testing::TestWorld tw;
  DeliveryScene scene;
  RoadNetwork roads;
};

TEST_F(DeliveryRunTest, TheControllerAimsAtSixtyFpsZeroesTheRunAndCountsPlayTime) {
  // The frame rate is already set before the first step, whereas the counters are zeroed only
  // during it.
  EXPECT_EQ(Application::targetFrameRate(), 60);
  scene.controller->crashCount = 4;  // before the scene starts
  scene.controller->puzzleCash = 2000;
  tw.Step();
  EXPECT_EQ(scene.controller->crashCount, 0);
  EXPECT_EQ(scene.controller->puzzleCash, 0);
  scene.input->canMove = false;  // stopped or crashed, the time runs on
  scene.input->crashDir = 2;
  // With the step above this makes 64 frames, exactly 1 s of play time.
  tw.Step(63);
  EXPECT_FLOAT_EQ(scene.controller->playTime, 1);
  scene.controller->gameObject()->SetActive(false);  // hidden while a puzzle plays
  tw.Step(32);
  scene.controller->gameObject()->SetActive(true);
  // The 32 hidden frames add nothing and these 32 add 0.5 s, giving 1.5.
  tw.Step(32);
  EXPECT_FLOAT_EQ(scene.controller->playTime, 1.5f);

  scene.controller->deliveryInBag = 3;
  scene.controller->deliveryDoneCount = 2;
  scene.controller->_SetPuzzleData();
  EXPECT_EQ(scene.record->lastDeliveryInBag, 3);
  EXPECT_EQ(scene.record->lastDeliveryDoneCount, 2);
  EXPECT_FLOAT_EQ(scene.record->lastPlayTime, 1.5f);
  // A value other than the controller's own 3 shows that the load really reads the record.
  scene.record->lastDeliveryInBag = 5;
  scene.controller->_LoadPuzzle();
  EXPECT_EQ(scene.controller->deliveryInBag, 5);
  scene.controller->_AddPuzzleCash(2000);
  scene.controller->_AddPuzzleCash(2000);
  EXPECT_EQ(scene.controller->puzzleCash, 4000);
}

TEST_F(DeliveryRunTest, AddedCashGoesToTheWalletAsALevelReward) {
  tw->assets().Register("Wallet", [] {
    auto data = std::make_unique<MoneyDisplayData>();
    data->cashPrefKey = "cash";
    return data;
  });
  MoneyDisplayData* wallet = tw->assets().Load<MoneyDisplayData>("Wallet");
  // Both amounts start at 100, so 1100 in each, and under the preference key, shows that adding
  // cash updates the balance, its earlier value and the stored one together.
  wallet->cash = wallet->beforeCash = 100;
  scene.controller->moneyDisplayDataObj = wallet;
  scene.controller->_AddCash(1000);
  EXPECT_EQ(wallet->cash, 1100);
  EXPECT_EQ(wallet->beforeCash, 1100);
  EXPECT_EQ(tw->prefs().GetInt("cash", 0), 1100);
}

TEST_F(DeliveryRunTest, BackFromAPuzzleMarksItsCustomerAndAlwaysClearsTheRecord) {
  // A failed puzzle marks its customer as served just as a solved one does; only the logged text
  // differs. The record is cleared even when no customer or map is found, and left alone only when
  // no puzzle id is pending.
  struct Case {
    const char* name;
    const char* puzzleID;
    bool map;
    bool done;
    const char* log;  // the customer's mark, if any
    bool cleared;
  } cases[] = {
      {"solved", "m04", true, true, "Puzzle m04 Done", true},
      {"failed", "m04", true, false, "Puzzle m04 Failed", true},
      {"no customer carries the id", "m99", true, true, nullptr, true},
      {"no map", "m04", false, true, nullptr, true},
      {"no puzzle pending", "", true, true, nullptr, false},
  };
  roads.map->mapDetailPrefabs = {RegisterMapDetail("Detail", 1, "")};
  for (const Case& c : cases) {
    // The third case expects an unmarked customer straight after two cases that mark theirs, so
    // each case needs a freshly spawned map detail. The customer pointer is fetched again below
    // for the same reason.
    roads.map->_SpawnMapDetail();
    tw.Step();
    scene.mapManager->spawnedMap = c.map ? roads.map : nullptr;
    GivePackageGO* customer = roads.map->spawnedMapDetail->givePackageGOs[1].get();
    scene.record->puzzleID = c.puzzleID;
    scene.record->puzzleDone = c.done;
    scene.record->lastPlayTime = 12;
    tw.log().ClearCapture();
    // The return is handled while the controller is being enabled again: no frame is stepped
    // before the checks.
    scene.controller->gameObject()->SetActive(false);
    scene.controller->gameObject()->SetActive(true);  // the puzzle has ended
    EXPECT_EQ(customer->give, c.log != nullptr) << c.name;
    if (c.log) {
      EXPECT_TRUE(tw.log().Contains(c.log)) << c.name;
    }
    EXPECT_EQ(scene.record->puzzleID.empty(), c.cleared || std::string(c.puzzleID).empty()) << c.name;
    // With an empty id the check above holds either way, so the play time of 12 tells whether the
    // record was left alone.
    EXPECT_EQ(scene.record->lastPlayTime, c.cleared ? 0 : 12) << c.name;
  }
}

TEST_F(DeliveryRunTest, OneLiveCameraWhateverTheOrderOfCustomerCameras) {
  VirtualCamera* follow = scene.cameras->vehicleFollowCam.get();
  auto cam = [](const char* name) {
    auto* c = GameObject::Create(name)->AddComponent<VirtualCamera>();
    // Priority 0 keeps the customer cameras below the follow camera until one is raised.
    c->SetPriority(0);
    return c;
  };
  VirtualCamera* a = cam("A");
  VirtualCamera* b = cam("B");
  struct Case {
    const char* name;
    std::vector<VirtualCamera*> raised;
    bool back;
    VirtualCamera* live;
    size_t others;
  } cases[] = {
      {"one customer", {a}, false, a, 1},
      {"the same customer twice", {a, a}, false, a, 1},
      {"two customers", {a, b}, false, b, 2},
      {"back to the first", {a, b, a}, false, a, 2},
      {"no camera: nothing changes", {a, nullptr}, false, a, 1},
      {"back to the vehicle", {a, b}, true, follow, 0},
  };
  for (const Case& c : cases) {
    // Starts each case with the follow camera live and no other camera listed; otherwise the
    // cameras of the case before would add to the count.
    scene.cameras->_BackToFollowCam();
    for (VirtualCamera* raised : c.raised) scene.cameras->_SetCamToNPC(raised);
    if (c.back) scene.cameras->_BackToFollowCam();
    int live = 0;
    for (VirtualCamera* v : {follow, a, b}) {
      // Raising a, b, a gives 10 to a, then to b with a back at 0, then to a again. The list ends
      // with two entries, since a camera already in it is not added twice.
      EXPECT_EQ(v->priority(), v == c.live ? 10 : 0) << c.name << " " << v->gameObject()->name();
      live += v->priority() == 10;
    }
    EXPECT_EQ(live, 1) << c.name;
    EXPECT_EQ(VirtualCameraSystem::Current()->Highest(), c.live) << c.name;
    EXPECT_EQ(scene.cameras->otherCams.size(), c.others) << c.name;
  }
}

TEST_F(DeliveryRunTest, TheRunsSetUpHidesTheScreensAndResetsThrottleAndRecord) {
  scene.puzzle->popup->SetActive(true);
  // The popup and the win screen are both left open, as at the end of an earlier run, so that the
  // set-up has something to hide.
  scene.ui->_ActiveEndGameUI(true);
  EXPECT_FALSE(scene.input->canMove);  // the win screen stops the vehicle and holds the run
  EXPECT_TRUE(scene.input->_IsRunHeld());
  scene.input->curTimeSpeed = 1.5f;
  scene.record->lastWayID = "old";
  // The start lane has to be chosen before the set-up, which places the vehicle.
  UseStartLane(scene, roads, roads.straightNorth);
  scene.controller->_SpawnedMapGamePlaysetup();
  EXPECT_FALSE(scene.puzzle->popup->activeSelf());
  EXPECT_FALSE(scene.endGame->gameObject()->activeSelf());
  EXPECT_FALSE(scene.input->_IsRunHeld());
  // The vehicle was placed (gate open) before the win screen went, whose leaving shuts the gate.
  EXPECT_FALSE(scene.input->canMove);
  EXPECT_EQ(scene.input->curTimeSpeed, 0);
  EXPECT_EQ(scene.record->lastWayID, "");
  // A dot product of 1 between unit quaternions means equal rotations, so the recorded one is back
  // at identity.
  EXPECT_NEAR(Quaternion::Dot(scene.record->lastRotation, Quaternion::identity()), 1, 1e-6);
}

TEST_F(DeliveryRunTest, AFullRunWithATouchHeldFromStartToTheEndOfTheRoad) {
  roads.map->mapDetailPrefabs = {RegisterRunDetail("Run", 1, roads.straightNorth->wayID)};
  // This event alone builds the run: the map detail and the vehicle exist as soon as it returns,
  // and the pointers below are taken from them without a step.
  LevelController::OnLevelChanged.Raise();
  ASSERT_TRUE(scene.vehicles->spawnedVehicle);
  auto* follower = scene.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>();
  Transform* vehicle = follower->transform();
  MapDetail* detail = roads.map->spawnedMapDetail.get();
  auto* pickUp = detail->GetComponentInChildren<GetPackageGO>();
  auto* barrier = detail->GetComponentInChildren<TrapHit>();
  tw.input().Down(NextFrame(), 0, {540, 1200});  // never lifted

  // Picks up, hands over, then runs into the barrier on the junction.
  ASSERT_TRUE(tw.RunUntil([&] { return scene.input->crashDir != 0; }, 400));
  const int crashed = Time::frameCount();
  EXPECT_TRUE(pickUp->get);
  EXPECT_TRUE(detail->givePackageGOs[0]->give);
  EXPECT_EQ(scene.controller->deliveryInBag, 1);
  EXPECT_EQ(scene.controller->deliveryDoneCount, 1);
  EXPECT_EQ(scene.controller->crashCount, 1);
  EXPECT_EQ(scene.input->crashDir, 1);  // head-on
  EXPECT_NEAR(vehicle->position().z, kRunTrapZ - 1.5f, 0.2f);  // the vehicle's box meets the barrier's
  EXPECT_EQ(follower->curWayDetector.get(), roads.junctionSouth);
  // The checkpoint is the lane before the current one, so a crash on the junction sends the
  // vehicle back to the straight.
  EXPECT_EQ(follower->checkPointWayDetector.get(), roads.straightNorth);
  EXPECT_FALSE(scene.input->canMove);
  // With its collider off, the barrier lets the second pass through, which is why the crash count
  // stays at 1 below.
  EXPECT_FALSE(barrier->GetComponent<Collider>()->enabled());

  // Back at the checkpoint 2.5 s later, driving again.
  ASSERT_TRUE(tw.RunUntil([&] { return scene.input->crashDir == 0; }, 400));
  // 2.5 s are 160 frames, and one more passes before the crash is seen as over.
  EXPECT_EQ(Time::frameCount() - crashed, 161);
  EXPECT_EQ(vehicle->position(), Vector3::zero());
  EXPECT_EQ(follower->curWayDetector.get(), roads.straightNorth);
  EXPECT_TRUE(scene.input->canMove);
  EXPECT_EQ(scene.vehicles->spawnedPlayer->transform()->parent(), follower->playerContainer.get());

  // The second pass serves nobody again and reaches the end of the road.
  ASSERT_TRUE(tw.RunUntil([&] { return scene.endGame->gameObject()->activeSelf(); }, 600));
  EXPECT_TRUE(detail->endRoadGO->onEndPosSet);
  EXPECT_EQ(follower->curWayDetector.get(), roads.threeWaySouth);
  EXPECT_EQ(follower->checkPointWayDetector.get(), roads.junctionSouth);
  EXPECT_NEAR(vehicle->position().z, kRunEndZ - 1.5f, 0.2f);
  EXPECT_EQ(scene.controller->deliveryInBag, 1);
  EXPECT_EQ(scene.controller->deliveryDoneCount, 1);
  EXPECT_EQ(scene.controller->crashCount, 1);
  EXPECT_FALSE(scene.input->canMove);
  // Play time matches every frame since the start, including those spent crashed.
  EXPECT_FLOAT_EQ(scene.controller->playTime, static_cast<float>(Time::frameCount()) * kStep);
  // The stars and the reward are read one frame after the screen appears.
  tw.Step();
  EXPECT_EQ(scene.endGame->star, 2);  // one crash
  EXPECT_EQ(scene.endGame->addCash, 2000);

  // The win screen holds the run: the vehicle stays where it stopped.
  const Vector3 stopped = vehicle->position();
  // The touch is still down, so only the hold keeps the vehicle in place for these 200 frames,
  // about 3 s.
  tw.Step(200);
  EXPECT_EQ(vehicle->position(), stopped);
}

TEST_F(DeliveryRunTest, AnOfferHiddenByTheNextSetUpNoLongerHoldsTheRun) {
  UseStartLane(scene, roads, roads.straightNorth);
  scene.controller->_SpawnedMapGamePlaysetup();
  // Showing the offer is enough to hold the run, and nothing here closes it.
  scene.puzzle->_SetConversations("m04", "Ann", {"Hi"});
  EXPECT_TRUE(scene.input->_IsRunHeld());
  scene.controller->_SpawnedMapGamePlaysetup();  // hides the offer without closing it
  EXPECT_FALSE(scene.input->_IsRunHeld());
  auto* follower = scene.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>();
  GameObject* cause = GameObject::Create("cause");
  cause->transform()->SetPosition({0, 0, 3});
  follower->_SetCrash(cause->transform());
  // 200 frames outlast the 161 that a return to the checkpoint takes.
  tw.Step(200);
  EXPECT_EQ(scene.input->crashDir, 0);
  EXPECT_TRUE(scene.input->canMove);  // returned and driving again
  scene.puzzle->popup->SetActive(true);  // shown again, never released: it holds again
  EXPECT_TRUE(scene.input->_IsRunHeld());
}

TEST_F(DeliveryRunTest, ACrashAtTheWinScreenDoesNotDriveOnUnderIt) {
  UseStartLane(scene, roads, roads.straightNorth);
  scene.controller->_SpawnedMapGamePlaysetup();
  auto* follower = scene.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>();
  tw.Step();
  GameObject* cause = GameObject::Create("cause");
  cause->transform()->SetPosition({0, 0, 3});
  follower->_SetCrash(cause->transform());
  // The screen opens after the crash but before the return, so the return happens underneath it
  // and must not switch driving back on.
  scene.ui->_ActiveEndGameUI(true);
  tw.Step(200);
  EXPECT_EQ(scene.input->crashDir, 0);  // returned
  EXPECT_FALSE(scene.input->canMove);   // and still stopped under the screen
  scene.ui->_ActiveEndGameUI(false);    // a hidden end-game object leaves driving off
  EXPECT_FALSE(scene.input->canMove);
  EXPECT_FALSE(scene.input->_IsRunHeld());
}

}  // namespace
}  // namespace game
