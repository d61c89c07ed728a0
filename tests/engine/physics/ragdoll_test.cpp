#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_test_support.h"

namespace engine::testing {
namespace {

struct Bone {
  GameObject* go;
  Rigidbody* body;
  CapsuleCollider* collider;
};

// Three stacked bones, each a child of the one below, joined at their ends.
struct Ragdoll {
  Bone bones[3];

  explicit Ragdoll(bool passive) {
    Transform* parent = nullptr;
    for (int i = 0; i < 3; ++i) {
      GameObject* go = GameObject::Create("bone" + std::to_string(i), parent);
      go->transform()->SetPosition({0, 3 + 0.6f * static_cast<float>(i), 0});
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.12f);
      capsule->SetHeight(0.6f);
      Rigidbody* body = go->AddComponent<Rigidbody>();
      if (i > 0) {
        auto* joint = go->AddComponent<CharacterJoint>();
        joint->SetConnectedBody(bones[i - 1].body);
        joint->SetAnchor({0, -0.3f, 0});
        joint->SetAxis({0, 1, 0});
        joint->SetSwingAxis({1, 0, 0});
      }
      if (passive) {  // as an animated character keeps its bones until it falls
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        capsule->SetIsTrigger(true);
        capsule->SetEnabled(false);
      }
      bones[i] = {go, body, capsule};
      parent = go->transform();
    }
  }

  void SwitchOn() {
    for (Bone& b : bones) {
      b.body->SetUseGravity(true);
      b.body->SetIsKinematic(false);
      b.collider->SetIsTrigger(false);
      b.collider->SetEnabled(true);
    }
  }

  // How far apart the two sides of joint i (between bone i and bone i - 1) have drifted.
  float Gap(int i) const {
    Vector3 mine = bones[i].go->transform()->TransformPoint({0, -0.3f, 0});
    Vector3 theirs = bones[i - 1].go->transform()->TransformPoint({0, 0.3f, 0});
    return Vector3::Distance(mine, theirs);
  }
};

class RagdollTest : public ::testing::TestWithParam<bool> {};

TEST_P(RagdollTest, FallsUnderGravityAndStaysJoined) {
  const bool startsPassive = GetParam();
  StepWorld w;
  MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  Ragdoll doll(startsPassive);
  if (startsPassive) {
    w.Steps(10);
    EXPECT_NEAR(doll.bones[0].go->transform()->position().y, 3, 1e-4f);  // held while passive
    doll.SwitchOn();
  }
  doll.bones[2].body->AddForce({2, 0, 0}, ForceMode::VelocityChange);  // so it topples

  float worstGap = 0;
  for (int step = 0; step < 150; ++step) {
    w.Steps(1);
    worstGap = std::max({worstGap, doll.Gap(1), doll.Gap(2)});
  }

  EXPECT_LT(worstGap, 0.05f);
  for (const Bone& b : doll.bones) {
    Vector3 p = b.go->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_GT(p.y, 0.05f) << b.go->name();  // on the floor, not through it
    EXPECT_LT(p.y, 1.0f) << b.go->name();   // it did fall
  }
}

INSTANTIATE_TEST_SUITE_P(Start, RagdollTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "FromPassive" : "Active"; });

}  // namespace
}  // namespace engine::testing
