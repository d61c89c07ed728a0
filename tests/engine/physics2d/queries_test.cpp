/*
 * Runs point, circle and ray queries against a fixed set of colliders, then gives the engine
 * shapes and values it has to reject. Each QueryScene test gets its own world with colliders named
 * A to I, and hits are compared by the name of the object they belong to. The point and ray tables
 * each run through one test body, while ordering, circles, moves and bounds have tests of their
 * own. The degenerate shapes share a world with one good collider and are stepped, so that
 * contacts and logged warnings are checked as well as hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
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

// Both values go into the tables as inputs: NaN must lead to a miss, while infinity is a valid
// length for a ray without an end.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A miss arrives as a null collider; checking for it here lets hits and misses go through the same
// string comparison.
std::string NameOf(const Collider2D* c) { return c ? c->gameObject()->name() : ""; }

GameObject* At(const char* name, Vector2 p, int layer = 0, float z = 0.0f) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition({p.x, p.y, z});
  go->SetLayer(layer);
  return go;
}

// Shapes of every kind, turned, scaled, on several layers; built fresh for each test.
class QueryScene : public ::testing::Test {
 protected:
  // googletest builds the fixture, and with it tw, before it calls SetUp, so these objects land in
  // the fresh world. On the line y = 0, A covers x from -1 to 1 and B covers 2 to 4; several tests
  // rely on the gap between them, so moving either one changes their results.
  void SetUp() override {
    At("A", {0, 0}, 8)->AddComponent<BoxCollider2D>(Vector2{2, 2});
    At("B", {3, 0}, 9)->AddComponent<CircleCollider2D>(1.0f)->SetIsTrigger(true);
    // A thin bar turned about its centre. Points on its diagonal are inside while points straight
    // to the right soon fall outside, which tells a real shape test from a test against the
    // bounds.
    GameObject* c = At("C", {6, 0});
    c->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
    c->AddComponent<BoxCollider2D>(Vector2{2.0f, 0.2f});
    At("D", {0, 5})->AddComponent<PolygonCollider2D>(
        std::vector<Vector2>{{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});  // an L
    At("E", {3, 5})->AddComponent<CapsuleCollider2D>(Vector2{1, 3});
    GameObject* f = At("F", {6, 5});
    // A circle cannot become an ellipse, so uneven scale has to pick one axis. The larger one
    // counts: the radius becomes 0.5 * 2 = 1, and a point 0.9 above the centre is inside.
    f->transform()->SetLocalScale({2, 1, 1});
    f->AddComponent<CircleCollider2D>(0.5f);
    At("G", {10, 0}, Physics2D::kIgnoreRaycastLayer)->AddComponent<BoxCollider2D>();
    At("H", {0, -5}, 0, 5.0f)->AddComponent<BoxCollider2D>(Vector2{2, 2});
    At("I", {0, -5}, 0, -1.0f)->AddComponent<BoxCollider2D>();
  }
  TestWorld tw;
};

struct PointCase {
  const char* name;
  Vector2 point;
  LayerMask mask;
  bool hitTriggers;
  const char* expected;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from QueryScene.
class OverlapPointTest : public QueryScene, public ::testing::WithParamInterface<PointCase> {};

TEST_P(OverlapPointTest, FindsTheColliderHoldingThePoint) {
  const PointCase& c = GetParam();
  // This is a static setting and not an argument of the query, so each case sets it first, also
  // when it wants true.
  Physics2D::SetQueriesHitTriggers(c.hitTriggers);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point, c.mask)), c.expected);
}

// Leaves out the layer G is on, so (10, 0) finds nothing with this mask and finds G with
// Everything.
const LayerMask kDefault = Physics2D::DefaultRaycastLayers();

// The points sit close to the edges. (6.6, 0.6) is 0.85 along C's length, inside its half length
// of 1, while (6.6, 0) is 0.42 off its axis, beyond the half width of 0.1. E's upper cap has its
// centre at (3, 6) and radius 0.5: (3, 6.4) is 0.4 away and inside, (3.45, 6.45) is 0.64 away and
// outside, though still within the bounds.
INSTANTIATE_TEST_SUITE_P(
    Points, OverlapPointTest,
    ::testing::Values(PointCase{"InsideBox", {0.9f, 0.9f}, kDefault, true, "A"},
                      PointCase{"OutsideBox", {1.1f, 0}, kDefault, true, ""},
                      PointCase{"MaskLeavesBoxOut", {0, 0}, LayerMask::Of({9}), true, ""},
                      PointCase{"MaskPicksBox", {0, 0}, LayerMask::Of({8}), true, "A"},
                      PointCase{"Trigger", {3, 0.9f}, kDefault, true, "B"},
                      PointCase{"TriggerSkipped", {3, 0.9f}, kDefault, false, ""},
                      PointCase{"TurnedBoxAlongItsLength", {6.6f, 0.6f}, kDefault, true, "C"},
                      PointCase{"TurnedBoxBesideIt", {6.6f, 0}, kDefault, true, ""},
                      PointCase{"ConcaveArm", {1.5f, 5.25f}, kDefault, true, "D"},
                      PointCase{"ConcaveOtherArm", {0.25f, 6.5f}, kDefault, true, "D"},
                      PointCase{"ConcaveNotch", {1.5f, 6.5f}, kDefault, true, ""},
                      PointCase{"CapsuleCap", {3, 6.4f}, kDefault, true, "E"},
                      PointCase{"CapsuleCorner", {3.45f, 6.45f}, kDefault, true, ""},
                      PointCase{"CapsuleSide", {3.45f, 5}, kDefault, true, "E"},
                      PointCase{"ScaledCircleKeepsRound", {6, 5.9f}, kDefault, true, "F"},
                      PointCase{"IgnoreRaycastLayerLeftOut", {10, 0}, kDefault, true, ""},
                      PointCase{"IgnoreRaycastLayerAsked", {10, 0}, LayerMask::Everything(), true, "G"},
                      PointCase{"NearestTheCameraFirst", {0, -5}, kDefault, true, "I"},
                      PointCase{"NaNPoint", {kNaN, 0}, kDefault, true, ""},
                      PointCase{"MaskOfNothing", {0, 0}, LayerMask::Nothing(), true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// In rows that expect a miss, hitDistance and normal are filler and never compared.
struct RayCase {
  const char* name;
  Vector2 origin, direction;
  float distance;
  LayerMask mask;
  const char* expected;
  float hitDistance;
  Vector2 normal;
};

class RaycastTest : public QueryScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FirstHit) {
  const RayCase& c = GetParam();
  RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
  // A wrong name ends the test here, so distance and normal are not compared with those of some
  // other collider.
  ASSERT_EQ(NameOf(hit.collider), c.expected);
  if (!hit) return;
  EXPECT_EQ(hit.transform, hit.collider->transform());
  EXPECT_NEAR(hit.distance, c.hitDistance, 0.02f);
  EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
  EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
  // The point is rebuilt from the unit direction and the reported distance, so the distance must
  // be in world units even when the given direction is 10 long.
  Vector2 expectedPoint = c.origin + c.direction.normalized() * hit.distance;
  EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-3f);
  EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-3f);
  // An infinite ray has no length to take a fraction of, and a negative one has already returned
  // as a miss. For LongDirectionIsNormalized the fraction is 4 / 5 = 0.8.
  if (std::isfinite(c.distance) && c.distance > 0) {
    EXPECT_NEAR(hit.fraction, hit.distance / c.distance, 1e-4f);
  }
}

// Distances follow from the scene: from x = -5 it is 4 to A's left side at -1 and 7 to B's at 2,
// and from y = 10 it is 3.5 down to E's top at 6.5. A ray that starts inside a collider hits at
// distance 0 with a normal against its direction, and a zero direction works as a point test at
// the origin.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(RayCase{"FromTheLeft", {-5, 0}, {1, 0}, kInf, kDefault, "A", 4, {-1, 0}},
                      RayCase{"MaskLooksThrough", {-5, 0}, {1, 0}, kInf, LayerMask::Of({9}), "B", 7, {-1, 0}},
                      RayCase{"TooShort", {-5, 0}, {1, 0}, 3.9f, kDefault, "", 0, {}},
                      RayCase{"LongDirectionIsNormalized", {-5, 0}, {10, 0}, 5, kDefault, "A", 4, {-1, 0}},
                      RayCase{"FromAbove", {3, 10}, {0, -1}, 20, kDefault, "E", 3.5f, {0, 1}},
                      RayCase{"OriginInside", {0, 0}, {0, 1}, 10, kDefault, "A", 0, {0, -1}},
                      RayCase{"ZeroDirectionPicks", {3, 0}, {0, 0}, kInf, kDefault, "B", 0, {0, 0}},
                      RayCase{"ZeroDirectionMisses", {1.5f, 0}, {0, 0}, kInf, kDefault, "", 0, {}},
                      RayCase{"NaNDirection", {-5, 0}, {kNaN, 0}, kInf, kDefault, "", 0, {}},
                      RayCase{"NegativeDistance", {-5, 0}, {1, 0}, -1, kDefault, "", 0, {}},
                      RayCase{"MaskOfNothing", {-5, 0}, {1, 0}, kInf, LayerMask::Nothing(), "", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything also lets in G, which the default mask would leave out. The other colliders lie well
// above or below the line y = 0.
TEST_F(QueryScene, RaycastAllIsOrderedByDistance) {
  std::vector<std::string> names;
  for (const RaycastHit2D& hit : Physics2D::RaycastAll({-5, 0}, {1, 0}, kInf, LayerMask::Everything())) {
    names.push_back(NameOf(hit.collider));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "G"}));
}

// At x = 1.5 a radius of 0.6 reaches from 0.9 to 2.1 and touches both A, which ends at 1, and B,
// which starts at 2. A radius of 0.4 reaches from 1.1 to 1.9 and stays in the gap.
TEST_F(QueryScene, OverlapCircleFindsEveryColliderItTouches) {
  std::vector<std::string> names;
  for (Collider2D* c : Physics2D::OverlapCircleAll({1.5f, 0}, 0.6f)) names.push_back(NameOf(c));
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({1.5f, 0}, 0.4f)), "");
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({1.5f, 0}, kNaN)), "");
}

// There is no Step between a change and the query after it, so the query itself has to pick up the
// new position or the disabled state.
TEST_F(QueryScene, QueriesSeeTransformMovesAtOnce) {
  GameObject* a = GameObject::Find("A");
  a->transform()->SetPosition({50, 0, 0});
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({50, 0})), "A");
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "");
  a->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({50, 0})), "");
}

// Asks the collider directly, without mask or scene.
TEST_F(QueryScene, ColliderOwnPointTestAndBounds) {
  auto* c = GameObject::Find("C")->GetComponent<Collider2D>();
  EXPECT_TRUE(c->OverlapPoint({6.6f, 0.6f}));
  EXPECT_FALSE(c->OverlapPoint({6.6f, 0.0f}));
  Bounds b = c->bounds();
  // Corners of a 2 x 0.2 box turned 45 degrees reach (1 + 0.1) / sqrt(2) from the centre.
  EXPECT_NEAR(b.center.x, 6.0f, 1e-4f);
  EXPECT_NEAR(b.extents.x, 1.1f / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(b.extents.y, 1.1f / std::sqrt(2.0f), 1e-4f);
  auto* d = GameObject::Find("D")->GetComponent<Collider2D>();
  EXPECT_FALSE(d->OverlapPoint({1.5f, 6.5f}));
  // D stands at y = 5 and is 2 high, so its bounds end at 7 and include the notch that the point
  // test above rejects.
  EXPECT_NEAR(d->bounds().max().y, 7.0f, 1e-4f);
}

// ---------------------------------------------------------------- bad input

struct BadCase {
  const char* name;
  std::function<void(GameObject* go)> make;
};

class DegenerateInputTest : public ::testing::TestWithParam<BadCase> {};

// A bad collider sits on a good one: it is never hit, never meets it, and warns once.
TEST_P(DegenerateInputTest, NoHitNoContactOneWarning) {
  // Bad is placed on Good, so a shape that was wrongly accepted would show up in the queries or in
  // the contact logs. The cases that set a position of their own move it away again.
  TestWorld tw;
  tw.SetFrameTime(0.02f);
  GameObject* good = Piece("Good", "good", {20, 0});
  good->AddComponent<BoxCollider2D>(Vector2{4, 4});
  auto* rgood = good->AddComponent<ContactRecorder>();
  GameObject* bad = Piece("Bad", "bad", {20, 0});
  GetParam().make(bad);
  auto* rbad = bad->AddComponent<ContactRecorder>();

  tw.Step(4);
  std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({20, 0});
  // Exactly one hit is asserted first, because the next line reads hits[0].
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(NameOf(hits[0]), "Good");
  EXPECT_EQ(NameOf(Physics2D::Raycast({20, 10}, {0, -1}).collider), "Good");
  EXPECT_TRUE(rgood->log.empty());
  EXPECT_TRUE(rbad->log.empty());
  EXPECT_FALSE(bad->GetComponent<Collider2D>()->OverlapPoint({20, 0}));
  // The object's name in quotes marks the lines that concern it. Four steps have run, so a warning
  // repeated in every step would push the count above one.
  int warnings = 0;
  for (const LogLine& line : tw.log().Snapshot()) warnings += line.message.find("'Bad'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DegenerateInputTest,
    ::testing::Values(
        BadCase{"ZeroSizeBox", [](GameObject* g) { g->AddComponent<BoxCollider2D>(Vector2{0, 0}); }},
        BadCase{"FlatBox", [](GameObject* g) { g->AddComponent<BoxCollider2D>(Vector2{0, 3}); }},
        BadCase{"ZeroRadius", [](GameObject* g) { g->AddComponent<CircleCollider2D>(0.0f); }},
        BadCase{"NegativeRadius", [](GameObject* g) { g->AddComponent<CircleCollider2D>(-1.0f); }},
        BadCase{"ZeroSizeCapsule", [](GameObject* g) { g->AddComponent<CapsuleCollider2D>(Vector2{0, 0}); }},
        BadCase{"TwoPoints",
                [](GameObject* g) { g->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{-1, 0}, {1, 0}}); }},
        BadCase{"NoPoints", [](GameObject* g) { g->AddComponent<PolygonCollider2D>(std::vector<Vector2>{}); }},
        BadCase{"CollinearPoints",
                [](GameObject* g) {
                  // Four points are enough in number, but they lie on one line and enclose no
                  // area, so a check on the count alone would let them through.
                  g->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{-1, 0}, {0, 0}, {1, 0}, {0.5f, 0}});
                }},
        BadCase{"RepeatedPoint",
                [](GameObject* g) { g->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {0, 0}, {0, 0}}); }},
        BadCase{"ZeroScale",
                [](GameObject* g) {
                  g->transform()->SetLocalScale({0, 1, 1});
                  g->AddComponent<BoxCollider2D>();
                }},
        BadCase{"NaNPosition",
                [](GameObject* g) {
                  g->transform()->SetPosition({kNaN, 0, 0});
                  g->AddComponent<BoxCollider2D>();
                }},
        BadCase{"NaNPositionDynamicBody",
                [](GameObject* g) {
                  // Here a dynamic body carries the bad position, so the simulation has to cope
                  // with it as well as the collider.
                  g->transform()->SetPosition({20, kNaN, 0});
                  g->AddComponent<Rigidbody2D>();
                  g->AddComponent<CircleCollider2D>();
                }},
        BadCase{"FarAway",
                [](GameObject* g) {
                  // 1e30 is still a finite float, so a test for NaN and infinity does not catch
                  // it.
                  g->transform()->SetPosition({1e30f, 0, 0});
                  g->AddComponent<BoxCollider2D>();
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DegenerateInputTest, BadForcesAndSettingsAreIgnored) {
  TestWorld tw;
  GameObject* go = Piece("Body", "body", {0, 0});
  auto* body = go->AddComponent<Rigidbody2D>();
  go->AddComponent<CircleCollider2D>();
  body->SetVelocity({kNaN, 1});
  body->AddForce({kInf, 0}, ForceMode2D::Impulse);
  body->MovePosition({kNaN, kNaN});
  body->SetMass(kNaN);
  // The whole vector has to be dropped, not just its NaN part: taking over the 0 for y would stop
  // the fall that is checked below.
  Physics2D::SetGravity({kNaN, 0});
  Physics2D::IgnoreLayerCollision(-1, 40);
  tw.Step(10);
  Vector3 p = go->transform()->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_LT(p.y, 0.0f);  // still falling under the default gravity
  EXPECT_FLOAT_EQ(body->mass(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
