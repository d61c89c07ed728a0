#include "engine/extras/vcam/virtual_camera.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "engine/core/object/game_object.h"
#include "engine/extras/vcam/camera_brain.h"
#include "engine/render/camera/camera.h"
#include "tests/engine/core/math/math_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

using math_test::Near;

struct Rig {
  TestWorld tw;
  Camera* camera;
  CameraBrain* brain;
  std::vector<VirtualCamera*> vcams;
  Rig() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    camera = go->AddComponent<Camera>();
    brain = go->AddComponent<CameraBrain>();
  }
  // Each virtual camera sits at x = its index, so the camera's x tells which one drives.
  VirtualCamera* Add(int priority) {
    GameObject* go = GameObject::Create("vcam");
    go->transform()->SetPosition({static_cast<float>(vcams.size()), 0, 0});
    VirtualCamera* vcam = go->AddComponent<VirtualCamera>();
    vcam->SetPriority(priority);
    vcams.push_back(vcam);
    return vcam;
  }
  int Driving() {
    tw.Step();
    const VirtualCamera* active = brain->ActiveVirtualCamera();
    for (size_t i = 0; i < vcams.size(); ++i) {
      if (vcams[i] == active) {
        EXPECT_FLOAT_EQ(camera->transform()->position().x, static_cast<float>(i));
        return static_cast<int>(i);
      }
    }
    return -1;
  }
};

enum class Op { Priority, Enable, Disable, Deactivate };
struct Step {
  int vcam;
  Op op;
  int value = 0;
};
struct TieCase {
  const char* label;
  std::vector<int> priorities;  // made in this order
  std::vector<Step> steps;
  int expected;  // index of the live one, -1 for none
};

void PrintTo(const TieCase& c, std::ostream* os) { *os << c.label; }

const TieCase kTies[] = {
    {"highest wins", {0, 10, 5}, {}, 1},
    {"equal: most recently enabled", {10, 10, 10}, {}, 2},
    {"raised by a priority change", {0, 0, 0}, {{0, Op::Priority, 10}}, 0},
    {"setting the same priority does not raise", {10, 10}, {{0, Op::Priority, 10}}, 1},
    {"lowered to the others' level still counts as raised", {10, 0, 0}, {{0, Op::Priority, 0}}, 0},
    {"re-enabling raises", {10, 10}, {{0, Op::Disable}, {0, Op::Enable}}, 0},
    {"disabled ones never drive", {10, 0}, {{0, Op::Disable}}, 1},
    {"inactive objects never drive", {10, 0}, {{0, Op::Deactivate}}, 1},
    {"none live", {10}, {{0, Op::Disable}}, -1},
    // Camera 1 raised twice in a row by "raise it, lower the rest, lower the earlier raised
    // ones": the second time it is lowered too, so every camera is at 0, but it was raised last.
    {"same camera chosen twice", {10, 0},
     {{1, Op::Priority, 10}, {0, Op::Priority, 0},
      {1, Op::Priority, 10}, {0, Op::Priority, 0}, {1, Op::Priority, 0}}, 1},
};

class VirtualCameraTieTest : public ::testing::TestWithParam<TieCase> {};

