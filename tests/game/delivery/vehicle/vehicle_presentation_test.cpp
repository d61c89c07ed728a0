/*
 * Checks how the vehicle and its driver look in answer to shared state: ragdolls, animator
 * parameters and controllers, the face, skins, smoke and skid marks. A test makes an instance from
 * a template, writes to the scene's input or record, steps a frame and reads the result from the
 * components. The step matters, because most of these components pick up a change in their next
 * update, while ragdoll switches and activation are checked at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/delivery/vehicle/delivery_player_face_changer.h"
#include "game/delivery/vehicle/delivery_player_skin_changer.h"
#include "game/delivery/vehicle/delivery_vehicle_particle_controller.h"
#include "game/delivery/vehicle/ragdoll_bone.h"
#include "game/delivery/vehicle/vehicle_animations_controller.h"
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

class VehiclePresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = BuildDeliveryScene();
    scene.input->SetEnabled(false);  // its flags are set by hand here, not read from touches
  }
  // Each call gives a new instance, so a ragdoll or skin set on one does not reach the next.
  GameObject* Make(const char* name) { return Object::Instantiate(Resources::Load(name)); }

  engine::testing::TestWorld tw;
  DeliveryScene scene;
};

// The expected side is read from the velocity the body has after the throw: crashDir 2 throws it
// left, 3 right, 1 to either side, and 0 only makes it a ragdoll.
TEST_F(VehiclePresentationTest, ACrashThrowsTheBodyToTheSideAwayFromTheCause) {
  struct Case {
    int crashDir;
    int side;  // -1 front left, +1 front right, 0 no throw, 2 either
  } cases[] = {{2, -1}, {3, +1}, {0, 0}, {1, 2}};
  int sides[3] = {};
  for (const Case& c : cases) {
    // The head-on case has no fixed side, so it is repeated until both should have turned up. At
    // even odds, 20 throws all to one side would happen about once in 500,000 runs.
    for (int throwNo = 0; throwNo < (c.side == 2 ? 20 : 1); ++throwNo) {
      auto* look = Make(kVehicleTemplate)->GetComponentInChildren<VehicleAnimationsController>();
      scene.input->crashDir = c.crashDir;
      look->_SetRagdoll(true);
      EXPECT_FALSE(look->animator->enabled());
      EXPECT_TRUE(look->vehicleRigid->useGravity());
      EXPECT_FALSE(look->vehicleRigid->isKinematic());
      EXPECT_FALSE(look->vehicleColl->isTrigger());
      EXPECT_TRUE(look->vehicleColl->enabled());
      tw.Step(2);  // one physics step applies the throw
      Vector3 v = look->vehicleRigid->velocity();
      // Sideways speeds of up to 1 count as no throw, so a small drift is not taken for a side.
      const int side = v.x < -1 ? -1 : v.x > 1 ? +1 : 0;
      // A throw to either side also carries the body forward at 2.5; without a throw there is no
      // forward speed.
      EXPECT_NEAR(v.z, side ? 2.5f : 0, 1e-3) << c.crashDir;
      if (c.side == 2) {
        // Shifts -1, 0, +1 to the indexes 0, 1, 2: left, no throw, right.
        ++sides[side + 1];
      } else {
        EXPECT_EQ(side, c.side) << c.crashDir;
      }
      // Switching back must undo every setting checked above, or the next ride would start with a
      // loose body.
      look->_SetRagdoll(false);
      EXPECT_TRUE(look->animator->enabled());
      EXPECT_FALSE(look->vehicleRigid->useGravity());
      EXPECT_TRUE(look->vehicleRigid->isKinematic());
      EXPECT_TRUE(look->vehicleColl->isTrigger());
      EXPECT_FALSE(look->vehicleColl->enabled());
      EXPECT_EQ(look->animator->runtimeAnimatorController()->name(), "VehicleBody");
      // Removed from its root and at once, so that this body is not in the way of the next one,
      // which is made in the same place.
      Object::DestroyImmediate(look->transform()->root()->gameObject());
    }
  }
  EXPECT_GT(sides[0], 0);  // a head-on crash goes either way, never straight
  EXPECT_GT(sides[2], 0);
  EXPECT_EQ(sides[1], 0);
}

TEST_F(VehiclePresentationTest, AnimationParametersFollowTheTouchInput) {
  // Body and driver have an animator each, fed by separate components from the same input.
  auto* body = Make(kVehicleTemplate)->GetComponentInChildren<VehicleAnimationsController>()->animator.get();
  auto* driver = Make(kDriverTemplate)->GetComponent<VehiclePlayerAnimationsController>()->animator.get();
  scene.input->move = true;
  scene.input->right = true;
  scene.input->crashDir = 3;
  tw.Step();
  for (Animator* animator : {body, driver}) {
    EXPECT_TRUE(animator->GetBool("Move"));
    EXPECT_FALSE(animator->GetBool("TurnLeft"));
    EXPECT_TRUE(animator->GetBool("TurnRight"));
  }
  EXPECT_EQ(driver->GetInteger("CrashDir"), 3);
}

TEST_F(VehiclePresentationTest, TheDriversControllerComesFromTheVehicleRowAndIsRetriedUntilFound) {
  // With no matching row the lookup finds nothing, and several frames in a row must leave both the
  // field and the animator empty.
  scene.record->vehicleID = "bus";  // no row
  GameObject* go = Make(kDriverTemplate);
  auto* look = go->GetComponent<VehiclePlayerAnimationsController>();
  tw.Step(3);
  EXPECT_FALSE(look->curAnimatorController);
  EXPECT_FALSE(look->animator->runtimeAnimatorController());
  // Nothing is re-enabled here: the frame after the id becomes valid is enough, because the search
  // goes on while no controller is found.
  scene.record->vehicleID = kVehicleID;
  tw.Step();
  EXPECT_EQ(look->curAnimatorController, scene.record->vehicleSkins[0].playerAnimController);
  EXPECT_EQ(look->animator->runtimeAnimatorController(), look->curAnimatorController);

  // A matched controller is kept until the driver becomes active again.
  AnimatorControllerPtr first = look->curAnimatorController;
  // A new controller object in the same row, so comparing pointers tells the kept one from a fresh
  // lookup.
  scene.record->vehicleSkins[0].playerAnimController = DriverController();
  tw.Step();
  EXPECT_EQ(look->curAnimatorController, first);
  go->SetActive(false);
  go->SetActive(true);
  tw.Step();
  EXPECT_EQ(look->curAnimatorController, scene.record->vehicleSkins[0].playerAnimController);
}

TEST_F(VehiclePresentationTest, TheCrashStateDropsTheSpawnedDriverAsARagdollAQuarterSecondLater) {
  RoadNetwork roads = BuildRoadNetwork();
  // The start lane must be in place before the set-up, which spawns the vehicle and the driver
  // used below.
  UseStartLane(scene, roads, roads.straightNorth);
  scene.vehicles->_GameplaySetup();
  auto* look = scene.vehicles->spawnedPlayer->GetComponent<VehiclePlayerAnimationsController>();
  tw.Step(2);  // controller chosen, driving state
  scene.input->crashDir = 1;
  tw.Step(2);  // the crash state is entered
  ASSERT_TRUE(look->animator->GetCurrentStateInfo().IsName("Crash"));
  EXPECT_TRUE(look->rigidbodies[0]->isKinematic());
  // The crash state began at most two frames before this, so at most 14 frames (0.23 s) have
  // passed and the bones must still be held. Four more make at least 16 (0.27 s), past the quarter
  // second.
  tw.Step(12);  // 0.2 s
  EXPECT_TRUE(look->rigidbodies[0]->isKinematic());
  tw.Step(4);
  EXPECT_FALSE(look->animator->enabled());
  for (const auto& bone : look->rigidbodies) {
    EXPECT_FALSE(bone->isKinematic());
    EXPECT_TRUE(bone->useGravity());
    EXPECT_TRUE(bone->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(bone->GetComponent<Collider>()->isTrigger());
  }
  // Cleared before the animator is switched on again, since the driver's CrashDir follows it and
  // would lead back into the crash.
  scene.input->crashDir = 0;
  look->_SetRagdoll(false);
  for (const auto& bone : look->rigidbodies) {
    EXPECT_TRUE(bone->isKinematic());
    EXPECT_FALSE(bone->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(bone->GetComponent<Collider>()->isTrigger());
  }
  EXPECT_TRUE(look->animator->enabled());
  tw.Step();
  EXPECT_TRUE(look->animator->GetCurrentStateInfo().IsName("Drive"));  // reset to the default state
}

// getRigid works as a one-time request: without it the call leaves the list alone, with it the
// list is filled and the flag cleared.
TEST_F(VehiclePresentationTest, RagdollBodiesAreCollectedOnceWhileAsked) {
  auto* look = Make(kDriverTemplate)->GetComponent<VehiclePlayerAnimationsController>();
  // The template comes with its bones already listed, so the list is emptied to make the
  // collecting visible.
  look->rigidbodies.clear();
  look->_GetRigidbodies();
  EXPECT_TRUE(look->rigidbodies.empty());
  look->getRigid = true;
  look->_GetRigidbodies();
  EXPECT_FALSE(look->getRigid);
  ASSERT_EQ(look->rigidbodies.size(), 2u);
  EXPECT_EQ(look->rigidbodies[0]->gameObject()->name(), "Hips");
  EXPECT_EQ(look->rigidbodies[1]->gameObject()->name(), "Spine");
}

// Warming builds the crash's physics ahead of time; whatever the bones were set to, they are
// given back exactly that.
TEST_F(VehiclePresentationTest, WarmingTheRagdollLeavesEveryBoneAsItWas) {
  auto* look = Make(kDriverTemplate)->GetComponent<VehiclePlayerAnimationsController>();
  ASSERT_EQ(look->rigidbodies.size(), 2u);
  // The first row is the state of a driver at rest, the second that of a ragdoll, and the others
  // mix the two. Each setting occurs both on and off, so warming that simply forced one fixed
  // state would fail.
  struct Case {
    bool gravity, kinematic, trigger, enabled;
  } cases[] = {{false, true, true, false}, {true, false, false, true}, {false, false, true, true}, {true, true, false, false}};
  for (const Case& c : cases) {
    for (const auto& bone : look->rigidbodies) {
      bone->SetUseGravity(c.gravity);
      bone->SetIsKinematic(c.kinematic);
      bone->GetComponent<Collider>()->SetIsTrigger(c.trigger);
      bone->GetComponent<Collider>()->SetEnabled(c.enabled);
    }
    WarmRagdollBones(look->rigidbodies);
    for (const auto& bone : look->rigidbodies) {
      EXPECT_EQ(bone->useGravity(), c.gravity);
      EXPECT_EQ(bone->isKinematic(), c.kinematic);
      EXPECT_EQ(bone->GetComponent<Collider>()->isTrigger(), c.trigger);
      EXPECT_EQ(bone->GetComponent<Collider>()->enabled(), c.enabled);
      // Warming must not set a bone moving either, even in the rows where it is free to fall.
      EXPECT_EQ(bone->velocity(), Vector3::zero());
    }
  }
}

// The normal face shows as soon as the driver becomes active, and the wanted one from the next
// update on.
TEST_F(VehiclePresentationTest, TheFaceIsNormalForAFrameThenTheWantedOne) {
  auto* face = Make(kDriverTemplate)->GetComponent<DeliveryPlayerFaceChanger>();
  auto shown = [&] { return face->faceMat->GetTexture(DeliveryPlayerFaceChanger::kFaceTexture)->name; };
  EXPECT_EQ(shown(), "normal");
  tw.Step();
  EXPECT_EQ(shown(), "happy");
  face->curentMotion = DeliveryPlayerFaceChanger::Player_EmotionFace::sad;
  tw.Step();
  EXPECT_EQ(shown(), "sad");
  // The wanted face is still sad, so normal showing here comes from the activation.
  face->gameObject()->SetActive(false);
  face->gameObject()->SetActive(true);
  EXPECT_EQ(shown(), "normal");
}

TEST_F(VehiclePresentationTest, SkinsFollowTheRecordAndUnknownIdsChangeNothing) {
  // Mesh and material get the same name, so one expected name per row can check that both were
  // taken over.
  auto source = [](const char* name) {
    auto* r = GameObject::Create(name)->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(std::make_shared<Mesh>(name));
    r->SetSharedMaterials({std::make_shared<Material>(name)});
    return r;
  };
  scene.record->headSkins = {{"cap", source("capMesh")}, {"helmet", source("helmetMesh")}};
  scene.record->bodySkins = {{"suit", source("suitMesh")}};
  auto* skins = Make(kDriverTemplate)->GetComponent<DeliveryPlayerSkinChanger>();
  // The rows build on each other: "crown" is in no table, so the helmet of the row before must
  // stay, and "cap" then replaces it although "rags" is unknown.
  struct Case {
    const char* head;
    const char* body;
    const char* headMesh;  // after the next frame
    const char* bodyMesh;
  } cases[] = {
      {"cap", "suit", "capMesh", "suitMesh"},
      {"helmet", "suit", "helmetMesh", "suitMesh"},
      {"crown", "rags", "helmetMesh", "suitMesh"},  // not in the tables
      {"cap", "rags", "capMesh", "suitMesh"},
  };
  for (const Case& c : cases) {
    scene.record->playerHeadID = c.head;
    scene.record->playerBodyID = c.body;
    tw.Step();
    // The id is taken over even when it has no skin; only the mesh and material stay as they were.
    EXPECT_EQ(skins->headSkinID, c.head);
    EXPECT_EQ(skins->headSkinMesh->sharedMesh()->name(), c.headMesh);
    EXPECT_EQ(skins->headSkinMesh->sharedMaterial()->name(), c.headMesh);
    EXPECT_EQ(skins->bodySkinMesh->sharedMesh()->name(), c.bodyMesh);
  }
}

TEST_F(VehiclePresentationTest, SmokeAndSkidsFollowTheFingerWhenItChanges) {
  GameObject* go = Make(kVehicleTemplate);
  auto* fx = go->GetComponent<DeliveryVehicleParticleController>();
  EXPECT_TRUE(fx->idleSmoke->isPlaying());
  EXPECT_FALSE(fx->moveSmoke->isPlaying());
  // Set by hand to a value that does not fit a standing vehicle, so a component that wrote the
  // skid marks on activation would be noticed.
  fx->skidMarks[0]->SetEmitting(false);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_FALSE(fx->skidMarks[0]->emitting());  // untouched when it becomes active
  // The finger is up before the first row and the rows alternate, so each one is a change, which
  // is what the effects react to.
  struct Case {
    bool move;
  } cases[] = {{true}, {false}, {true}};
  for (const Case& c : cases) {
    scene.input->move = c.move;
    tw.Step();
    EXPECT_EQ(fx->moveSmoke->isPlaying(), c.move);
    EXPECT_EQ(fx->idleSmoke->isPlaying(), !c.move);
    for (const auto& skid : fx->skidMarks) EXPECT_EQ(skid->emitting(), !c.move);
  }
}

}  // namespace
}  // namespace game
