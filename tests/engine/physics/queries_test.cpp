/*
 * Checks which colliders the ray, overlap and sphere queries report, in what order, with which
 * details and at which moment relative to a physics step. Each test creates a StepWorld, places
 * colliders in it and then asks through the static Physics calls. Result lists are flattened to
 * strings of object names, so one comparison covers membership, order and count. RayRow shares one
 * row of boxes between the ray tests; its world is a member and therefore exists before SetUp
 * fills it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/physics/physics_test_support.h"

namespace engine::testing {
namespace {

// Joins the names with single spaces and gives "" for an empty list, so object names in these
// scenes must hold no spaces themselves.
std::string Names(const std::vector<RaycastHit>& hits) {
  std::string out;
  for (const RaycastHit& h : hits) out += (out.empty() ? "" : " ") + h.collider()->gameObject()->name();
  return out;
}

std::string Names(const std::vector<Collider*>& colliders) {
  std::string out;
  for (const Collider* c : colliders) out += (out.empty() ? "" : " ") + c->gameObject()->name();
  return out;
}

// Along +x from the origin: a (layer 0) at 2, zone (trigger, layer 0) at 3, b (layer 8) at 4,
// c (layer 0) at 6, far (layer 0) at 1000; every box 1 wide.
class RayRow : public ::testing::Test {
 protected:
  // c is made before a and b on purpose of order: a result left in creation order would begin with
  // c and fail the checks that expect nearest first.
  void SetUp() override {
    MakeBox("c", {6, 0, 0});
    MakeBox("a", {2, 0, 0});
    MakeBox("b", {4, 0, 0})->SetLayer(8);
    MakeBox("zone", {3, 0, 0}, Vector3::one(), true);
    MakeBox("far", {1000, 0, 0});
  }
  StepWorld w;
};

TEST_F(RayRow, RaycastAllIsOrderedAndFiltered) {
  struct Case {
    const char* name;
    float maxDistance;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const char* hits;
  };
  // The "short" row ends at x = 3: the near faces of a (1.5) and zone (2.5) lie within it, that of
  // b (3.5) does not. An empty mask finds nothing even when triggers are asked for.
  const Case cases[] = {
      {"everything", Mathf::Infinity, LayerMask::Everything(), QueryTriggerInteraction::UseGlobal, "a zone b c far"},
      {"ignore triggers", Mathf::Infinity, LayerMask::Everything(), QueryTriggerInteraction::Ignore, "a b c far"},
      {"layer 8 only", Mathf::Infinity, LayerMask::Of({8}), QueryTriggerInteraction::UseGlobal, "b"},
      {"short", 3.0f, LayerMask::Everything(), QueryTriggerInteraction::UseGlobal, "a zone"},
      {"mask of nothing", Mathf::Infinity, LayerMask::Nothing(), QueryTriggerInteraction::Collide, ""},
  };
  // Lives outside the loop so that it still holds the previous case's hits when the next query
  // fills it.
  std::vector<RaycastHit> reused;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers);
    EXPECT_EQ(Names(hits), c.hits);
    // Starts at 1 so that lists of no or one hit pass without a comparison; equal distances are
    // allowed.
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    // The same answer into a reused list, which is cleared first.
    reused.push_back(RaycastHit{});
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, reused, c.maxDistance, c.mask, c.triggers),
              static_cast<int>(hits.size()));
    EXPECT_EQ(Names(reused), c.hits);
  }
}

TEST_F(RayRow, RaycastGivesTheNearestHitWithItsDetails) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0.2f, 0}, {2, 0, 0}, hit));  // the direction's length does not matter
  EXPECT_EQ(hit.collider()->gameObject()->name(), "a");
  // Distance is in world units, not multiples of the direction: the face of a is at 2 - 0.5 = 1.5,
  // although the direction is 2 long.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  EXPECT_TRUE(Near(hit.point, {1.5f, 0.2f, 0}, 1e-3f));
  EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-3f));
  EXPECT_EQ(hit.rigidbody(), nullptr);
  // With no body on the object, the hit's transform is the collider's own; a hit on a body gives
  // the body's instead.
  EXPECT_EQ(hit.transform(), hit.collider()->transform());

  // The mask lets the ray pass through a, which is nearer, and the same hit object is filled anew.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Mathf::Infinity, LayerMask::Of({8})));
  EXPECT_EQ(hit.gameObject()->name(), "b");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.0f));
}

TEST_F(RayRow, TriggersFollowTheGlobalSettingUnlessTheQuerySays) {
  const Vector3 above{3, 5, 0}, down{0, -1, 0};  // only the zone lies below
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(above, down));
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::Raycast(above, down));
  // Collide on the query itself wins over the global setting, which is still off here.
  ASSERT_TRUE(Physics::Raycast(above, down, hit, 10, LayerMask::Everything(), QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject()->name(), "zone");
}

TEST_F(RayRow, ARayStartingInsideAColliderDoesNotHitIt) {
  // The ray runs from x = 2 to x = 5: a holds the start and is left out, and c begins only at 5.5.
  EXPECT_EQ(Names(Physics::RaycastAll({2, 0, 0}, {1, 0, 0}, 3.0f)), "zone b");
}

TEST(QueriesTest, HitsOnABodyNameTheChildColliderAndTheBody) {
  StepWorld w;
  GameObject* car = GameObject::Create("car");
  Rigidbody* body = AddBody(car, true);
  MakeBox("front", {0, 0, 2}, Vector3::one(), false, car->transform());
  MakeBox("back", {0, 0, -2}, Vector3::one(), false, car->transform());

  std::vector<RaycastHit> hits = Physics::RaycastAll({0, 5, 2}, {0, -1, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider()->gameObject()->name(), "front");
  EXPECT_EQ(hits[0].rigidbody(), body);
  // The collider names the child that was struck, while the transform is that of the object
  // carrying the body.
  EXPECT_EQ(hits[0].transform(), car->transform());
  // Two colliders of one body count as two hits: front is met at z = 2.5, back at z = -1.5.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 10}, {0, 0, -1})), "front back");
}

TEST(QueriesTest, QueriesSeeCollidersWhereTheLastStepPutThem) {
  StepWorld w;
  GameObject* box = MakeBox("box", {0, 0, 5});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));  // new colliders are there at once
  box->transform()->SetPosition({0, 10, 5});
  // The move is not taken in yet, so the query still finds the box at its old place.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  w.Steps(1);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  box->transform()->SetPosition({0, 0, 5});
  // Brings the new pose to the queries without advancing the simulation by a step.
  Physics::SyncTransforms();
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// A static collider is read again only when its pose may have changed: a move of an ancestor
// counts, and one of an unrelated object leaves it where it was.
TEST(QueriesTest, AStaticColliderFollowsAMovedAncestorAfterStepsWithoutChanges) {
  StepWorld w;
  GameObject* holder = GameObject::Create("holder");
  GameObject* box = MakeBox("box", {0, 0, 5});
  // The holder is at the origin, so the box stands at (0, 0, 5) whichever pose reparenting keeps.
  box->transform()->SetParent(holder->transform());
  GameObject* other = MakeBox("other", {0, 50, 0});
  w.Steps(3);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  other->transform()->SetPosition({0, 60, 0});
  w.Steps(1);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  holder->transform()->SetPosition({0, 10, 0});
  w.Steps(1);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}));
}

TEST(QueriesTest, MeshCollidersAreHitFromBothSidesAndConvexOnesAsHulls) {
  StepWorld w;
  // A square in the plane z = 0, and a tetrahedron around (5, 0, 0).
  auto quad = GameObject::Create("quad")->AddComponent<MeshCollider>();
  // Two triangles sharing the diagonal from corner 0 to corner 2. The normal expected below turns
  // to face the ray, whichever side it comes from.
  quad->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
  GameObject* tetra = GameObject::Create("tetra");
  tetra->transform()->SetPosition({5, 0, 0});
  auto* hull = tetra->AddComponent<MeshCollider>();
  // No triangle indices are given: the convex hull needs only the points.
  hull->SetMesh({{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}}, {});
  hull->SetConvex(true);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -3}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3, 1e-3f);
  EXPECT_TRUE(Near(hit.normal, {0, 0, -1}, 1e-3f));
  ASSERT_TRUE(Physics::Raycast({0, 0, 3}, {0, 0, -1}, hit));
  EXPECT_TRUE(Near(hit.normal, {0, 0, 1}, 1e-3f));
  ASSERT_TRUE(Physics::Raycast({5, -0.5f, -3}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), tetra);
  // The ray meets the hull's flat side at z = -1, having started at z = -3.
  EXPECT_NEAR(hit.distance, 2, 0.02f);
}

TEST(QueriesTest, OverlapSphereFindsWhatItTouches) {
  StepWorld w;
  MakeBox("near", {1, 0, 0});
  MakeBox("zone", {-1, 0, 0}, Vector3::one(), true);
  MakeBox("away", {5, 0, 0});
  GameObject* ball = GameObject::Create("ball");
  // The lowest point of the ball is at 1.2 - 0.5 = 0.7, just inside the query radius of 0.8 used
  // below.
  ball->transform()->SetPosition({0, 1.2f, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  ball->SetLayer(8);

  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.8f)), "near zone ball");
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.8f, LayerMask::Everything(), QueryTriggerInteraction::Ignore)),
            "near ball");
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.8f, LayerMask::Of({8}))), "ball");
  // The nearest surfaces, those of near and zone, are 0.5 away.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.3f)), "");
  EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 0.1f)), "away");  // inside counts
}

TEST(QueriesTest, SphereCastStopsWhereTheSphereTouches) {
  StepWorld w;
  MakeBox("wall", {0, 0, 5});
  MakeBox("start", {0, 0, 0});  // overlapped at the start: not hit
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "wall");
  // Distance is how far the sphere's centre travels: the wall's face is at 4.5, less the radius
  // 0.5 gives 4. The hit point is on the wall's face, not at that centre.
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_TRUE(Near(hit.point, {0, 0, 4.5f}, 0.02f));
  EXPECT_TRUE(Near(hit.normal, {0, 0, -1}, 0.02f));
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3.0f));
}

TEST(QueriesTest, CollidersAnswerBoundsAndClosestPoints) {
  StepWorld w;
  GameObject* go = GameObject::Create("thing");
  go->transform()->SetPosition({1, 2, 3});
  go->transform()->SetLocalScale({2, 2, 2});
  auto* box = go->AddComponent<BoxCollider>();
  // The centre is in local space and is scaled with the object: 0.5 * 2 moves it 1 along x, from 1
  // to 2, so the box spans x from 1 to 3.
  box->SetCenter({0.5f, 0, 0});
  auto* capsule = GameObject::Create("capsule")->AddComponent<CapsuleCollider>();  // at the origin, along y

  EXPECT_TRUE(Near(box->bounds().center, {2, 2, 3}, 1e-3f));
  EXPECT_TRUE(Near(box->bounds().size(), {2, 2, 2}, 1e-2f));
  EXPECT_TRUE(Near(box->ClosestPoint({10, 2, 3}), {3, 2, 3}, 1e-4f));
  // A point inside the box is its own closest point.
  EXPECT_TRUE(Near(box->ClosestPoint({2, 2.5f, 3}), {2, 2.5f, 3}, 1e-4f));
  // These answers rest on the capsule's default size: its tip is 1 above the centre and its side
  // 0.5 from the axis.
  EXPECT_TRUE(Near(capsule->ClosestPoint({0, 5, 0}), {0, 1, 0}, 1e-4f));
  EXPECT_TRUE(Near(capsule->ClosestPoint({3, 0.2f, 0}), {0.5f, 0.2f, 0}, 1e-4f));
}

}  // namespace
}  // namespace engine::testing
