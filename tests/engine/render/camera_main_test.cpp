/*
 * Checks which camera Camera::main() picks and how Camera::allCameras() orders its list while
 * cameras are enabled, disabled, retagged and destroyed. Each test starts in a fresh world, and
 * cameras come into it one after another, so the order of creation is at first the order of
 * enabling. Most checks follow a change without a step between them, so the answers have to be
 * current at once.
 */
#include <gtest/gtest.h>

#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

Camera* MakeCamera(const char* name, bool tagged, float depth = 0) {
  GameObject* go = GameObject::Create(name);
  if (tagged) go->SetTag("MainCamera");
  Camera* camera = go->AddComponent<Camera>();
  camera->SetDepth(depth);
  return camera;
}

TEST(CameraMainTest, IsTheMostRecentlyEnabledTaggedCamera) {
  TestWorld tw;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera("ui", false);
  EXPECT_EQ(Camera::main(), nullptr);  // an untagged camera never is

  Camera* first = MakeCamera("world", true);
  Camera* second = MakeCamera("overlay", true);  // as from a scene loaded on top
  EXPECT_EQ(Camera::main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  second->SetEnabled(true);
  first->gameObject()->SetActive(false);
  first->gameObject()->SetActive(true);  // enabled again, so the newest
  EXPECT_EQ(Camera::main(), first);

  first->gameObject()->SetTag("Untagged");  // the tag is read when asked
  EXPECT_EQ(Camera::main(), second);
  // DestroyImmediate takes effect within the call, so the checks below need no step.
  Object::DestroyImmediate(second->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, first}));
}

TEST(CameraMainTest, AllCamerasAreTheEnabledOnesByDepth) {
  TestWorld tw;
  Camera* a = MakeCamera("a", false, 5);
  Camera* b = MakeCamera("b", true, -1);
  Camera* c = MakeCamera("c", false, 5);
  Camera* off = MakeCamera("off", true, 0);
  off->SetEnabled(false);
  // Lower depth comes first; a and c share depth 5 and stay in the order they were enabled.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
  Object::Destroy(a->gameObject());
  EXPECT_EQ(Camera::allCameras().size(), 3u);  // still there until the end of the frame
  tw.Step();
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, c}));
}

}  // namespace
}  // namespace engine::testing