TEST_P(VirtualCameraTieTest, PicksTheLiveOne) {
  const TieCase& c = GetParam();
  Rig rig;
  for (int p : c.priorities) rig.Add(p);
  for (const Step& s : c.steps) {
    VirtualCamera* v = rig.vcams[static_cast<size_t>(s.vcam)];
    switch (s.op) {
      case Op::Priority: v->SetPriority(s.value); break;
      case Op::Enable: v->SetEnabled(true); break;
      case Op::Disable: v->SetEnabled(false); break;
      case Op::Deactivate: v->gameObject()->SetActive(false); break;
    }
  }
  EXPECT_EQ(rig.Driving(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, VirtualCameraTieTest, ::testing::ValuesIn(kTies), [](const auto& info) {
  std::string name = info.param.label;
  for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(VirtualCameraTest, SwitchingPrioritiesMovesTheCameraAndLeavesItWhenNoneIsLive) {
  Rig rig;
  VirtualCamera* follow = rig.Add(10);
  VirtualCamera* npc = rig.Add(0);
  EXPECT_EQ(rig.Driving(), 0);
  npc->SetPriority(10);
  follow->SetPriority(0);
  EXPECT_EQ(rig.Driving(), 1);
  follow->SetPriority(10);
  npc->SetPriority(0);
  EXPECT_EQ(rig.Driving(), 0);

  follow->SetEnabled(false);
  npc->SetEnabled(false);
  rig.camera->transform()->SetPosition({0, 50, 0});
  rig.tw.Step();
  EXPECT_EQ(rig.brain->ActiveVirtualCamera(), nullptr);
  EXPECT_TRUE(Near(rig.camera->transform()->position(), {0, 50, 0}));
}

TEST(VirtualCameraTest, FollowsAndLooksAtItsTargetsAndSetsTheLens) {
  Rig rig;
  GameObject* car = GameObject::Create("car");
  car->transform()->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));  // heading +x
  VirtualCamera* vcam = rig.Add(10);
  vcam->SetFollow(car->transform());
  vcam->SetLookAt(car->transform());
  vcam->SetFollowOffset({0, 3, -10});  // behind and above, in the car's heading
  vcam->lens().fieldOfView = 40;
  rig.tw.Step();
  EXPECT_TRUE(Near(rig.camera->transform()->position(), {-5, 3, 0}, 1e-4f));
  EXPECT_TRUE(Near(rig.camera->transform()->forward(), Vector3(10, -3, 0).normalized(), 1e-4f));
  EXPECT_FLOAT_EQ(rig.camera->fieldOfView(), 40);

  // The car drives on; the camera keeps up the same frame (the brain runs after LateUpdate).
  car->transform()->SetPosition({5, 0, 20});
  rig.tw.Step();
  EXPECT_TRUE(Near(rig.camera->transform()->position(), {-5, 3, 20}, 1e-4f));

  vcam->SetBinding(FollowBinding::WorldSpace);
  rig.tw.Step();
  EXPECT_TRUE(Near(rig.camera->transform()->position(), {5, 3, 10}, 1e-4f));
}

TEST(VirtualCameraTest, DampingEasesWhileLiveButCutsWhenSwitchedTo) {
  Rig rig;
  GameObject* target = GameObject::Create("target");
  VirtualCamera* vcam = rig.Add(10);
  vcam->SetFollow(target->transform());
  vcam->SetFollowOffset({});
  vcam->SetPositionDamping(0.5f);
  rig.tw.Step();
  EXPECT_TRUE(Near(rig.camera->transform()->position(), {0, 0, 0}));  // cut on becoming live
  target->transform()->SetPosition({10, 0, 0});
  rig.tw.Step();
  const float x = rig.camera->transform()->position().x;
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 2.0f);  // 1 - exp(-4.6 * (1/60) / 0.5) of the way: about 1.4
  rig.tw.Step(29);     // half a second in all: within 1%
  EXPECT_NEAR(rig.camera->transform()->position().x, 10.0f, 0.11f);
}

TEST(VirtualCameraTest, ABrainOnlyTakesVirtualCamerasOnLayersItsCameraSees) {
  Rig rig;
  rig.Add(0);
  VirtualCamera* other = rig.Add(20);
  other->gameObject()->SetLayer(8);
  rig.camera->SetCullingMask(LayerMask::Of({0}));
  EXPECT_EQ(rig.Driving(), 0);
}

// The brain keeps the camera it found: a camera destroyed, or one added later, is still what
// it drives from the next frame.
TEST(VirtualCameraTest, ABrainFollowsItsObjectsCameraThroughComponentChanges) {
  Rig rig;
  rig.Add(10);
  EXPECT_EQ(rig.Driving(), 0);
  Object::DestroyImmediate(rig.camera);
  rig.tw.Step();
  EXPECT_EQ(rig.brain->outputCamera(), nullptr);
  rig.camera = rig.brain->gameObject()->AddComponent<Camera>();
  EXPECT_EQ(rig.brain->outputCamera(), rig.camera);
  rig.vcams[0]->transform()->SetPosition({0, 3, 0});
  rig.tw.Step();
  EXPECT_TRUE(Near(rig.camera->transform()->position(), {0, 3, 0}));
}

}  // namespace
}  // namespace engine::testing
