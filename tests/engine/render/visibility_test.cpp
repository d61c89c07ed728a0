#include <gtest/gtest.h>

#include <string>

#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// Notes the visibility callbacks its object receives.
class VisibilityLog : public Behaviour {
 public:
  std::string calls;
  void OnBecameVisible() override { calls += "V"; }
  void OnBecameInvisible() override { calls += "I"; }
};

// Inherits its callbacks: still a listener.
class InheritedLog : public VisibilityLog {};

// Declares no callback: not a listener.
class Bystander : public Behaviour {};

// Holds a camera at its default place and a cube in front of it that logs its callbacks. The
// pointers don't own their objects, so a test that destroys one must not use its pointer
// afterwards.
struct Scene {
  TestWorld tw;
  Camera* camera;
  MeshRenderer* renderer;
  VisibilityLog* log;
  explicit Scene(Vector3 target = {0, 0, 20}) {
    camera = GameObject::Create("Camera")->AddComponent<Camera>();  // fov 60, portrait display
    GameObject* box = Primitives::CreateObject(PrimitiveType::Cube, "box");
    box->transform()->SetPosition(target);
    renderer = box->GetComponent<MeshRenderer>();
    log = box->AddComponent<VisibilityLog>();
  }
  void Yaw(float degrees) { camera->transform()->SetRotation(Quaternion::Euler(0, degrees, 0)); }
};

TEST(VisibilityTest, PanningPastARendererEntersOnceAndExitsOnce) {
  Scene s;
  // Turned away before the first frame; otherwise the cube would start out visible and add a
  // callback before the sweep.
  s.Yaw(-90);
  s.tw.Step();
  EXPECT_FALSE(s.renderer->isVisible());
  bool seenAtCentre = false;
  for (int yaw = -90; yaw <= 90; yaw += 3) {
    s.Yaw(static_cast<float>(yaw));
    s.tw.Step();
    // Kept in a flag because the sweep ends with the cube out of view again.
    if (yaw == 0) seenAtCentre = s.renderer->isVisible();
  }
  EXPECT_TRUE(seenAtCentre);
  EXPECT_FALSE(s.renderer->isVisible());
  EXPECT_EQ(s.log->calls, "VI");
}

TEST(VisibilityTest, ARendererSeenFromTheStartReportsOnItsFirstFrame) {
  Scene s;
  EXPECT_FALSE(s.renderer->isVisible());  // nothing is visible before a frame has run
  s.tw.Step();
  EXPECT_EQ(s.log->calls, "V");
  s.tw.Step(3);
  EXPECT_EQ(s.log->calls, "V");  // changes only
}

TEST(VisibilityTest, BehindTheCameraOrBeyondTheFarPlaneIsNotSeen) {
  struct Case {
    Vector3 position;
    bool visible;
  };
  // The cubes are 1 wide, so the far pair spans 998.5 to 999.5 and 1001.5 to 1002.5, with the far
  // plane cutting in between. At z = 0.5 the cube begins right at the camera. The last one lies
  // about 63 degrees above the view direction, far outside a fov of 60.
  const Case cases[] = {
      {{0, 0, 20}, true}, {{0, 0, -20}, false}, {{0, 0, 999}, true}, {{0, 0, 1002}, false}, {{0, 0, 0.5f}, true},
      {{0, 40, 20}, false},
  };
  for (const Case& c : cases) {
    Scene s(c.position);
    s.tw.Step();
    EXPECT_EQ(s.renderer->isVisible(), c.visible) << c.position.z << " " << c.position.y;
  }
}

TEST(VisibilityTest, CullingMaskAndSecondCameraAreRespected) {
  Scene s;
  s.renderer->gameObject()->SetLayer(5);
  s.camera->SetCullingMask(LayerMask::Of({0, 1}));
  s.tw.Step();
  EXPECT_EQ(s.log->calls, "");
  // A second camera that sees layer 5 keeps it visible while the first looks elsewhere.
  Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
  s.tw.Step();
  EXPECT_EQ(s.log->calls, "V");
  // This was the one camera that saw the cube, so switching it off makes the cube invisible.
  other->SetEnabled(false);
  s.tw.Step();
  EXPECT_EQ(s.log->calls, "VI");
}

TEST(VisibilityTest, DisabledAndDestroyedRenderersDoNotReport) {
  Scene s;
  s.tw.Step();
  ASSERT_EQ(s.log->calls, "V");
  s.renderer->SetEnabled(false);
  // Switching the renderer off clears its visible state without sending an I.
  s.tw.Step(2);
  EXPECT_EQ(s.log->calls, "V");
  EXPECT_FALSE(s.renderer->isVisible());
  s.renderer->SetEnabled(true);  // counts as new: seen again, reported again
  s.tw.Step();
  EXPECT_EQ(s.log->calls, "VV");

  s.renderer->gameObject()->SetActive(false);
  s.tw.Step();
  s.renderer->gameObject()->SetActive(true);
  s.Yaw(180);
  s.tw.Step();
  EXPECT_EQ(s.log->calls, "VV");

  s.Yaw(0);
  s.tw.Step();
  ASSERT_EQ(s.log->calls, "VVV");
  // Destroyed while visible, the renderer still sends no I, even after a frame that looks
  // elsewhere.
  Object::DestroyImmediate(s.renderer);
  s.Yaw(180);
  s.tw.Step();
  EXPECT_EQ(s.log->calls, "VVV");
}

// Only objects with a listener are tested each frame; whether a renderer listens follows the
// behaviours its object has now.
TEST(VisibilityTest, TheRenderersTestedFollowTheirObjectsListeners) {
  struct Case {
    const char* change;
    bool listens;
  };
  // The texts also select the setup below, so a text changed here must be changed in the
  // comparisons as well.
  const Case cases[] = {{"no listener", false}, {"bystander only", false}, {"inherited callbacks", true},
                        {"listener added later", true}, {"listener destroyed", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TestWorld tw;
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* box = Primitives::CreateObject(PrimitiveType::Cube, "box");
    box->transform()->SetPosition({0, 0, 20});
    const std::string change = c.change;
    VisibilityLog* log = nullptr;
    if (change == "bystander only") box->AddComponent<Bystander>();
    if (change == "inherited callbacks") log = box->AddComponent<InheritedLog>();
    if (change == "listener destroyed") Object::DestroyImmediate(box->AddComponent<VisibilityLog>());
    tw.Step();
    // The cube was already in view during the step before, yet the new listener still gets its V
    // in its first frame.
    if (change == "listener added later") log = box->AddComponent<VisibilityLog>();
    tw.Step();
    EXPECT_EQ(box->hasVisibilityListener(), c.listens);
    if (log) { EXPECT_EQ(log->calls, "V"); }
    // Listening or not, the renderer answers for where it is.
    auto* renderer = box->GetComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->isVisible());
    box->transform()->SetPosition({0, 0, -20});
    if (c.listens) tw.Step();
    EXPECT_FALSE(renderer->isVisible());
    if (log) { EXPECT_EQ(log->calls, "VI"); }
  }
}

}  // namespace
}  // namespace engine::testing
