/*
 * Checks that the world values a Transform hands out stay exactly equal to values recomputed from
 * the local ones, whatever was changed in between. WorkOut gives the reference and ExpectSame
 * compares a transform's reads with it. The parameterised test builds a small tree, reads
 * everything, applies one ChangeCase and compares again. The separate tests cover worldVersion, a
 * replaced transform and an instantiated copy. Versions are compared only for equality, so nothing
 * here depends on how far they move.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/object/game_object.h"
#include "engine/core/object/object.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// World values worked out from the local values up the chain, with nothing kept: what every
// cached read must equal, bit for bit.
struct Uncached {
  Matrix4x4 matrix;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// Recurses up to the root and combines on the way back, with the parent on the left: for the leaf,
// (root * mid) * leaf. Floating-point products depend on their grouping, so another order could
// differ in the last bits and fail the exact comparisons.
Uncached WorkOut(const Transform* t) {
  const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  const Transform* p = t->parent();
  if (!p) return {local, t->localPosition(), t->localRotation(), t->localScale()};
  const Uncached up = WorkOut(p);
  // The position goes through the parent's whole matrix and so takes its scale and rotation, while
  // the scale is a plain product per axis that ignores any rotation between the levels.
  return {up.matrix * local, up.matrix.MultiplyPoint3x4(t->localPosition()), up.rotation * t->localRotation(),
          Vector3::Scale(up.scale, t->localScale())};
}

// Compares with ==, without a tolerance, so 0 and -0 pass as equal here and a NaN never matches.
void ExpectBits(Vector3 got, Vector3 want, const char* what, const char* who, const char* value) {
  EXPECT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z) << what << ": " << who << "'s " << value;
}

void ExpectSame(const Transform* t, const char* what, const char* who) {
  const Uncached want = WorkOut(t);
  const Matrix4x4 got = t->localToWorldMatrix();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(got.m[i], want.matrix.m[i]) << what << ": " << who << " matrix element " << i;
  const Matrix4x4 inverse = t->worldToLocalMatrix();
  // Inverts the reference matrix instead of multiplying the two back to identity, which would need
  // a tolerance.
  const Matrix4x4 wantInverse = want.matrix.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(inverse.m[i], wantInverse.m[i]) << what << ": " << who << " inverse element " << i;
  ExpectBits(t->position(), want.position, what, who, "position");
  ExpectBits(t->lossyScale(), want.scale, what, who, "scale");
  const Quaternion q = t->rotation();
  // The signs must match as well: -q describes the same rotation as q but fails here.
  EXPECT_TRUE(q.x == want.rotation.x && q.y == want.rotation.y && q.z == want.rotation.z && q.w == want.rotation.w)
      << what << ": " << who << "'s rotation";
}

// root -> mid -> leaf, and a second root `other`; every value read once so all are cached.
struct Tree {
  Transform* root;
  Transform* mid;
  Transform* leaf;
  Transform* other;
};

struct ChangeCase {
  const char* what;
  std::function<void(Tree&)> change;
};

class TransformCacheTest : public ::testing::TestWithParam<ChangeCase> {
 protected:
  TestWorld tw;
};

TEST_P(TransformCacheTest, ReadsAfterAChangeEqualTheUncachedValues) {
  const ChangeCase& c = GetParam();
  Tree tree;
  tree.root = GameObject::Create("root")->transform();
  tree.mid = GameObject::Create("mid", tree.root)->transform();
  tree.leaf = GameObject::Create("leaf", tree.mid)->transform();
  tree.other = GameObject::Create("other")->transform();
  // Offsets, turns and a scale are spread over the levels, so that leaving out a factor or
  // swapping two of them shows in the leaf's values.
  tree.root->SetLocalPosition({1, 2, 3});
  tree.root->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  tree.mid->SetLocalPosition({0, 1, 5});
  tree.mid->SetLocalScale({2, 2, 2});
  tree.leaf->SetLocalPosition({3, 0, -1});
  tree.leaf->SetLocalRotation(Quaternion::Euler(10, 0, 45));
  tree.other->SetLocalPosition({-7, 0, 4});
  tree.other->SetLocalRotation(Quaternion::Euler(0, -90, 0));
  // A change that failed to invalidate something would go unnoticed if nothing had been cached
  // before it.
  for (Transform* t : {tree.root, tree.mid, tree.leaf, tree.other}) ExpectSame(t, "before", t->gameObject()->name().c_str());

  const uint64_t leafVersion = tree.leaf->worldVersion();
  c.change(tree);
  // Leaf first, so that its read has to refresh the chain above it.
  for (Transform* t : {tree.leaf, tree.mid, tree.root, tree.other}) ExpectSame(t, c.what, t->gameObject()->name().c_str());
  // Most cases edit an ancestor, so the leaf's version has to move without any call on the leaf
  // itself.
  EXPECT_NE(tree.leaf->worldVersion(), leafVersion) << c.what << ": the leaf's pose may have changed";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformCacheTest,
    ::testing::Values(
        ChangeCase{"move the root", [](Tree& t) { t.root->SetPosition({5, -1, 2}); }},
        ChangeCase{"turn the root", [](Tree& t) { t.root->Rotate({0, 45, 0}, Space::World); }},
        ChangeCase{"scale the middle", [](Tree& t) { t.mid->SetLocalScale({1, 3, 1}); }},
        ChangeCase{"set the leaf's world position", [](Tree& t) { t.leaf->SetPosition({0, 0, 0}); }},
        ChangeCase{"set the leaf's world rotation", [](Tree& t) { t.leaf->SetRotation(Quaternion::Euler(0, 90, 0)); }},
        ChangeCase{"set the leaf's local values", [](Tree& t) { t.leaf->SetLocalPositionAndRotation({1, 1, 1}, Quaternion::Euler(5, 5, 5)); }},
        ChangeCase{"reparent the middle keeping the world pose", [](Tree& t) { t.mid->SetParent(t.other, true); }},
        ChangeCase{"reparent the middle keeping the local pose", [](Tree& t) { t.mid->SetParent(t.other, false); }},
        ChangeCase{"unparent the middle", [](Tree& t) { t.mid->SetParent(nullptr, false); }},
        ChangeCase{"move the root after reading the leaf", [](Tree& t) {
          (void)t.leaf->position();
          // Puts mid and leaf out of date. The read of mid that follows needs only the root and
          // mid, so the leaf stays stale.
          t.root->Translate({0, 4, 0});
          (void)t.mid->position();
          // The second move meets a half-refreshed tree, with mid just read and the leaf not. Both
          // must still end up with the new pose.
          t.root->Translate({1, 0, 0});
        }},
        ChangeCase{"deactivate the root, then move it", [](Tree& t) {
          // An inactive object's pose must still follow changes.
          t.root->gameObject()->SetActive(false);
          t.root->SetPosition({9, 9, 9});
        }},
        ChangeCase{"move the root, then detach its children", [](Tree& t) {
          t.root->SetPosition({-3, 0, 0});
          // Afterwards mid is a root, and WorkOut judges it by the parent and local values it has
          // then.
          t.root->DetachChildren();
        }}));

TEST(TransformCache, AnUnchangedTransformKeepsItsVersionAndAStrangersChangeLeavesItAlone) {
  TestWorld tw;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  (void)a->position();
  // Taken after a read, so it belongs to a refreshed pose. Neither another read nor b's move may
  // change it.
  const uint64_t version = a->worldVersion();
  (void)a->localToWorldMatrix();
  b->SetPosition({1, 0, 0});
  (void)b->position();
  EXPECT_EQ(a->worldVersion(), version);
}

// A value written back unchanged flags the change but keeps the version, so whatever mirrors
// the pose does not read it again; new bits, even -0 for 0, move it on.
TEST(TransformCache, WritingTheSameValuesKeepsTheVersion) {
  TestWorld tw;
  Transform* a = GameObject::Create("a")->transform();
  Transform* child = GameObject::Create("child", a)->transform();
  a->SetLocalPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 40, 0));
  a->SetLocalScale({2, 2, 2});
  (void)child->position();
  const uint64_t version = a->worldVersion();
  const uint64_t childVersion = child->worldVersion();
  // Cleared so that the flag checked below can come only from the writes after this line.
  a->SetHasChanged(false);
  a->SetLocalPosition(a->localPosition());
  a->SetLocalRotation(a->localRotation());
  a->SetLocalScale(a->localScale());
  // For a root, world and local values are the same, so this round trip returns identical bits.
  // Under a parent, the conversion could round.
  a->SetPositionAndRotation(a->position(), a->rotation());
  EXPECT_TRUE(a->hasChanged());
  EXPECT_EQ(a->worldVersion(), version);
  EXPECT_EQ(child->worldVersion(), childVersion);
  ExpectSame(child, "unchanged writes", "child");

  a->SetLocalPosition({1, 2, 3});
  // Turns x from 0 into -0. The two are equal under ==, so noticing this takes a stricter
  // comparison.
  child->SetLocalPosition({-0.0f, 0, 0});
  EXPECT_EQ(a->worldVersion(), version);
  EXPECT_NE(child->worldVersion(), childVersion);
  a->SetLocalPosition({1, 2, 4});
  EXPECT_NE(a->worldVersion(), version);
  ExpectSame(child, "moved", "child");
}

// Adds nothing to Transform, because being a different type is enough to cause the replacement.
class OtherTransform : public Transform {};

// An object that takes a Transform subtype (as a UI object does) keeps its children following it.
TEST(TransformCache, ChildrenFollowATransformThatReplacedTheOldOne) {
  TestWorld tw;
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  Transform* child = GameObject::Create("child", parent->transform())->transform();
  child->SetLocalPosition({1, 0, 0});
  ExpectSame(child, "before", "child");
  Transform* replaced = parent->AddComponent<OtherTransform>();
  ExpectSame(child, "replaced", "child");
  replaced->SetPosition({20, 0, 0});
  ExpectSame(child, "the new transform moved", "child");
  // ExpectSame follows the child's own parent() and would agree even if that were still the old
  // transform. The fixed value, 20 + 1 = 21, rules that out, since the old parent would leave the
  // child at 11.
  EXPECT_EQ(child->position(), Vector3(21, 0, 0));
}

TEST(TransformCache, AnInstantiatedCopyIsWorkedOutUnderItsOwnParent) {
  TestWorld tw;
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  // This read leaves 10 + 1 = 11 cached in the child just before it is copied.
  EXPECT_EQ(child->transform()->position(), Vector3(11, 0, 0));
  GameObject* copy = Object::Instantiate(child);
  // The copy has no parent, so its world position is its local (1, 0, 0). Getting 11 would mean
  // the cached value was copied as still valid.
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace engine::testing
