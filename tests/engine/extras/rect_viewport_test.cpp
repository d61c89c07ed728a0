/*
 * Checks that a camera's viewport follows a UI window, as fractions of the screen, and that the
 * camera is switched off while the window cannot be seen. After each change to the window the
 * tests step frames before reading the camera, because the follower does its work during the
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/extras/viewport/rect_viewport.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/ui_objects.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// A 400x200 window rectangle on a 1000x800 screen, with the camera its viewport follows.
struct ViewportScene {
  TestWorld tw;
  Camera* camera = nullptr;
  RectTransform* window = nullptr;
  ViewportScene() {
    tw->screen().width = 1000;
    tw->screen().height = 800;
    Canvas* canvas = CreateCanvas();
    window = CreateUIObject("Window", canvas->transform())->GetComponent<RectTransform>();
    window->SetSizeDelta({400, 200});
    window->SetAnchoredPosition({100, 200});
    camera = GameObject::Create("Eye")->AddComponent<Camera>();
    auto* follow = GameObject::Create("Viewport")->AddComponent<RectViewport>();
    follow->camera = camera;
    follow->window = window;
    tw.Step(2);
  }
};

TEST(RectViewportTest, TheCameraCoversTheWindowsPartOfTheScreen) {
  ViewportScene s;
  const Rect r = s.camera->rect();
  // The window is placed from the screen centre: 500 + 100 is its middle, and minus half its width
  // of 400 the left edge is 400 pixels, or 0.4 of the screen.
  EXPECT_NEAR(r.x, (500 + 100 - 200) / 1000.0f, 1e-4);
  EXPECT_NEAR(r.y, (400 + 200 - 100) / 800.0f, 1e-4);
  EXPECT_NEAR(r.width, 0.4f, 1e-4);
  EXPECT_NEAR(r.height, 0.25f, 1e-4);
  EXPECT_TRUE(s.camera->enabled());
}

TEST(RectViewportTest, OffScreenOrInactiveTheCameraIsOffUntilTheWindowReturns) {
  ViewportScene s;
  // The middle is now at 500 + 1200 = 1700 and the left edge at 1500, beyond the 1000 pixel
  // screen.
  s.window->SetAnchoredPosition({1200, 200});  // slid out to the right
  s.tw.Step(2);
  EXPECT_FALSE(s.camera->enabled());
  s.window->SetAnchoredPosition({400, 200});  // half on screen: clipped to it
  s.tw.Step(2);
  EXPECT_TRUE(s.camera->enabled());
  // The window spans 700 to 1100 pixels, so its right side is cut at 1000, which is 1.0.
  EXPECT_NEAR(s.camera->rect().xMax(), 1.0f, 1e-4);
  s.window->gameObject()->SetActive(false);
  s.tw.Step(2);
  EXPECT_FALSE(s.camera->enabled());
}

}  // namespace
}  // namespace engine::testing
