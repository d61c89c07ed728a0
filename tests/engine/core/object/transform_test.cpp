/*
 * Pins down the conventions of Transform with worked numbers: which way a positive turn goes, how
 * points, directions and vectors differ, what reparenting keeps, and how children are ordered and
 * looked up. The parameterised test puts a child under a moved, turned and scaled parent and
 * checks each conversion in both directions where an inverse is used. The other tests build small
 * hierarchies of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/object/game_object.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// The tolerance absorbs rounding, as a 90 degree turn built from sines and cosines does not give
// exact zeros and ones.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// A parent at (10,0,0), turned +90 about y (its forward is +x) and scaled 2.
struct PoseCase {
  const char* what;
  Vector3 local;     // child's local position
  Vector3 world;     // expected child world position
  Vector3 dirLocal;  // a local direction
  Vector3 dirWorld;  // expected as a world direction
};

class TransformConventionTest : public ::testing::TestWithParam<PoseCase> {
 protected:
  TestWorld tw;
};

TEST_P(TransformConventionTest, PointsAndDirectionsBothWays) {
  const PoseCase& c = GetParam();
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition(c.local);
  Transform* p = parent->transform();
  // The child's own position and the parent's TransformPoint are two routes to the same answer, so
  // they share one expected value.
  ExpectNear(child->transform()->position(), c.world, c.what);
  ExpectNear(p->TransformPoint(c.local), c.world, c.what);
  ExpectNear(p->InverseTransformPoint(c.world), c.local, c.what);
  // Directions take the parent's rotation alone: neither the offset of 10 nor the scale of 2 may
  // show in the result.
  ExpectNear(p->TransformDirection(c.dirLocal), c.dirWorld, c.what);
  ExpectNear(p->InverseTransformDirection(c.dirWorld), c.dirLocal, c.what);
  ExpectNear(p->TransformVector(c.dirLocal), c.dirWorld * 2, c.what);  // vectors carry the scale
}

// Points are scaled, then turned, then moved. For "forward", (0,0,1) becomes (0,0,2), then
// (2,0,0), then (12,0,0). For "right", (1,0,0) becomes (2,0,0), then (0,0,-2), then (10,0,-2).
INSTANTIATE_TEST_SUITE_P(
    Conventions, TransformConventionTest,
    ::testing::Values(PoseCase{"forward", {0, 0, 1}, {12, 0, 0}, {0, 0, 1}, {1, 0, 0}},
                      PoseCase{"right", {1, 0, 0}, {10, 0, -2}, {1, 0, 0}, {0, 0, -1}},
                      PoseCase{"up", {0, 1, 0}, {10, 2, 0}, {0, 1, 0}, {0, 1, 0}},
                      PoseCase{"origin", {0, 0, 0}, {10, 0, 0}, {0, 0, -1}, {-1, 0, 0}}));

TEST(TransformTest, HeadingAndAxes) {
  TestWorld tw;
  Transform* t = GameObject::Create("t")->transform();
  t->SetEulerAngles({0, 90, 0});
  ExpectNear(t->forward(), {1, 0, 0}, "heading +90 faces +x");
  ExpectNear(t->right(), {0, 0, -1}, "right");
  t->SetEulerAngles({90, 0, 0});
  ExpectNear(t->forward(), {0, -1, 0}, "pitch +90 looks down");
  t->SetForward({0, 0, -1});
  ExpectNear(t->forward(), {0, 0, -1}, "set forward");
}

TEST(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
  TestWorld tw;
  Transform* parent = GameObject::Create("p")->transform();
  parent->SetPosition({5, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* a = GameObject::Create("a")->transform();
  a->SetPosition({1, 2, 3});
  // To stay in place, a needs the local position ((1-5)/2, 2/2, 3/2) = (-2, 1, 1.5) and a local
  // scale of 0.5.
  a->SetParent(parent, true);
  ExpectNear(a->position(), {1, 2, 3}, "kept");
  ExpectNear(a->lossyScale(), {1, 1, 1}, "scale kept");
  Transform* b = GameObject::Create("b")->transform();
  b->SetLocalPosition({1, 0, 0});
  // The local (1,0,0) is now read in the parent's space, so the world x jumps from 1 to 5 + 2 * 1
  // = 7.
  b->SetParent(parent, false);
  ExpectNear(b->position(), {7, 0, 0}, "local kept");
  // Without a second argument the world pose is kept. Keeping the local pose would put b back at x
  // = 1.
  b->SetParent(nullptr);
  ExpectNear(b->position(), {7, 0, 0}, "back to root");
  EXPECT_EQ(b->gameObject()->scene(), parent->gameObject()->scene());
}

TEST(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
  TestWorld tw;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b", a)->transform();
  b->gameObject()->transform()->SetParent(a);
  a->SetParent(b);
  // The refused call leaves a as a root. Accepting it would close the loop a -> b -> a, and a walk
  // up the parents would never end.
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(tw.log().Contains("descendant", LogLevel::Error));
}

TEST(TransformTest, SiblingOrderAndChildLookups) {
  TestWorld tw;
  Transform* root = GameObject::Create("root")->transform();
  Transform* x = GameObject::Create("x", root)->transform();
  Transform* y = GameObject::Create("y", root)->transform();
  GameObject::Create("deep", y);
  // Turns the order x, y into y, x, which moves x to index 1.
  y->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), y);
  EXPECT_EQ(x->GetSiblingIndex(), 1);
  EXPECT_NE(root->Find("y/deep"), nullptr);
  // A path is followed level by level, so "deep" is not found through x although it exists under
  // y.
  EXPECT_EQ(root->Find("x/deep"), nullptr);
  EXPECT_EQ(root->GetChild(5), nullptr);  // logged, not a crash
}

}  // namespace
}  // namespace engine::testing
