/*
 * Steps a physics world by hand and checks what a body does under forces, gravity, drag, transform
 * moves, pushes, sleep and switches of its kinematic state. Each test makes a StepWorld before its
 * objects, changes a body or a transform, runs fixed steps of 0.02 s and reads the result back
 * from the body, the transform or a raycast. A force added between steps shows only after the next
 * one, so where the calls to Steps stand is part of what is tested.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_support.h"

namespace engine::testing {
namespace {

TEST(RigidbodyTest, ForceModesChangeVelocityByTheirRule) {
  struct Case {
    ForceMode mode;
    float expectedZ;  // after one 0.02 s step of (0, 0, 10) on a 2 kg body
  };
  // With 10 along z, 2 kg and 0.02 s the results are 0.1, 0.2, 5 and 10: Force and Impulse divide
  // by the mass, Force and Acceleration multiply by the step. No two are equal, so a mode handled
  // as another one fails.
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    StepWorld w;
    Rigidbody* body = AddBody(MakeBox("box", {0, 0, 0}), false, false, 2);
    w.Steps(1);
    body->AddForce({0, 0, 10}, c.mode);
    EXPECT_NEAR(body->velocity().z, 0, 1e-6f);  // applied by the next step
    w.Steps(1);
    EXPECT_NEAR(body->velocity().z, c.expectedZ, 1e-4f);
    w.Steps(1);  // forces last one step; impulses and changes are kept
    EXPECT_NEAR(body->velocity().z, c.expectedZ, 1e-4f);
  }
}

TEST(RigidbodyTest, GravityDragAndKinematicDecideHowABodyFalls) {
  struct Case {
    const char* name;
    bool kinematic;
    bool gravity;
    float drag;
    float minY, maxY;  // after 50 steps (1 s) from y = 10
  };
  // With gravity at 9.81, updating speed before position falls 9.81 * 0.02 * 0.02 * (1 + ... + 50)
  // = 5.003 and ends near y = 4.997. The closed form ends at 5.095, outside the band, so the band
  // also pins the way of integrating. Drag 2 holds the speed below 5 and leaves y near 7.25.
  const Case cases[] = {
      {"free fall", false, true, 0, 4.95f, 5.05f},
      {"drag slows it", false, true, 2, 7.1f, 7.4f},
      {"no gravity", false, false, 0, 9.999f, 10.001f},
      {"kinematic", true, true, 0, 9.999f, 10.001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepWorld w;
    GameObject* box = MakeBox("box", {0, 10, 0});
    Rigidbody* body = AddBody(box, c.kinematic, c.gravity);
    body->SetDrag(c.drag);
    w.Steps(50);
    const float y = box->transform()->position().y;
    EXPECT_GE(y, c.minY);
    EXPECT_LE(y, c.maxY);
    EXPECT_NEAR(body->position().y, y, 1e-4f);
  }
}

TEST(RigidbodyTest, TransformMovesTeleportDynamicBodiesAndLeadKinematicOnes) {
  StepWorld w;
  GameObject* dynamic = MakeBox("dynamic", {0, 0, 0});
  AddBody(dynamic, false, false)->SetVelocity({1, 0, 0});
  GameObject* kinematic = MakeBox("kinematic", {0, 0, 5});
  Rigidbody* lead = AddBody(kinematic, true);
  w.Steps(1);
  // The first step took the body to x = 0.02. Put back at x = 0 it must reach 0.02 again, not
  // 0.04, which also shows that the teleport kept its velocity.
  dynamic->transform()->SetPosition({0, 3, 0});
  kinematic->transform()->SetPosition({0, 0, 6});
  w.Steps(1);
  EXPECT_TRUE(Near(dynamic->transform()->position(), {0.02f, 3, 0}, 1e-3f));  // from where it was put
  EXPECT_TRUE(Near(lead->position(), {0, 0, 6}, 1e-5f));
  // Now the other direction: the move is asked of the body and must reach the transform with the
  // next step.
  lead->MovePosition({0, 0, 7});
  lead->MoveRotation(Quaternion::Euler(0, 90, 0));
  w.Steps(1);
  EXPECT_TRUE(Near(kinematic->transform()->position(), {0, 0, 7}, 1e-5f));
  EXPECT_NEAR(Quaternion::Angle(kinematic->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
}

TEST(RigidbodyTest, AKinematicBodyPushesADynamicOne) {
  StepWorld w;
  GameObject* pusher = MakeBox("pusher", {-2, 0, 0});
  Rigidbody* lead = AddBody(pusher, true);
  GameObject* crate = MakeBox("crate", {0, 0, 0});
  AddBody(crate, false, false);
  for (int i = 1; i <= 40; ++i) {
    // Advances 0.05 a step, 2.5 units a second, and at i = 40 stands at x = 0, where the crate
    // began.
    lead->MovePosition({-2 + 0.05f * static_cast<float>(i), 0, 0});
    w.Steps(1);
  }
  EXPECT_GT(crate->transform()->position().x, 0.5f);
  EXPECT_TRUE(Near(pusher->transform()->position(), {0, 0, 0}, 1e-4f));
}

TEST(RigidbodyTest, FrozenRotationIgnoresTorque) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    StepWorld w;
    GameObject* box = MakeBox("box", {0, 0, 0});
    Rigidbody* body = AddBody(box, false, false);
    if (frozen) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    // A spin of 5 rad/s over 10 steps (0.2 s) is about 1 rad or 57 degrees, so the 20 below leaves
    // ample room for damping.
    body->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    w.Steps(10);
    const float turned = Quaternion::Angle(box->transform()->rotation(), Quaternion::identity());
    if (frozen) {
      EXPECT_NEAR(turned, 0, 1e-3f);
    } else {
      EXPECT_GT(turned, 20.0f);
    }
  }
}

TEST(RigidbodyTest, ABodyWithoutCollidersStillMovesAndSleepStopsIt) {
  StepWorld w;
  GameObject* go = GameObject::Create("loose");
  go->transform()->SetPosition({0, 10, 0});
  // Added without AddBody, so the body has its default settings, and the fall shows that gravity
  // is among them. Ten steps at 9.81 drop it by about 0.22, more than the 0.1 asked for.
  Rigidbody* body = go->AddComponent<Rigidbody>();
  w.Steps(10);
  EXPECT_LT(go->transform()->position().y, 9.9f);
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  const float y = go->transform()->position().y;
  w.Steps(5);
  EXPECT_FLOAT_EQ(go->transform()->position().y, y);
  body->WakeUp();
  w.Steps(5);
  EXPECT_LT(go->transform()->position().y, y);
}

TEST(RigidbodyTest, SwitchingFromKinematicToDynamicKeepsTheVelocityGiven) {
  StepWorld w;
  GameObject* box = MakeBox("box", {0, 5, 0});
  Rigidbody* body = AddBody(box, true, false);
  box->GetComponent<BoxCollider>()->SetIsTrigger(true);
  w.Steps(3);
  // As a crash does: the body turns physical and is thrown at once.
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  box->GetComponent<BoxCollider>()->SetIsTrigger(false);
  // Given before a step has run with the body dynamic, so the push must survive the switch.
  body->AddForce({0, 0, 2.5f}, ForceMode::VelocityChange);
  w.Steps(1);
  EXPECT_NEAR(body->velocity().z, 2.5f, 1e-3f);
  EXPECT_LT(body->velocity().y, 0.0f);
}

TEST(RigidbodyTest, CollidersFollowTheBodyTheyBelongTo) {
  StepWorld w;
  GameObject* car = GameObject::Create("car");
  car->transform()->SetPosition({0, 0, 10});
  Rigidbody* body = AddBody(car, true);
  GameObject* crate = MakeBox("crate", {0, 0, 5});
  RaycastHit hit;
  // No step has run yet, so the query must find a collider that was only just made. The car has no
  // collider of its own; only the crate can be hit.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody(), nullptr);

  crate->transform()->SetParent(car->transform());  // becomes part of the car's body
  w.Steps(1);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody(), body);
  // A hit names the transform of the body, not that of the crate whose collider was struck.
  EXPECT_EQ(hit.transform(), car->transform());
  EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), body);

  body->SetEnabled(false);  // and static again without it
  w.Steps(1);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace engine::testing
