/*
 * Steps bodies through falls, pushes, teleports and turns, and checks the resulting transforms,
 * velocities and contact events. A test builds its objects, sets the body up, steps a known number
 * of times and compares with values worked out by hand. BodyWorld fixes the frame time at 0.02
 * seconds, so 50 steps make one second, and the expected numbers depend on that. ContactRecorder
 * components collect the collision events that the landing and pushing tests read afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/math/quaternion.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/engine/physics2d/contact_recorder.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// Set in the constructor so that no test can step before the frame time is fixed. Changing it
// would change nearly every expected position here.
struct BodyWorld : TestWorld {
  BodyWorld() { SetFrameTime(0.02f); }
};

// Turns the x axis by the rotation and measures its angle in the plane, in degrees from -180 to
// 180. This gives the z angle as long as the object is not tilted about x or y.
float RotationZ(const GameObject* go) {
  Vector3 r = go->transform()->rotation() * Vector3::right();
  return std::atan2(r.y, r.x) * 57.29578f;
}

struct GroundCase {
  const char* name;
  std::function<void(GameObject* ground)> make;
};

class FallOntoGroundTest : public ::testing::TestWithParam<GroundCase> {};

// The grounds are built differently, but each has its top at y = 0.5, so one set of numbers fits
// them all.
TEST_P(FallOntoGroundTest, BallLandsWithOneEnterAndRestsOnTop) {
  BodyWorld tw;
  GameObject* ground = Piece("Ground", "ground", {0.0f, 0.0f});
  GetParam().make(ground);
  GameObject* ball = Piece("Ball", "ball", {0.0f, 3.0f});
  auto* body = ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>(0.5f);
  auto* rball = ball->AddComponent<ContactRecorder>();
  auto* rground = ground->AddComponent<ContactRecorder>();

  // The ball drops 2 units before it touches, which takes about 0.64 seconds or 32 steps, so 100
  // leaves ample room. The assert guards collisions[0] below.
  ASSERT_TRUE(tw.RunUntil([&] { return !rball->collisions.empty(); }, 100));
  // This refers into the recorder's own list. The checks on it come before the next Step, which
  // could add entries and move the list in memory.
  const Collision2D& hit = rball->collisions[0];
  // The search includes children because in one case the collider sits on a child, while the event
  // still names the body on the parent.
  EXPECT_EQ(hit.collider, ground->GetComponentInChildren<Collider2D>());
  EXPECT_EQ(hit.rigidbody, ground->GetComponent<Rigidbody2D>());
  EXPECT_EQ(hit.otherRigidbody, body);
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground up to the ball
  EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_GT(hit.relativeVelocity.y, 4.0f);  // it came down at about 6 m/s
  ASSERT_EQ(rground->collisions.size(), 1u);
  // Each side sees the normal from its own point of view, so the ground gets the opposite of what
  // the ball got.
  EXPECT_NEAR(rground->collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);

  tw.Step(60);
  // The ground's top at 0.5 plus the ball's radius of 0.5 puts its centre at 1.
  EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
  EXPECT_NEAR(body->position().y, ball->transform()->position().y, 1e-5f);
  EXPECT_EQ(rball->CountContaining("collision enter:"), 1);
  EXPECT_EQ(rball->CountContaining("exit"), 0);
  // Sixty steps have passed since the landing; the bound leaves room for a few without a stay
  // event, but not for a ball that bounces or falls asleep early and goes quiet.
  EXPECT_GT(rball->CountContaining("collision stay:"), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, FallOntoGroundTest,
    ::testing::Values(GroundCase{"NoBody", [](GameObject* g) { g->AddComponent<BoxCollider2D>(Vector2{10.0f, 1.0f}); }},
                      GroundCase{"StaticBody",
                                 [](GameObject* g) {
                                   g->AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
                                   g->AddComponent<BoxCollider2D>(Vector2{10.0f, 1.0f});
                                 }},
                      GroundCase{"ScaledChildOfStaticBody",
                                 [](GameObject* g) {
                                   g->AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
                                   GameObject* top = GameObject::Create("Top", g->transform());
                                   top->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
                                   top->transform()->SetLocalScale({10.0f, 1.0f, 1.0f});
                                   // The scale stretches the box to 10 x 1, and the offset of 0.5
                                   // cancels the child's position of -0.5, so it covers the same
                                   // area as the other two grounds.
                                   top->AddComponent<BoxCollider2D>(Vector2{1.0f, 1.0f}, Vector2{0.0f, 0.5f});
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct MotionCase {
  const char* name;
  std::function<void(GameObject* go, Rigidbody2D* body)> setUp;
  int steps;
  Vector2 position;
  Vector2 velocity;
  // Used for position and velocity alike. The rows with 0.0 demand exact equality: those bodies
  // must not move at all.
  float tolerance;
};

class MotionTest : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MotionTest, PoseIsWrittenBackToTheTransform) {
  const MotionCase& c = GetParam();
  BodyWorld tw;
  GameObject* go = Piece("Body", "body", {0.0f, 0.0f});
  auto* body = go->AddComponent<Rigidbody2D>();
  go->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
  // Runs before the first step, so changes to type, mass or velocity are in force from the start.
  c.setUp(go, body);
  tw.Step(c.steps);
  Vector3 p = go->transform()->position();
  EXPECT_NEAR(p.x, c.position.x, c.tolerance);
  EXPECT_NEAR(p.y, c.position.y, c.tolerance);
  EXPECT_NEAR(body->velocity().x, c.velocity.x, c.tolerance);
  EXPECT_NEAR(body->velocity().y, c.velocity.y, c.tolerance);
}

// For 50 steps of 0.02 the formula gives 9.81 * 0.0004 * 1275 = 5.003, slightly more than the
// 4.905 of the exact parabola. The tolerance of 0.01 is small enough to tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Bodies, MotionTest,
    ::testing::Values(
        // Semi-implicit Euler: after n steps of h, y = -g h^2 n (n + 1) / 2.
        MotionCase{"FallsUnderGravity", [](GameObject*, Rigidbody2D*) {}, 50, {0.0f, -5.003f}, {0.0f, -9.81f}, 0.01f},
        MotionCase{"GravityScaleHalf", [](GameObject*, Rigidbody2D* b) { b->SetGravityScale(0.5f); }, 50,
                   {0.0f, -2.5016f}, {0.0f, -4.905f}, 0.01f},
        MotionCase{"Velocity",
                   [](GameObject*, Rigidbody2D* b) {
                     b->SetGravityScale(0.0f);
                     b->SetVelocity({1.0f, 2.0f});
                   },
                   10, {0.2f, 0.4f}, {1.0f, 2.0f}, 1e-4f},
        MotionCase{"ImpulseDividesByMass",
                   [](GameObject*, Rigidbody2D* b) {
                     // An impulse of 1 on a mass of 2 gives a velocity of 0.5, and 10 steps or 0.2
                     // seconds at that speed cover 0.1.
                     b->SetGravityScale(0.0f);
                     b->SetMass(2.0f);
                     b->AddForce({1.0f, 0.0f}, ForceMode2D::Impulse);
                     EXPECT_FLOAT_EQ(b->velocity().x, 0.5f);  // at once
                   },
                   10, {0.1f, 0.0f}, {0.5f, 0.0f}, 1e-4f},
        MotionCase{"KinematicMovePositionArrivesAndKeepsVelocity",
                   [](GameObject*, Rigidbody2D* b) {
                     b->SetBodyType(RigidbodyType2D::Kinematic);
                     // The move is done after one step; the second shows that no velocity is left
                     // over that would carry the body past its target.
                     b->MovePosition({1.0f, -2.0f});
                   },
                   2, {1.0f, -2.0f}, {0.0f, 0.0f}, 1e-5f},
        MotionCase{"StaticStays", [](GameObject*, Rigidbody2D* b) { b->SetBodyType(RigidbodyType2D::Static); }, 20,
                   {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f},
        MotionCase{"NotSimulatedStays", [](GameObject*, Rigidbody2D* b) { b->SetSimulated(false); }, 20, {0.0f, 0.0f},
                   {0.0f, 0.0f}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The 0.1 travelled before the move is discarded. Five more steps at speed 1 add another 0.1 to
// the new x of 10, and the velocity survives the jump.
TEST(TeleportTest, MovingTheTransformTeleportsADynamicBody) {
  BodyWorld tw;
  GameObject* go = Piece("Body", "body", {0.0f, 0.0f});
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetVelocity({1.0f, 0.0f});
  tw.Step(5);
  MoveTo(go, {10.0f, 3.0f});
  tw.Step(5);
  EXPECT_NEAR(go->transform()->position().x, 10.1f, 1e-4f);
  EXPECT_NEAR(go->transform()->position().y, 3.0f, 1e-5f);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
}

// At 90 degrees per second, one second gives a quarter turn. The loop builds a new world for each
// value, so the first body cannot affect the second.
TEST(RotationTest, AngularVelocityTurnsAboutZUnlessFrozen) {
  for (bool frozen : {false, true}) {
    BodyWorld tw;
    GameObject* go = Piece("Body", "body", {0.0f, 0.0f});
    auto* body = go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(frozen);
    body->SetAngularVelocity(90.0f);
    tw.Step(50);  // one second
    EXPECT_NEAR(RotationZ(go), frozen ? 0.0f : 90.0f, 0.5f) << "frozen " << frozen;
    EXPECT_NEAR(body->rotation(), frozen ? 0.0f : 90.0f, 0.5f);
  }
}

TEST(RotationTest, KinematicMoveRotationTurnsTheTransform) {
  BodyWorld tw;
  GameObject* go = Piece("Body", "body", {0.0f, 0.0f});
  auto* body = go->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  body->MoveRotation(30.0f);
  tw.Step(1);
  EXPECT_NEAR(RotationZ(go), 30.0f, 1e-3f);
  EXPECT_NEAR(body->angularVelocity(), 0.0f, 1e-5f);
}

// The pusher ends at x = 0.5, and two boxes 1 wide that touch have centres 1 apart, so the crate
// should be near 1.5. Contact is held all the way, so one enter event is expected.
TEST(KinematicTest, PushesADynamicBodyOutOfItsWay) {
  BodyWorld tw;
  GameObject* pusher = Piece("Pusher", "pusher", {-2.0f, 0.0f});
  auto* kin = pusher->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  pusher->AddComponent<BoxCollider2D>();
  GameObject* crate = Piece("Crate", "crate", {0.0f, 0.0f});
  crate->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  crate->AddComponent<BoxCollider2D>();
  auto* rc = crate->AddComponent<ContactRecorder>();
  kin->SetVelocity({5.0f, 0.0f});
  tw.Step(25);  // the pusher travels 2.5
  EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-4f);
  EXPECT_GT(crate->transform()->position().x, 1.4f);
  EXPECT_EQ(rc->Count("collision enter:pusher"), 1);
}

}  // namespace
}  // namespace engine::testing
