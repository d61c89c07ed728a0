/*
 * Tests a tool that copies ragdoll bodies, colliders and joints from one skeleton to another,
 * matching bones by name. The fixture builds a source with full physics and a mostly bare target,
 * then a copier pointing at both. Tests start a copy through the flag and a step, or by calling
 * the method directly, and inspect the target bones and the log. The source has one bone that the
 * target lacks, which shows what happens to a joint whose partner was not copied.
 */
#include "game/delivery/devtools/copy_ragdoll.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/sphere_collider.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// A body type of its own, so a copy onto it meets a type mismatch.
class StiffBody : public Rigidbody {};

// Returns the new object so that calls can be nested into a chain; a null parent makes a root.
GameObject* Bone(const char* name, GameObject* parent) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  return go;
}

Rigidbody* Body(GameObject* go, float mass) {
  auto* body = go->AddComponent<Rigidbody>();
  body->SetMass(mass);
  return body;
}

void Joint(GameObject* go, Rigidbody* to) { go->AddComponent<CharacterJoint>()->SetConnectedBody(to); }

// Source: hips > spine > head, and a tail jointed to a pelvis the target does not have.
// Target: hips (with a body and box of its own) > spine > head, and a tail.
class CopyRagdollTest : public ::testing::Test {
 protected:
  // The masses all differ (2, 3, 1, 4 and 0.5 in the source, 9 in the target), so a mass read from
  // a target bone tells which body it came from.
  void SetUp() override {
    GameObject* from = Bone("hips", nullptr);
    Rigidbody* hips = Body(from, 2);
    from->AddComponent<BoxCollider>()->SetSize({1, 2, 3});
    GameObject* spine = Bone("spine", from);
    Rigidbody* spineBody = Body(spine, 3);
    auto* capsule = spine->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.2f);
    capsule->SetHeight(0.9f);
    Joint(spine, hips);
    GameObject* head = Bone("head", spine);
    Rigidbody* headBody = Body(head, 1);
    head->AddComponent<SphereCollider>()->SetRadius(0.15f);
    Joint(head, spineBody);
    GameObject* pelvis = Bone("pelvis", from);
    Rigidbody* pelvisBody = Body(pelvis, 4);
    GameObject* tail = Bone("tail", from);
    Rigidbody* tailBody = Body(tail, 0.5f);
    Joint(tail, pelvisBody);

    GameObject* to = Bone("hips", nullptr);
    // The target's hips start with another mass and an unsized box, so the tests can tell values
    // copied onto existing components from values that were there before.
    ownHips = Body(to, 9);
    to->AddComponent<BoxCollider>();
    // The inner call creates the spine and the outer one hangs the head under it; neither gets any
    // physics.
    Bone("head", Bone("spine", to));
    Bone("tail", to);

    GameObject* tool = GameObject::Create("tool");
    copier = tool->AddComponent<CopyRagdoll>();
    copier->rootTo = to->transform();
    copier->rootFrom = from->transform();
    // Listed out of tree order: the copies come in the target's order.
    copier->rigidbodies = {headBody, spineBody, hips, tailBody, pelvisBody};
    source = from;
    target = to;
  }
  // Searches below the target, because the source has bones of the same names and a search of the
  // whole world could return the wrong one. It returns null for an unknown name, and callers use
  // the result unchecked.
  GameObject* TargetBone(const char* name) const {
    for (Transform* t : target->GetComponentsInChildren<Transform>()) {
      if (t->gameObject()->name() == name) return t->gameObject();
    }
    return nullptr;
  }
  engine::testing::TestWorld tw;
  CopyRagdoll* copier = nullptr;
  GameObject* source = nullptr;
  GameObject* target = nullptr;
  Rigidbody* ownHips = nullptr;
};

