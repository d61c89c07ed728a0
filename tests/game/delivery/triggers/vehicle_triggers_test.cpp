/*
 * Puts markers (road end, pick-up point, customer, trap, three-way trap) in the vehicle's way and
 * checks what one contact does to the win, the bag, the delivery and crash counts, haptics, sound
 * and immunity. Contacts go through the detector's trigger handler, or straight to a marker's own
 * method where immunity must play no part. Results are read from the shared scene managers, so
 * counts add up within a test and some tests set them back to 0 between cases. Time moves only
 * through tw.Step, at 64 frames a second, which the immunity and text timings rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/extras/haptics/haptics.h"
#include "engine/physics/box_collider.h"
#include "game/delivery/triggers/end_road_go.h"
#include "game/delivery/triggers/get_package_go.h"
#include "game/delivery/triggers/give_package_go.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/triggers/way3_trap.h"
#include "tests/game/delivery/spawned_vehicle_test.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

// The delivery scene with the vehicle spawned on StraightNorth at the origin, facing +z, and the
// scene started (the sound handlers attached). Markers are entered by calling the handler.
class VehicleTriggersTest : public SpawnedVehicleTest {
 protected:
  void SetUp() override {
    SpawnedVehicleTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the next line could read a vehicle that was never spawned.
    if (HasFatalFailure()) return;
    detector = scene.vehicles->spawnedVehicle->GetComponent<VehicleColliderDetector>();
    tw.Step();
  }
  // An object on the road `z` units ahead of the vehicle with a trigger box.
  GameObject* Marker(const std::string& name, float z = 3) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    // Enter passes on whatever Collider it finds on the marker, so the box must be here before a
    // marker is entered.
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    return go;
  }
  // Access is checked against the static type, here Behaviour, so the handler can be called
  // whatever access the detector gives its own override.
  void Enter(GameObject* marker) { static_cast<Behaviour*>(detector)->OnTriggerEnter(marker->GetComponent<Collider>()); }
  // Soft and rigid haptic taps so far, "S" and "R".
  std::string Taps() {
    // The whole history is joined in the order played, so a test can check the order as well as
    // the number of taps. A tap of another kind shows up as "?" and fails the comparison.
    std::string taps;
    for (HapticType t : tw->System<HapticsSystem>().recorder()->played()) taps += t == HapticType::Soft ? "S" : t == HapticType::Rigid ? "R" : "?";
    return taps;
  }
  // A running total for the test, not the number of sounds playing now.
  int CrashSounds() { return AudioEngine::Current().nullBackend()->PlayCount("crash"); }
  bool Won() const { return scene.endGame->gameObject()->activeSelf(); }

  VehicleColliderDetector* detector = nullptr;
};

// One bit each, so that a case can combine markers: all five together make 31.
enum MarkerBits : unsigned { kEnd = 1, kPickUp = 2, kCustomer = 4, kTrap = 8, kWay3 = 16 };

// One row of the table: the situation first, then what must hold right after a single entry. The
// counts are totals, and each row starts from a new scene where they are 0.
struct TriggerCase {
  const char* id;
  unsigned markers;  // all on one collider
  // Starts the crash immunity and sets crashDir to 1 before the entry.
  bool immuneAndCrashed;
  bool vibration;
  bool used;          // the point or the customer already served
  bool threeWayLane;  // driving ThreeWaySouth (one straight, two turns), straight chosen
  float z;            // of the marker relative to the vehicle
  // expected
  bool won;
  int inBag, done, crashes;
  // In playing order, as Taps() writes them.
  const char* taps;
  int crashSounds;
  bool immuneAfter;
};

// The effects of a trap contact do not depend on a crash being counted: at z 3 a trap gives one
// crash, "RR" and one sound, at z -3 no crash but the same taps, sound and immunity. Likewise a
// used pick-up adds nothing to the bag yet still taps "S". With everything on one collider the
// pick-up and the customer give "SS" and the two traps "RR" each, hence "SSRRRR" and two sounds.
const TriggerCase kTriggerCases[] = {
    {"EndOfRoad", kEnd, false, true, false, false, 3, true, 0, 0, 0, "", 0, false},
    {"EndOfRoadWhileCrashedAndImmune", kEnd, true, true, false, false, 3, true, 0, 0, 0, "", 0, true},
    {"PickUp", kPickUp, false, true, false, false, 3, false, 1, 0, 0, "S", 0, false},
    {"UsedPickUpStillTaps", kPickUp, false, true, true, false, 3, false, 0, 0, 0, "S", 0, false},
    {"PickUpWithoutVibration", kPickUp, false, false, false, false, 3, false, 1, 0, 0, "", 0, false},
    {"Customer", kCustomer, false, true, false, false, 3, false, 0, 1, 0, "S", 0, false},
    {"ServedCustomerStillTaps", kCustomer, false, true, true, false, 3, false, 0, 0, 0, "S", 0, false},
    // A trap contact: the crash, then the crash event (its sound and tap) and the detector's tap.
    {"Trap", kTrap, false, true, false, false, 3, false, 0, 0, 1, "RR", 1, true},
    {"TrapWhileImmune", kTrap, true, true, false, false, 3, false, 0, 0, 0, "", 0, true},
    {"TrapExactlyBehindCountsNoCrash", kTrap, false, true, false, false, -3, false, 0, 0, 0, "RR", 1, true},
    {"TrapWithoutVibrationStillSounds", kTrap, false, false, false, false, 3, false, 0, 0, 1, "", 1, true},
    {"ThreeWayTrapOffAThreeWayLane", kWay3, false, true, false, false, 3, false, 0, 0, 0, "RR", 1, true},
    {"ThreeWayTrapWhileImmune", kWay3, true, true, false, true, 3, false, 0, 0, 1, "RR", 1, true},
    // Every check runs, in order: the trap's immunity does not stop the three-way trap.
    {"EveryMarkerOnOneCollider", kEnd | kPickUp | kCustomer | kTrap | kWay3, false, true, false, true, 3, true, 1, 1, 2, "SSRRRR", 2, true},
};

class TriggerChecksTest : public VehicleTriggersTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerChecksTest, OrderedChecksOfOneEnteringCollider) {
  const TriggerCase& c = GetParam();
  GameObject* marker = Marker(c.id, c.z);
  EndRoadGO* end = c.markers & kEnd ? marker->AddComponent<EndRoadGO>() : nullptr;
  // Set after the component is added, because becoming active clears the flag; the customer's flag
  // below works the same way.
  if (c.markers & kPickUp) marker->AddComponent<GetPackageGO>()->get = c.used;
  if (c.markers & kCustomer) marker->AddComponent<GivePackageGO>()->give = c.used;
  if (c.markers & kTrap) marker->AddComponent<TrapHit>();
  if (c.markers & kWay3) marker->AddComponent<Way3Trap>();
  // Only the lane is replaced; the follower's chosen way stays as the fixture left it.
  if (c.threeWayLane) follower->curWayDetector = roads.threeWaySouth;
  if (c.immuneAndCrashed) {
    detector->SetImmortal(VehicleColliderDetector::kCrashImmunity);
    scene.input->crashDir = 1;
  }
  scene.audio->Vibaration = c.vibration;

  // No frame runs between building the marker and the checks below, so they see what the entry
  // itself did and nothing from a later update.
  Enter(marker);
  EXPECT_EQ(Won(), c.won);
  if (end) {
    EXPECT_TRUE(end->onEndPosSet);
  }
  EXPECT_EQ(scene.controller->deliveryInBag, c.inBag);
  EXPECT_EQ(scene.controller->deliveryDoneCount, c.done);
  EXPECT_EQ(scene.controller->crashCount, c.crashes);
  EXPECT_EQ(Taps(), c.taps);
  EXPECT_EQ(CrashSounds(), c.crashSounds);
  EXPECT_EQ(detector->IsImmune(), c.immuneAfter);
  // Both a win and a counted crash must stop the vehicle. Rows with neither, such as the trap
  // behind, leave canMove unchecked.
  if (c.won || c.crashes) {
    EXPECT_FALSE(scene.input->canMove);
  }
}

// The ids become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Markers, TriggerChecksTest, ::testing::ValuesIn(kTriggerCases),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.id); });

TEST_F(VehicleTriggersTest, ImmunitiesOverlapWithoutCuttingEachOtherShort) {
  int traps = 0;
  // Each contact uses a new trap, so nothing left over on an earlier one can refuse it. The
  // running total is returned: a refused contact shows as an unchanged number.
  auto trap = [&] {
    GameObject* marker = Marker("trap" + std::to_string(++traps));
    marker->AddComponent<TrapHit>();
    Enter(marker);
    return scene.controller->crashCount;
  };
  auto way3 = [&] {
    GameObject* marker = Marker("way3");
    marker->AddComponent<Way3Trap>();
    // Set right before the contact, since this trap counts a crash only on a lane with one
    // straight and two turns.
    follower->curWayDetector = roads.threeWaySouth;
    Enter(marker);
    return scene.controller->crashCount;
  };
  EXPECT_EQ(trap(), 1);  // immune for 3 s from here
  tw.Step(32);
  detector->SetImmortal(1);  // a shorter one started later keeps the longer one
  // 32 + 80 frames are 1.75 s. The 1 s immunity began at 0.5 s and ended at 1.5 s, so only the
  // first one, lasting until 3 s, can still refuse the next trap.
  tw.Step(80);
  EXPECT_EQ(trap(), 1);  // 1.75 s in
  tw.Step(16);
  // The three-way trap counts although the vehicle is immune, and its contact moves the end of the
  // immunity from 3 s to 5 s.
  EXPECT_EQ(way3(), 2);  // 2 s in: immune for 3 s from here, 5 s in all
  tw.Step(96);
  EXPECT_EQ(trap(), 2);  // 3.5 s: the first immunity has run out, the second has not
  // 3.5 s plus 95 frames is 4.98 s. One more frame makes exactly 5 s, where the immunity is
  // already over.
  tw.Step(95);
  EXPECT_TRUE(detector->IsImmune());  // just short of 5 s
  tw.Step();
  EXPECT_EQ(trap(), 3);  // 3 s after the second contact

  // The puzzle offer's hold outlasts a trap's immunity, and ends only with the offer.
  tw.Step(64);
  scene.puzzle->_SetConversations("m04", "Ann", {});
  EXPECT_TRUE(detector->isImmortal);
  tw.Step(160);  // 3.5 s after the crash
  // The timed immunity ran out half a second ago, so the offer's hold alone refuses this trap.
  EXPECT_EQ(trap(), 3);
  scene.puzzle->_CloseButton();
  EXPECT_FALSE(detector->isImmortal);
  EXPECT_EQ(trap(), 4);
}

// Tries six lanes with three ways each. Of the 18 combinations only two may count: junctionSouth
// and threeWaySouth, both with the way straight on.
TEST_F(VehicleTriggersTest, ThreeWayTrapOnlyOnAOneStraightTwoTurnLaneGoingStraight) {
  // Each of these two lanes breaks one half of the condition: the first has two turns but two
  // straights, the second one straight but three turns.
  WayDetector* twoStraights = AddLane(nullptr, "two straights", {}, 0, {Line({}, {0, 0, 10}, 5), Line({}, {0, 0, 10}, 5)},
                                      {Line({}, {-5, 0, 5}, 5), Line({}, {5, 0, 5}, 5)});
  WayDetector* threeTurns = AddLane(nullptr, "three turns", {}, 0, {Line({}, {0, 0, 10}, 5)},
                                    {Line({}, {-5, 0, 5}, 5), Line({}, {5, 0, 5}, 5), Line({}, {3, 0, 6}, 5)});
  struct Case {
    WayDetector* lane;
    bool threeWay;
  } lanes[] = {{roads.straightNorth, false}, {roads.junctionNorth, false}, {roads.junctionSouth, true},
               {roads.threeWaySouth, true},  {twoStraights, false},        {threeTurns, false}};
  // Called directly below rather than entered, so the detector's immunity after one crash cannot
  // hide the next.
  auto* trap = Marker("way3")->AddComponent<Way3Trap>();
  for (const Case& c : lanes) {
    for (WayEnum way : {WayEnum::straight, WayEnum::turnLeft, WayEnum::turnRight}) {
      scene.controller->crashCount = 0;
      scene.input->crashDir = 0;
      follower->curWayDetector = c.lane;
      follower->waySelected = way;
      trap->_SetVehicleCrash();
      EXPECT_EQ(scene.controller->crashCount, c.threeWay && way == WayEnum::straight ? 1 : 0)
          << c.lane->gameObject()->name() << " " << static_cast<int>(way);
    }
  }
  scene.controller->crashCount = 0;
  follower->curWayDetector = nullptr;  // no lane, then no vehicle: nothing
  trap->_SetVehicleCrash();
  // Lane and way are back to a combination that counts, so the missing vehicle is the only reason
  // left for a count of 0.
  follower->curWayDetector = roads.threeWaySouth;
  follower->waySelected = WayEnum::straight;
  scene.vehicles->spawnedVehicle = nullptr;
  trap->_SetVehicleCrash();
  EXPECT_EQ(scene.controller->crashCount, 0);
}

TEST_F(VehicleTriggersTest, ATrapArmsItsColliderTheFrameAfterItIsEnabled) {
  struct Case {
    bool hideCollider;
    bool vehicle;
  } cases[] = {{true, true}, {false, true}, {true, false}};
  for (const Case& c : cases) {
    GameObject* marker = Marker("trap");
    Collider* box = marker->GetComponent<Collider>();
    box->SetEnabled(false);
    // The trap is added while the object is inactive, so that hideCollider is already set when
    // SetActive(true) enables it for the first time.
    marker->SetActive(false);
    auto* trap = marker->AddComponent<TrapHit>();
    trap->hideCollider = c.hideCollider;
    marker->SetActive(true);
    EXPECT_FALSE(box->enabled());  // not in the frame it is enabled
    tw.Step();
    EXPECT_TRUE(box->enabled());

    // The vehicle stays gone from here on, which is why the row without one comes last. That row
    // also shows that the collider is hidden even if no crash could be counted.
    if (!c.vehicle) scene.vehicles->spawnedVehicle = nullptr;
    scene.controller->crashCount = 0;
    scene.input->crashDir = 0;
    trap->_SetVehicleCrash();
    EXPECT_EQ(scene.controller->crashCount, c.vehicle ? 1 : 0);
    // Several frames, to show that arming happens once per activation: a hidden collider does not
    // come back by itself.
    tw.Step(3);
    EXPECT_EQ(box->enabled(), !c.hideCollider);  // hidden until enabled anew
    marker->SetActive(false);
    marker->SetActive(true);
    tw.Step();
    EXPECT_TRUE(box->enabled());
  }
}

// No transitions are added, so a state such as Wave or Happy is reached only when it is asked for.
AnimatorControllerPtr CustomerController() {
  auto controller = std::make_shared<AnimatorController>("Customer");
  for (const char* state : {"Idle", "Wave", "Happy", "Walk"}) controller->AddState(state);
  return controller;
}

TEST_F(VehicleTriggersTest, PickUpPointsAndCustomersServeOncePerActivation) {
  GameObject* point = Marker("point");
  auto* pickUp = point->AddComponent<GetPackageGO>();
  pickUp->meshContainer = GameObject::Create("parcel", point->transform());
  GameObject* npc = Marker("npc");
  auto* animator = npc->AddComponent<Animator>(CustomerController());  // enabled before the customer
  auto* customer = npc->AddComponent<GivePackageGO>();
  customer->signContainer = GameObject::Create("sign", npc->transform());
  customer->packageContainer = GameObject::Create("package", npc->transform());
  customer->animator = animator;
  for (int round = 0; round < 2; ++round) {
    // The components became active before their fields were filled in, so this switch off and on
    // is the first activation with everything in place. In the second round it must also undo what
    // serving changed.
    point->SetActive(false);
    point->SetActive(true);
    npc->SetActive(false);
    npc->SetActive(true);
    tw.Step();
    EXPECT_FALSE(pickUp->get);
    EXPECT_TRUE(pickUp->meshContainer->activeSelf());
    EXPECT_FALSE(customer->give);
    EXPECT_TRUE(customer->signContainer->activeSelf());
    EXPECT_FALSE(customer->packageContainer->activeSelf());
    EXPECT_TRUE(customer->animator->GetCurrentStateInfo().IsName("Wave"));
    // The second call in a round must do nothing: the totals are 1 after the first round and 2
    // after the second, not 2 and 4.
    for (int i = 0; i < 2; ++i) {
      pickUp->_GetPackage();
      customer->_GivePackage();
    }
    tw.Step();
    EXPECT_EQ(scene.controller->deliveryInBag, round + 1);
    EXPECT_EQ(scene.controller->deliveryDoneCount, round + 1);
    EXPECT_FALSE(pickUp->meshContainer->activeSelf());
    EXPECT_FALSE(customer->signContainer->activeSelf());
    EXPECT_TRUE(customer->packageContainer->activeSelf());
    EXPECT_TRUE(customer->animator->GetCurrentStateInfo().IsName("Happy"));
    EXPECT_TRUE(scene.input->canMove);  // no puzzle: the vehicle drives on
  }
}

// Follows one offer from the contact to its closing: the delivery counts at once, the customer's
// camera takes over, the vehicle is held and immune, and the text types itself out.
TEST_F(VehicleTriggersTest, ACustomerWithAPuzzleStopsTheRunAndOpensTheOffer) {
  GameObject* npc = Marker("npc");
  auto* customer = npc->AddComponent<GivePackageGO>();
  customer->puzzleID = "m04";
  customer->npcName = "Ann";
  customer->Conversations = {"Hi", "Thanks"};
  customer->npcCam = GameObject::Create("npcCam")->AddComponent<VirtualCamera>();
  // Starts below the follow camera, so the 10 checked after the contact can only come from the
  // customer.
  customer->npcCam->SetPriority(0);
  customer->animator = npc->AddComponent<Animator>(CustomerController());
  PuzzleUI& offer = *scene.puzzle;
  Enter(npc);
  EXPECT_EQ(scene.controller->deliveryDoneCount, 1);
  EXPECT_EQ(customer->npcCam->priority(), 10);
  EXPECT_EQ(scene.cameras->vehicleFollowCam->priority(), 0);
  EXPECT_TRUE(offer.popup->activeSelf());
  EXPECT_TRUE(offer.puzzleDimBG->enabled());
  EXPECT_EQ(offer.puzzleID, "m04");
  EXPECT_FALSE(scene.input->canMove);
  EXPECT_TRUE(scene.input->_IsRunHeld());
  EXPECT_TRUE(detector->isImmortal);
  EXPECT_TRUE(offer.closeBttn->activeSelf());
  EXPECT_FALSE(offer.okBttn->activeSelf());
  EXPECT_EQ(offer.popupTitleText->text(), "Ann");
  // The first character appears with the contact itself, before a frame has run.
  EXPECT_EQ(offer.contentText->text(), "H");
  tw.Step();
  EXPECT_TRUE(customer->animator->GetCurrentStateInfo().IsName("Happy"));
  EXPECT_EQ(offer.contentText->text(), "Hi");  // one character a frame
  tw.Step();
  EXPECT_EQ(offer.contentText->text(), "T");   // the next line replaces it
  // "T" is already there, so five more frames complete the six letters of "Thanks".
  tw.Step(5);
  EXPECT_EQ(offer.contentText->text(), "Thanks");
  // The buttons wait for the frame after the last character; until then the close button is the
  // way out.
  EXPECT_FALSE(offer.adBttn->activeSelf());
  tw.Step();
  EXPECT_TRUE(offer.adBttn->activeSelf());
  EXPECT_TRUE(offer.okBttn->activeSelf());

  // Closing must undo each thing the offer took: the camera priorities, the stop, the run hold and
  // the immunity. One left behind would carry over into the rest of the run.
  offer._CloseButton();
  EXPECT_FALSE(offer.popup->activeSelf());
  EXPECT_FALSE(offer.puzzleDimBG->enabled());
  EXPECT_EQ(customer->npcCam->priority(), 0);
  EXPECT_EQ(scene.cameras->vehicleFollowCam->priority(), 10);
  EXPECT_TRUE(scene.input->canMove);
  EXPECT_FALSE(scene.input->_IsRunHeld());
  EXPECT_FALSE(detector->isImmortal);
}

}  // namespace
}  // namespace game
