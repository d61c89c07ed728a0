/*
 * Checks when 2D contact callbacks fire, on which objects and in what order, including for
 * colliders with no body that are moved through their transforms. Each test places tagged pieces
 * in a ContactWorld, adds colliders and a ContactRecorder, steps frame by frame and compares the
 * log with what is expected. A pair gives one enter, a stay on each later step of overlap, and an
 * exit when it parts by moving or by its layers; disabling, destroying or changing the trigger
 * flag ends it without one. The number of steps in a test therefore fixes the length of its log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/quaternion.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/engine/physics2d/contact_recorder.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

using Strings = std::vector<std::string>;
using MakeCollider = std::function<Collider2D*(GameObject*)>;

// These helpers return the collider so that a test can set its trigger flag in the same
// expression. The shapes are at most one unit wide, so pieces 5 apart are clear of each other and
// pieces 0.5 apart overlap.
Collider2D* Box(GameObject* go) { return go->AddComponent<BoxCollider2D>(Vector2{1.0f, 1.0f}); }
Collider2D* Circle(GameObject* go) { return go->AddComponent<CircleCollider2D>(0.5f); }
Collider2D* Triangle(GameObject* go) {
  return go->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}});
}
Collider2D* Capsule(GameObject* go) { return go->AddComponent<CapsuleCollider2D>(Vector2{0.5f, 1.0f}); }

// One fixed step per frame (the first frame included) keeps the counting simple.
struct ContactWorld : TestWorld {
  ContactWorld() { SetFrameTime(0.02f); }
};

struct PairCase {
  // Becomes the suffix of the generated test's name, so it must be unique in its table and hold no
  // spaces.
  const char* name;
  MakeCollider a, b;
  bool aTrigger, bTrigger;
};

class TransformMovedPairTest : public ::testing::TestWithParam<PairCase> {};

// Neither side has a body: both are moved by their transforms and still report.
TEST_P(TransformMovedPairTest, EnterStayExitWithThePartnersTag) {
  const PairCase& c = GetParam();
  ContactWorld tw;
  GameObject* a = Piece("A", "a", {0.0f, 0.0f});
  GameObject* b = Piece("B", "b", {5.0f, 0.0f});
  c.a(a)->SetIsTrigger(c.aTrigger);
  c.b(b)->SetIsTrigger(c.bTrigger);
  auto* ra = a->AddComponent<ContactRecorder>();
  auto* rb = b->AddComponent<ContactRecorder>();
  tw.Step(2);
  // The small y offset keeps the shapes from lining up exactly. The three steps that follow give
  // one enter and two stays; the enter step adds no stay of its own.
  MoveTo(b, {0.5f, 0.1f});
  tw.Step(3);
  MoveTo(b, {5.0f, 0.0f});
  // The first of these steps reports the exit. The second must add nothing, which the exact
  // comparison of the logs checks.
  tw.Step(2);

  // One trigger is enough to make the whole pair a trigger pair, and both sides then hear the
  // trigger callbacks, the solid one too.
  const std::string kind = c.aTrigger || c.bTrigger ? "trigger " : "collision ";
  EXPECT_EQ(ra->log, (Strings{kind + "enter:b", kind + "stay:b", kind + "stay:b", kind + "exit:b"}));
  EXPECT_EQ(rb->log, (Strings{kind + "enter:a", kind + "stay:a", kind + "stay:a", kind + "exit:a"}));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TransformMovedPairTest,
    ::testing::Values(PairCase{"BoxBox", Box, Box, false, false}, PairCase{"BoxTriggerBox", Box, Box, true, false},
                      PairCase{"TriggerTrigger", Circle, Box, true, true},
                      PairCase{"CircleCircle", Circle, Circle, false, false},
                      PairCase{"PolygonCircleTrigger", Triangle, Circle, false, true},
                      PairCase{"CapsuleBox", Capsule, Box, false, false},
                      PairCase{"CapsuleTrianglesTrigger", Capsule, Triangle, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformMovedContactTest, SolidPairGivesContactPointsWithNormalsFromThePartner) {
  ContactWorld tw;
  GameObject* a = Piece("A", "a", {0.0f, 0.0f});
  // Unit boxes 0.9 apart overlap by 0.1 in x but fully in y, so the shortest way out, and with it
  // the normal, lies along x.
  GameObject* b = Piece("B", "b", {0.9f, 0.0f});
  Box(a);
  Box(b);
  auto* ra = a->AddComponent<ContactRecorder>();
  auto* rb = b->AddComponent<ContactRecorder>();
  tw.Step(2);
  // Two steps ran, but the recorder keeps a Collision2D for enters only, so the stay of the second
  // step adds none. The asserts stop the test before an empty list is indexed.
  ASSERT_EQ(ra->collisions.size(), 1u);
  ASSERT_EQ(rb->collisions.size(), 1u);
  const Collision2D& ca = ra->collisions[0];
  EXPECT_EQ(ca.gameObject, b);
  // Seen from A, gameObject and rigidbody belong to the partner, while otherCollider is A's own.
  // The partner has no body, hence the null below.
  EXPECT_EQ(ca.otherCollider, a->GetComponent<Collider2D>());
  EXPECT_EQ(ca.rigidbody, nullptr);
  ASSERT_GT(ca.contactCount(), 0);
  EXPECT_NEAR(ca.contacts[0].normal.x, -1.0f, 1e-4f);  // from B towards A
  EXPECT_LT(ca.contacts[0].separation, 0.0f);
  EXPECT_NEAR(rb->collisions[0].contacts[0].normal.x, 1.0f, 1e-4f);
}

TEST(TransformMovedContactTest, CollidersOfOneObjectDoNotMeetEachOther) {
  ContactWorld tw;
  GameObject* a = Piece("A", "a", {0.0f, 0.0f});
  Box(a);
  // The circle lies wholly inside the box, so the pair would report on the first step if colliders
  // of one object were tested against each other.
  Circle(a);
  auto* ra = a->AddComponent<ContactRecorder>();
  tw.Step(3);
  EXPECT_TRUE(ra->log.empty());
}

TEST(TransformMovedContactTest, MovedWithAParentAndReportedToTheBodysObject) {
  ContactWorld tw;
  GameObject* board = Piece("Board", "board", {0.0f, 0.0f});
  GameObject* car = Piece("Car", "car", {10.0f, 0.0f});
  car->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  GameObject* wheel = Piece("Wheel", "wheel", {10.0f, 0.0f}, car->transform());
  Box(board);
  Circle(wheel);
  auto* onCar = car->AddComponent<ContactRecorder>();
  // The collider sits on the wheel and the body on its parent, so one contact is reported to both
  // objects, once each.
  auto* onWheel = wheel->AddComponent<ContactRecorder>();
  tw.Step(2);
  MoveTo(car, {0.5f, 0.0f});  // the wheel follows its parent
  tw.Step(1);
  EXPECT_EQ(onWheel->log, (Strings{"collision enter:board"}));
  EXPECT_EQ(onCar->log, (Strings{"collision enter:board"}));
  // As with otherCollider, the "other" body is the receiver's own: the one on the car that the
  // wheel's collider belongs to.
  EXPECT_EQ(onWheel->collisions[0].otherRigidbody, car->GetComponent<Rigidbody2D>());
}

// Puzzle pieces on a UI canvas: children of a scaled root placed at the screen centre, sized and
// dragged in canvas units (hundreds of them), with no bodies.
TEST(TransformMovedContactTest, PiecesOnAScaledCanvasMeetAndPart) {
  ContactWorld tw;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->transform()->SetPosition({540.0f, 960.0f, 0.0f});
  canvas->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  GameObject* piece = Piece("Piece", "piece", {0.0f, 0.0f}, canvas->transform());
  GameObject* slot = Piece("Slot", "slot", {0.0f, 0.0f}, canvas->transform());
  // Piece sets a world position, so the canvas places are set afterwards as local ones. The root's
  // scale of 1.5 turns the 500 units between them in x into 750 in the world.
  piece->transform()->SetLocalPosition({-300.0f, 0.0f, 0.0f});
  slot->transform()->SetLocalPosition({200.0f, 100.0f, 0.0f});
  piece->AddComponent<BoxCollider2D>(Vector2{120.0f, 120.0f});
  // The vertex (0, 0) cuts a notch into the top side, so the outline is concave and cannot be
  // handled as a single convex shape.
  slot->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{-50, -50}, {50, -50}, {50, 50}, {0, 0}, {-50, 50}})
      ->SetIsTrigger(true);
  auto* onPiece = piece->AddComponent<ContactRecorder>();
  auto* onSlot = slot->AddComponent<ContactRecorder>();
  tw.Step(2);
  EXPECT_TRUE(onPiece->log.empty());

  // In canvas units the piece now covers x 40 to 160 and y -40 to 80, and the slot's lower left
  // corner is at (150, 50): they share an area of 10 by 30 there, away from the notch.
  piece->transform()->SetLocalPosition({100.0f, 20.0f, 0.0f});  // 95 units apart: overlapping
  tw.Step(2);
  piece->transform()->SetLocalPosition({-300.0f, 0.0f, 0.0f});
  tw.Step(1);

  EXPECT_EQ(onPiece->log, (Strings{"trigger enter:slot", "trigger stay:slot", "trigger exit:slot"}));
  EXPECT_EQ(onSlot->log, (Strings{"trigger enter:piece", "trigger stay:piece", "trigger exit:piece"}));
}

// ---------------------------------------------------------------- leaving mid-overlap

struct LeaveCase {
  const char* name;
  std::function<void(GameObject* b)> leave;
  // An empty function marks a way of leaving that cannot be undone; the test then ends after
  // checking that the log stays still.
  std::function<void(GameObject* b)> comeBack;  // none when it cannot
};

class LeaveWhileTouchingTest : public ::testing::TestWithParam<LeaveCase> {};

// The pair is forgotten: no exit, no stays; coming back while overlapping is a new enter.
TEST_P(LeaveWhileTouchingTest, NoExitThenNewEnter) {
  const LeaveCase& c = GetParam();
  ContactWorld tw;
  GameObject* a = Piece("A", "a", {0.0f, 0.0f});
  GameObject* b = Piece("B", "b", {0.5f, 0.0f});
  Box(a)->SetIsTrigger(true);
  Box(b);
  auto* ra = a->AddComponent<ContactRecorder>();
  tw.Step(2);
  ASSERT_EQ(ra->log, (Strings{"trigger enter:b", "trigger stay:b"}));

  c.leave(b);
  tw.Step(1);  // a deferred destroy still sees this step
  // Taken after the step rather than assumed to be 2, because a deferred destroy may add one more
  // stay. From here on the log must not grow in any of the cases.
  const size_t seen = ra->log.size();
  tw.Step(3);
  EXPECT_EQ(ra->log.size(), seen);
  EXPECT_EQ(ra->CountContaining("exit"), 0);
  if (!c.comeBack) return;
  c.comeBack(b);
  tw.Step(1);
  EXPECT_EQ(ra->log.back(), "trigger enter:b");
  // Two enters with no exit between them: code that counts partners by enter and exit cannot rely
  // on the two being balanced.
  EXPECT_EQ(ra->Count("trigger enter:b"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveWhileTouchingTest,
    ::testing::Values(
        LeaveCase{"DisableCollider", [](GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); },
                  [](GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(true); }},
        LeaveCase{"DeactivateObject", [](GameObject* b) { b->SetActive(false); },
                  [](GameObject* b) { b->SetActive(true); }},
        LeaveCase{"DestroyImmediate", [](GameObject* b) { Object::DestroyImmediate(b); }, {}},
        LeaveCase{"DestroyDeferred", [](GameObject* b) { Object::Destroy(b); }, {}},
        LeaveCase{"DestroyCollider", [](GameObject* b) { Object::DestroyImmediate(b->GetComponent<Collider2D>()); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST, so it does not use the parameterised fixture of the same name. The old kind ends
// without a "collision exit", and the step after the switch gives an enter and not a stay.
TEST(LeaveWhileTouchingTest, SwitchingIsTriggerStartsTheNewKindWithAnEnter) {
  ContactWorld tw;
  GameObject* a = Piece("A", "a", {0.0f, 0.0f});
  GameObject* b = Piece("B", "b", {0.5f, 0.0f});
  Box(a);
  Collider2D* bc = Box(b);
  auto* ra = a->AddComponent<ContactRecorder>();
  tw.Step(1);
  bc->SetIsTrigger(true);
  tw.Step(1);
  EXPECT_EQ(ra->log, (Strings{"collision enter:b", "trigger enter:b"}));
}

// A thrown piece switches its own collider off when it hits: the partner still hears of the hit,
// and switching it on again while they overlap counts as a new hit.
TEST(CallbackTest, DisablingOwnColliderInEnterStillTellsThePartner) {
  ContactWorld tw;
  GameObject* robber = Piece("Robber", "robber", {0.0f, 0.0f});
  GameObject* baton = Piece("Baton", "baton", {3.0f, 0.0f});
  Box(robber);
  Collider2D* batonCollider = Triangle(baton);
  batonCollider->SetIsTrigger(true);
  auto* rr = robber->AddComponent<ContactRecorder>();
  auto* rbat = baton->AddComponent<ContactRecorder>();
  int hits = 0;
  // Runs inside the callback, while the pair is still being reported. The collider is off again
  // after every hit, so no stay or exit follows, and the second hit needs it switched on by hand.
  rbat->onEnter = [&](Collider2D* other) {
    if (other->CompareTag("robber")) ++hits;
    batonCollider->SetEnabled(false);
  };
  tw.Step(1);
  MoveTo(baton, {0.2f, 0.0f});
  tw.Step(3);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(rr->log, (Strings{"trigger enter:baton"}));
  batonCollider->SetEnabled(true);
  // The baton has not moved since the first hit; only the switching on makes this a new enter.
  tw.Step(1);
  EXPECT_EQ(hits, 2);
}

TEST(CallbackTest, DestroyingThePartnerInACallbackSkipsItsOwnCallbacks) {
  ContactWorld tw;
  GameObject* paw = Piece("Paw", "paw", {0.0f, 0.0f});
  GameObject* food = Piece("Food", "food", {0.3f, 0.0f});
  Circle(paw)->SetIsTrigger(true);
  Box(food);
  auto* rp = paw->AddComponent<ContactRecorder>();
  Strings heardByFood;
  // The food is destroyed during the step together with its recorder, whose log cannot be read
  // afterwards. The copy in a local list outlives it.
  food->AddComponent<ContactRecorder>()->copyTo = &heardByFood;
  // The recorder writes its entry before it calls onEnter, so the paw's log has the enter although
  // the partner is gone when the callback returns. No exit follows for a destroyed partner.
  rp->onEnter = [](Collider2D* other) { Object::DestroyImmediate(other->gameObject()); };
  tw.Step(3);
  EXPECT_EQ(rp->log, (Strings{"trigger enter:food"}));
  EXPECT_TRUE(heardByFood.empty());  // the paw's side came first (lower creation order)
}

// A marker that sets a flag on enter and clears it on any exit must see a swap as exit, enter.
TEST(CallbackTest, ExitsOfAStepComeBeforeItsEnters) {
  ContactWorld tw;
  GameObject* incoming = Piece("In", "in", {5.0f, 0.0f});  // created first: its pair sorts first
  GameObject* marker = Piece("Marker", "marker", {0.0f, 0.0f});
  GameObject* leaving = Piece("Out", "out", {0.3f, 0.0f});
  Box(incoming);
  Box(marker)->SetIsTrigger(true);
  Box(leaving);
  auto* rm = marker->AddComponent<ContactRecorder>();
  tw.Step(1);
  MoveTo(leaving, {-5.0f, 0.0f});
  // Both moves fall between the same two steps, so one step has an exit and an enter to report.
  // Handled purely in pair order, "in" would come first.
  MoveTo(incoming, {0.3f, 0.0f});
  tw.Step(1);
  EXPECT_EQ(rm->log, (Strings{"trigger enter:out", "trigger exit:out", "trigger enter:in"}));
}

TEST(CallbackTest, AnInstantiatedCopyTakesPartOnItsOwn) {
  ContactWorld tw;
  GameObject* slot = Piece("Slot", "slot", {0.0f, 0.0f});
  Box(slot)->SetIsTrigger(true);
  auto* rs = slot->AddComponent<ContactRecorder>();
  GameObject* original = Piece("Car", "car", {5.0f, 0.0f});
  Box(original);
  GameObject* copy = Object::Instantiate(original, Vector3{0.4f, 0.0f, 0.0f}, Quaternion::identity());
  // The copy would otherwise carry the original's tag, and the log could not tell which of the two
  // was met. The original stays at x = 5, out of reach.
  copy->SetTag("copy");
  tw.Step(1);
  EXPECT_EQ(rs->log, (Strings{"trigger enter:copy"}));
}

TEST(CallbackTest, DisabledBehavioursReceiveToo) {
  ContactWorld tw;
  GameObject* a = Piece("A", "a", {0.0f, 0.0f});
  GameObject* b = Piece("B", "b", {0.5f, 0.0f});
  Box(a);
  Box(b);
  auto* ra = a->AddComponent<ContactRecorder>();
  // Disabling the recorder stops neither its callbacks nor the contact; only the collider's own
  // switch does that, as the leaving cases show.
  ra->SetEnabled(false);
  tw.Step(1);
  EXPECT_EQ(ra->log, (Strings{"collision enter:b"}));
}

// ---------------------------------------------------------------- layers

TEST(LayerMatrixTest, IgnoredLayersNeitherMeetNorReportUntilAllowedAgain) {
  ContactWorld tw;
  GameObject* a = Piece("A", "a", {0.0f, 0.0f});
  GameObject* b = Piece("B", "b", {0.5f, 0.0f});
  a->SetLayer(8);
  b->SetLayer(9);
  Box(a);
  Box(b)->SetIsTrigger(true);
  auto* ra = a->AddComponent<ContactRecorder>();
  Physics2D::IgnoreLayerCollision(8, 9);
  // Set as (8, 9) and asked as (9, 8): the matrix is symmetric, and the order of the layers does
  // not matter.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  tw.Step(3);
  EXPECT_TRUE(ra->log.empty());
  Physics2D::IgnoreLayerCollision(8, 9, false);
  // The pieces have overlapped all along, yet allowing the layers counts as a fresh meeting and
  // starts with an enter.
  tw.Step(1);
  EXPECT_EQ(ra->log, (Strings{"trigger enter:b"}));
  // Unlike a collider that is disabled or destroyed, a touching pair whose layers become ignored
  // does get its exit.
  Physics2D::IgnoreLayerCollision(9, 8);  // while touching: the pair ends
  tw.Step(1);
  EXPECT_EQ(ra->log.back(), "trigger exit:b");
}

TEST(LayerMatrixTest, DynamicBodyFallsThroughAnIgnoredLayer) {
  ContactWorld tw;
  GameObject* ground = Piece("Ground", "ground", {0.0f, 0.0f});
  ground->SetLayer(3);
  ground->AddComponent<BoxCollider2D>(Vector2{10.0f, 1.0f});
  GameObject* ball = Piece("Ball", "ball", {0.0f, 1.5f});
  ball->SetLayer(4);
  ball->AddComponent<Rigidbody2D>();
  Circle(ball);
  auto* rball = ball->AddComponent<ContactRecorder>();
  Physics2D::IgnoreLayerCollision(3, 4);
  tw.Step(40);
  EXPECT_TRUE(rball->log.empty());
  // The ground ends at y = -0.5 and the ball's radius is 0.5, so below -1 it has passed right
  // through. Forty steps (0.8 s) at 9.81 fall about 3.2 and end near -1.7; a ball held up would
  // rest at about y = 1.
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

}  // namespace
}  // namespace engine::testing