TEST_F(CopyRagdollTest, CopiesOntoOwnComponentsAndAddsTheMissingOnes) {
  copier->copy = true;
  tw.Step();
  // The flag is a one-time request: the step that copies also clears it.
  EXPECT_FALSE(copier->copy);
  GameObject* hips = TargetBone("hips");
  // A count of one, together with the pointer check, rules out a second body beside the original.
  EXPECT_EQ(hips->GetComponents<Rigidbody>().size(), 1u);
  EXPECT_EQ(hips->GetComponent<Rigidbody>(), ownHips);  // copied onto, not added
  EXPECT_FLOAT_EQ(ownHips->mass(), 2);
  EXPECT_EQ(hips->GetComponent<BoxCollider>()->size(), Vector3(1, 2, 3));
  auto* capsule = TargetBone("spine")->GetComponent<CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->radius(), 0.2f);
  EXPECT_FLOAT_EQ(capsule->height(), 0.9f);
  EXPECT_FLOAT_EQ(TargetBone("head")->GetComponent<SphereCollider>()->radius(), 0.15f);
  EXPECT_EQ(TargetBone("head")->GetComponent<BoxCollider>(), nullptr);  // the source has none
}

TEST_F(CopyRagdollTest, JointsAreRelinkedAmongTheCopiesByName) {
  copier->_CopyRagdoll();
  std::vector<std::string> order;
  for (const Ref<Rigidbody>& body : copier->toRigidbodies) order.push_back(body->gameObject()->name());
  // The list given was head, spine, hips, tail, pelvis. The result follows the target's tree
  // instead, and the pelvis drops out because no target bone has that name.
  EXPECT_EQ(order, (std::vector<std::string>{"hips", "spine", "head", "tail"}));
  // The source spine is jointed to the source hips; the copied joint must point at the target's
  // hips, or the two skeletons would be tied together.
  EXPECT_EQ(TargetBone("spine")->GetComponent<CharacterJoint>()->connectedBody(), ownHips);
  EXPECT_EQ(TargetBone("head")->GetComponent<CharacterJoint>()->connectedBody(),
            TargetBone("spine")->GetComponent<Rigidbody>());
  // The tail's pelvis was not copied: it hangs free instead of off the source skeleton.
  EXPECT_EQ(TargetBone("tail")->GetComponent<CharacterJoint>()->connectedBody(), nullptr);
  EXPECT_TRUE(tw.log().Contains("the joint of \"tail\" has no body \"pelvis\"", LogLevel::Warning));
  // A second copy keeps the links among the copies.
  copier->_CopyRagdoll();
  EXPECT_EQ(TargetBone("spine")->GetComponent<CharacterJoint>()->connectedBody(), ownHips);
}

TEST_F(CopyRagdollTest, ABodyOfAnotherTypeIsNotCopiedOnto) {
  GameObject* head = TargetBone("head");
  // StiffBody derives from Rigidbody, so the head already has a body, though not one of the
  // source's exact type.
  auto* stiff = head->AddComponent<StiffBody>();
  stiff->SetMass(7);
  copier->_CopyRagdoll();
  EXPECT_TRUE(tw.log().Contains("does not match", LogLevel::Error));
  // The source head weighs 1, so a mass still at 7 shows that nothing was written to the
  // mismatched body.
  EXPECT_FLOAT_EQ(stiff->mass(), 7);
}

TEST_F(CopyRagdollTest, TheSourceBodiesAreGatheredOnlyWhenAsked) {
  copier->rigidbodies.clear();
  // Without the flag the call does nothing, so a list filled by hand is not replaced.
  copier->_GetRootRagdoll();
  EXPECT_TRUE(copier->rigidbodies.empty());
  copier->getRootRagdoll = true;
  copier->_GetRootRagdoll();
  EXPECT_FALSE(copier->getRootRagdoll);
  // Hips, spine, head, pelvis and tail: the bodies are gathered from the whole tree below
  // rootFrom.
  EXPECT_EQ(copier->rigidbodies.size(), 5u);
}

TEST_F(CopyRagdollTest, MissingRootsAreNamedAndNothingHappens) {
  copier->rootTo = nullptr;
  copier->copy = true;
  tw.Step();
  EXPECT_TRUE(tw.log().Contains("CopyRagdoll on \"tool\": rootTo is not set", LogLevel::Error));
  // An empty result list shows that the copy stopped before touching any bone.
  EXPECT_TRUE(copier->toRigidbodies.empty());
  copier->rootFrom = nullptr;
  copier->getRootRagdoll = true;
  copier->_GetRootRagdoll();
  EXPECT_TRUE(tw.log().Contains("CopyRagdoll on \"tool\": rootFrom is not set", LogLevel::Error));
  // A failed gathering keeps the five bodies listed earlier; the list is not cleared before the
  // root is checked.
  EXPECT_EQ(copier->rigidbodies.size(), 5u);
}

}  // namespace
}  // namespace game
