/*
 * Covers the walkers that cross the road: pedestrians that walk between two points, wait at each
 * end and fall as ragdolls when hit, and ducks that can follow a leader and crash the vehicle.
 * Small builders assemble each walker from bare objects, and the tests step frames and watch its
 * move and isMoveBack flags. Pedestrian and vehicle tests run at 64 frames a second, while the
 * duck walking tests run at 60, which matters because the ducks' wait is counted per frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap_hit.h"
#include "game/delivery/traffic/road_pass/road_pass_trap.h"
#include "game/delivery/traffic/road_pass/road_pass_trap_anim_control.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/foundation/authoring.h"
#include "tests/game/delivery/spawned_vehicle_test.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using authoring::Box;
using authoring::Child;
using authoring::KinematicBody;
using fixtures::kStep;

// The least the walkers need: a Move flag that the tests can read back, and one state to be in.
AnimatorControllerPtr MoveController() {
  auto controller = std::make_shared<AnimatorController>("Walker");
  controller->AddBool("Move");
  controller->AddState("Idle");
  return controller;
}

// A pedestrian walking from (0,0,0) to (2,0,0) at 2 units per second: its root with the walker and
// the way points, the body with a trigger, the animation control and a two-bone ragdoll.
struct Pedestrian {
  RoadPassTrap* walker = nullptr;
  RoadPassTrapAnimControl* body = nullptr;
  Transform* from = nullptr;
  Transform* to = nullptr;
};

// The root stays at the origin, so the local positions of the way points are also their world
// positions. The delay is left at its default for tests that do not set it.
Pedestrian MakePedestrian(Vector3 from = {0, 0, 0}, Vector3 to = {2, 0, 0}) {
  Pedestrian p;
  GameObject* root = GameObject::Create("Pedestrian");
  p.walker = root->AddComponent<RoadPassTrap>();
  p.from = Child(root->transform(), "From", from)->transform();
  p.to = Child(root->transform(), "To", to)->transform();
  p.walker->movePoints = {p.from, p.to};
  GameObject* body = Child(root->transform(), "Body");
  p.walker->meshContainer = body->transform();
  // Centred at half its height of 1.8, the trigger stands on the ground.
  Box(body, {0.6f, 1.8f, 0.6f}, {0, 0.9f, 0}, true);
  p.body = body->AddComponent<RoadPassTrapAnimControl>();
  p.body->roadPassTrap = p.walker;
  p.body->animator = body->AddComponent<Animator>(MoveController());
  GameObject* hips = Child(body->transform(), "Hips", {0, 1, 0});
  GameObject* spine = Child(hips->transform(), "Spine", {0, 0.4f, 0});
  // The bone boxes begin as triggers, so a fall has to make them solid, which the ragdoll test
  // checks.
  for (GameObject* bone : {hips, spine}) Box(bone, {0.3f, 0.4f, 0.3f}, {}, true);
  KinematicBody(hips);
  auto* joint = spine->AddComponent<CharacterJoint>();
  // The spine gets its own body inside the condition, then the joint links it to the hips. The
  // hips' body must therefore exist already.
  joint->SetConnectedBody(KinematicBody(spine) ? hips->GetComponent<Rigidbody>() : nullptr);
  p.body->rootBone = hips->transform();
  p.body->getRigid = true;
  // Collects the bones right away, because some tests read the list before the first step.
  p.body->_GetRigidbodies();
  return p;
}

class RoadPassTrapTest : public ::testing::Test {
 protected:
  RoadPassTrapTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override { Time::SetFixedDeltaTime(kStep); }
  // Steps until the walker stops at the end of a walk; false if it never does.
  bool UntilWalkEnds(RoadPassTrap* walker) { return tw.RunUntil([&] { return !walker->move; }, 600); }
  // Frames that end with the walker standing, until it walks again (up to `limit`).
  int FramesStanding(RoadPassTrap* walker, int limit = 1000) {
    // The frame in which the walk ended counts as the first one standing. A walker that never sets
    // off gives the limit itself.
    int frames = walker->move ? 0 : 1;
    while (frames < limit) {
      tw.Step();
      if (walker->move) return frames;
      ++frames;
    }
    return frames;
  }

  engine::testing::TestWorld tw;
};

TEST_F(RoadPassTrapTest, SetsOffAtOnceAndDropsThePointItStandsOnInTheFirstFrame) {
  Pedestrian p = MakePedestrian({1, 0, 0}, {3, 0, 0});
  // Moved far off on purpose, to show that the first frame puts the mesh at the first way point.
  p.walker->meshContainer->SetPosition({9, 9, 9});
  tw.Step();
  EXPECT_TRUE(p.walker->move);
  ASSERT_EQ(p.walker->curMovePoints.size(), 1u);
  EXPECT_EQ(p.walker->curMovePoints.front().get(), p.to);
  EXPECT_NEAR(p.walker->meshContainer->position().x, 1, 1e-5f);  // placed at the first point, no step yet
  // 16 frames are 0.25 s, which at 2 units a second is half a unit, from 1 to 1.5.
  tw.Step(16);
  EXPECT_NEAR(p.walker->meshContainer->position().x, 1.5f, 1e-4f);  // 2 units per second
}

TEST_F(RoadPassTrapTest, WaitsAtEachEndThenWalksBack) {
  // A wait of 2 s takes 128 frames, counted from the one in which the walk ended. The last of them
  // sets the walker off, so 127 end with it standing; half a second gives 32 - 1 = 31. A green
  // light holds the walker whatever the delay, so those cases reach the limit of 1000.
  struct Case {
    const char* what;
    float delayTime;
    int lightState;  // -1 no light, 0 a light that stays green, 1 one that stays red
    int framesStanding;
  } cases[] = {
      {"no light: 2 s, landing exactly on 0", 2, -1, 127},
      {"half a second", 0.5f, -1, 31},
      {"a red light: counted as without one", 2, 1, 127},
      {"a green light: held", 2, 0, 1000},
      {"no wait: off again in the frame the walk ended", 0, -1, 0},
      {"a negative wait: the same", -1, -1, 0},
      {"no wait at a green light: held all the same", 0, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pedestrian p = MakePedestrian();
    p.walker->delayTime = c.delayTime;
    if (c.lightState >= 0) {
      auto* light = GameObject::Create("Light")->AddComponent<TrafficLight>();
      light->isRed = c.lightState == 1;
      light->SetEnabled(false);  // holds its state
      p.walker->trafficLight = light;
    }
    if (c.framesStanding == 0) {
      // Never seen standing: the walk back has begun by the end of the frame the first one ended.
      ASSERT_TRUE(tw.RunUntil([&] { return p.walker->isMoveBack; }, 200));
      EXPECT_TRUE(p.walker->move);
    } else {
      ASSERT_TRUE(UntilWalkEnds(p.walker));
      EXPECT_TRUE(p.walker->isMoveBack);
      EXPECT_EQ(FramesStanding(p.walker), c.framesStanding);
    }
    // Removed at once, so that the next case starts with no earlier pedestrian on the same path.
    Object::DestroyImmediate(p.walker->gameObject());
  }
}

TEST_F(RoadPassTrapTest, WalksBackTowardTheStartTurningToFaceIt) {
  Pedestrian p = MakePedestrian();
  ASSERT_TRUE(UntilWalkEnds(p.walker));
  // The route is rebuilt in reverse as soon as the walk ends, beginning with the point the walker
  // stands on.
  ASSERT_EQ(p.walker->curMovePoints.size(), 2u);
  EXPECT_EQ(p.walker->curMovePoints[0].get(), p.to);
  EXPECT_EQ(p.walker->curMovePoints[1].get(), p.from);
  tw.Step(64);  // turning during the wait, at 180 degrees per second: round within a second
  EXPECT_LT(Vector3::Distance(p.walker->meshContainer->forward(), Vector3::left()), 1e-3f);
  ASSERT_TRUE(tw.RunUntil([&] { return p.walker->move; }, 200));
  ASSERT_TRUE(tw.RunUntil([&] { return !p.walker->move; }, 200));
  EXPECT_NEAR(p.walker->meshContainer->position().x, 0, 1e-4f);
  // The flag gives the direction of the next walk: true after reaching the far end, false again
  // after the return.
  EXPECT_FALSE(p.walker->isMoveBack);
}

// The body's trigger hit by the player's vehicle, `vehicleAt` from the pedestrian.
void Hit(const Pedestrian& p, Vector3 vehicleAt) {
  GameObject* vehicle = GameObject::Create("Vehicle");
  vehicle->transform()->SetPosition(p.body->transform()->position() + vehicleAt);
  // The detector is what marks the object as the vehicle.
  vehicle->AddComponent<VehicleColliderDetector>();
  // The trigger handler is called directly through the base class, so the hit takes effect within
  // this call, without waiting for a physics contact.
  static_cast<Behaviour*>(p.body)->OnTriggerEnter(Box(vehicle, Vector3::one(), {}, true));
}

TEST_F(RoadPassTrapTest, AHitWhileWalkingStopsItForGoodAndWhileWaitingOnlyUntilTheWaitEnds) {
  Pedestrian walking = MakePedestrian();
  tw.Step(10);
  Hit(walking, {-1, 0, 0});
  EXPECT_FALSE(walking.walker->move);
  // About 9 s, far longer than the default wait, which the second half of the test shows to end
  // within 130 frames.
  tw.Step(600);
  EXPECT_FALSE(walking.walker->move);

  // Placed 10 units along x, clear of the pedestrian that was hit first.
  Pedestrian waiting = MakePedestrian({10, 0, 0}, {12, 0, 0});
  ASSERT_TRUE(UntilWalkEnds(waiting.walker));
  // The hit comes after the walk has ended. It does not cancel the wait, so the walker sets off
  // again when that runs out.
  Hit(waiting, {-1, 0, 0});
  EXPECT_TRUE(tw.RunUntil([&] { return waiting.walker->move; }, 130));
}

TEST_F(RoadPassTrapTest, AHitPedestrianFallsAsARagdollPushedAwayFromTheVehicle) {
  Pedestrian p = MakePedestrian();
  tw.Step(2);
  // Until the fall the bones are kinematic with their colliders off, so physics neither moves them
  // nor lets them touch anything.
  for (const Ref<Rigidbody>& bone : p.body->rigidbodies) {
    EXPECT_TRUE(bone->isKinematic());
    EXPECT_FALSE(bone->GetComponent<Collider>()->enabled());
  }
  Hit(p, {-0.5f, 0, -0.5f});  // behind and to the left: pushed forward and right
  EXPECT_FALSE(p.body->animator->enabled());
  tw.Step();
  for (const Ref<Rigidbody>& bone : p.body->rigidbodies) {
    SCOPED_TRACE(bone->gameObject()->name());
    EXPECT_FALSE(bone->isKinematic());
    EXPECT_TRUE(bone->useGravity());
    const Collider* collider = bone->GetComponent<Collider>();
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(collider->isTrigger());
    // The push has an upward part too, still above 1.5 after a step under gravity.
    const Vector3 v = bone->velocity();
    EXPECT_GT(v.x, 1);
    EXPECT_GT(v.z, 1);
    EXPECT_GT(v.y, 1.5f);
  }
}

// The set-up builds the bones' physics ahead of a fall without stepping them: no bone leaves
// its place under the body or gains a speed.
TEST_F(RoadPassTrapTest, SettingUpTheRagdollMovesNoBone) {
  Pedestrian p = MakePedestrian();
  std::vector<Vector3> before;
  // Local positions are compared because the body carries the bones along as it walks.
  for (const Ref<Rigidbody>& bone : p.body->rigidbodies) before.push_back(bone->transform()->localPosition());
  tw.Step(3);
  for (size_t i = 0; i < before.size(); ++i) {
    const Rigidbody& bone = *p.body->rigidbodies[i];
    SCOPED_TRACE(bone.gameObject()->name());
    EXPECT_EQ(bone.transform()->localPosition(), before[i]);
    EXPECT_EQ(bone.velocity(), Vector3::zero());
    EXPECT_TRUE(bone.isKinematic());
  }
}

TEST_F(RoadPassTrapTest, EnablingItAgainStandsItUpWithItsAnimatorRestarted) {
  Pedestrian p = MakePedestrian();
  tw.Step(10);
  Hit(p, {-1, 0, 0});
  tw.Step(30);
  // Switching the root off and on reaches the body too, so one toggle resets both the walker and
  // the ragdoll.
  p.walker->gameObject()->SetActive(false);
  p.walker->gameObject()->SetActive(true);
  tw.Step();
  EXPECT_TRUE(p.body->animator->enabled());
  EXPECT_TRUE(p.body->animator->GetBool("Move"));
  for (const Ref<Rigidbody>& bone : p.body->rigidbodies) EXPECT_TRUE(bone->isKinematic());
  EXPECT_TRUE(p.walker->move);
  // The ten frames before the hit had carried it about 0.3 along x. One frame of walking is about
  // 0.03, so a value within 0.1 means it began again from the first point.
  EXPECT_NEAR(p.walker->meshContainer->position().x, 0, 0.1f);
}

TEST_F(RoadPassTrapTest, TheAnimatorsMoveFollowsTheWalker) {
  Pedestrian p = MakePedestrian();
  tw.Step();
  EXPECT_TRUE(p.body->animator->GetBool("Move"));
  ASSERT_TRUE(UntilWalkEnds(p.walker));
  // The animator may be updated before the walker stops within a frame, so it gets one more to
  // catch up.
  tw.Step();
  EXPECT_FALSE(p.body->animator->GetBool("Move"));
}

// A family of ducks walking from (0,0,0) to (1,0,0) and back: a leader and two followers.
struct Ducks {
  RoadPassDuckTrap* leader = nullptr;
  std::vector<RoadPassDuckTrap*> followers;
};

// The path is one unit long, so a walk lasts 1 / speed seconds. No delay is set, which leaves the
// default of 3.
RoadPassDuckTrap* MakeDuck(const std::string& name, float speed) {
  GameObject* root = GameObject::Create(name);
  auto* duck = root->AddComponent<RoadPassDuckTrap>();
  duck->speed = speed;
  duck->movePoints = {Child(root->transform(), "A")->transform(), Child(root->transform(), "B", {1, 0, 0})->transform()};
  GameObject* body = Child(root->transform(), "Body");
  duck->meshContainer = body->transform();
  duck->animator = body->AddComponent<Animator>(MoveController());
  return duck;
}

class RoadPassDuckTrapTest : public ::testing::Test {
 protected:
  // 60 frames per second and the default 0.02 s physics step.
  engine::testing::TestWorld tw;
};

TEST_F(RoadPassDuckTrapTest, TheDefaultWaitOfThreeLastsTwoAndAHalfSecondsAtSixtyFramesPerSecond) {
  RoadPassDuckTrap* duck = MakeDuck("Duck", 4);
  ASSERT_TRUE(tw.RunUntil([&] { return !duck->move; }, 120));
  // As with the pedestrians, the frame in which the walk ended is already one standing.
  int standing = 1;
  while (!duck->move && standing < 400) {
    tw.Step();
    standing += duck->move ? 0 : 1;
  }
  // The wait falls by 0.02 on each rendered frame, whatever the frame time. A delay of 3 therefore
  // takes 150 frames, which is 2.5 s at 60 frames a second and would change with the frame rate.
  EXPECT_EQ(standing, 150);  // 3 / 0.02 frames
  EXPECT_FALSE(duck->animator->GetBool("Move"));  // set before the wait's end, so a frame late
  tw.Step();
  EXPECT_TRUE(duck->animator->GetBool("Move"));
}

TEST_F(RoadPassDuckTrapTest, FollowersSetOffWithTheirLeaderOrAtOnceAfterItHasLeft) {
  // The speeds set the order of events. The leader walks for about 30 frames and leaves again near
  // frame 180, the trailing duck arrives near frame 33, and the late one near frame 200, while the
  // leader is still on its way back.
  RoadPassDuckTrap* leader = MakeDuck("Leader", 2);
  RoadPassDuckTrap* trailing = MakeDuck("Trailing", 1.8f);  // ends its walk while the leader waits
  RoadPassDuckTrap* late = MakeDuck("Late", 0.3f);  // ends it after the leader has left again
  trailing->followTarget = leader;
  late->followTarget = leader;
  ASSERT_TRUE(tw.RunUntil([&] { return !leader->move; }, 120));
  ASSERT_TRUE(tw.RunUntil([&] { return !trailing->move; }, 120));
  ASSERT_FALSE(leader->move);
  ASSERT_TRUE(tw.RunUntil([&] { return leader->move; }, 400));
  // With a full wait of its own the trailing duck would leave about three frames after the leader,
  // so moving in this same frame shows the shared wait.
  EXPECT_TRUE(trailing->move) << "the follower took over its leader's wait";
  ASSERT_TRUE(late->move);
  ASSERT_TRUE(tw.RunUntil([&] { return late->isMoveBack; }, 600));
  EXPECT_TRUE(late->move) << "its leader had left, so it set off again in the frame its walk ended";
  EXPECT_TRUE(leader->move);
}

// Takes the spawned vehicle and its scene from the base fixture, since a duck hit acts on the
// vehicle's input and crash count.
class RoadPassDuckTrapHitTest : public fixtures::SpawnedVehicleTest {};

TEST_F(RoadPassDuckTrapHitTest, ADuckCrashesTheVehicleOnlyWhileSteeringIsOn) {
  GameObject* duck = GameObject::Create("Duck");
  duck->transform()->SetPosition({0, 0, 3});  // ahead of the vehicle
  auto* hit = duck->AddComponent<RoadPassDuckTrapHit>();
  Collider* vehicle = scene.vehicles->spawnedVehicle->GetComponent<Collider>();
  ASSERT_NE(vehicle, nullptr);
  ASSERT_TRUE(scene.input->canMove);

  // The handler is called without stepping any frames, so the vehicle stays at the origin and only
  // the flag differs between the two hits.
  scene.input->canMove = false;
  hit->OnTriggerEnter(vehicle);
  EXPECT_EQ(scene.input->crashDir, 0);
  EXPECT_EQ(scene.controller->crashCount, 0);

  scene.input->canMove = true;
  // Steering is on here, so the missing crash is due to the collider not being the vehicle's.
  hit->OnTriggerEnter(Box(GameObject::Create("NotTheVehicle"), Vector3::one(), {}, true));
  EXPECT_EQ(scene.controller->crashCount, 0);
  hit->OnTriggerEnter(vehicle);
  // The duck is 3 units ahead of a vehicle facing +z, which makes the crash head-on.
  EXPECT_EQ(scene.input->crashDir, 1);
  EXPECT_EQ(scene.controller->crashCount, 1);
  // Right after the crash the vehicle is not immune, so a hit by a duck does not switch immunity
  // on.
  EXPECT_FALSE(scene.vehicles->spawnedVehicle->GetComponent<VehicleColliderDetector>()->IsImmune());
}

}  // namespace
}  // namespace game
