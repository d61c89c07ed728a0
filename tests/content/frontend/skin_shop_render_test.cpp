#include <gtest/gtest.h>

#include <cstdlib>

#include "content/content.h"
#include "content/templates/manager_templates.h"
#include "engine/core/engine.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/views/view_manager.h"
#include "tests/harness/render_test_support.h"
#include "tests/harness/test_world.h"

namespace content::frontend {
namespace {

using namespace engine;
using engine::testing::Pixel;
using engine::testing::PixelAt;

// The open skin shop as the window draws it: the preview camera's driver shows in the window,
// over the shop's own canvas.
class SkinShopRenderTest : public engine::testing::OffscreenRenderTest {};

TEST_F(SkinShopRenderTest, ThePreviewWindowShowsTheTurntableOverTheShopsCanvas) {
  engine::testing::TestWorld tw;
  tw->screen().width = 540;
  tw->screen().height = 960;
  RegisterContent(tw.world());
  Prefs::SetInt(kHighestLevelPrefKey, 1);
  StartGame(tw.world(), GameStart{0, "MainMenu"});
  tw.Step(60);
  game::ViewManager::Show<game::UISkinShopMenu>();
  tw.Step(45);
  Vector3 corners[4];
  GameObject::Find("PreviewWindow")->GetComponent<RectTransform>()->GetWorldCorners(corners);
  const int cx = static_cast<int>((corners[0].x + corners[2].x) / 2), cy = static_cast<int>((corners[0].y + corners[2].y) / 2);
  const int edge = static_cast<int>(corners[0].x) + 10;  // inside the window, beside the turntable

  const RgbaImage image = Render(tw.world());
  const Pixel background = PixelAt(image, edge, cy);
  const Pixel driver = PixelAt(image, cx, cy);  // the driver's body, in front of the window
  EXPECT_GT(background.b, 200);
  EXPECT_GT(std::abs(driver.r - background.r) + std::abs(driver.g - background.g) + std::abs(driver.b - background.b), 80)
      << driver.r << "," << driver.g << "," << driver.b;

  // The hat (the red cap) sits on the crown; the face below it keeps its own colour.
  const auto* camera = GameObject::Find("PreviewCamera")->GetComponent<Camera>();
  const Vector3 head = GameObject::Find("Face")->transform()->position();
  Vector3 toCamera = camera->transform()->position() - head;
  toCamera.y = 0;
  toCamera = toCamera.normalized();
  auto seen = [&](Vector3 world) {
    const Vector3 at = camera->WorldToScreenPoint(world);
    return PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
  };
  const Pixel crown = seen(head + Vector3(0, 0.2f, 0));
  const Pixel chin = seen(head + toCamera * 0.15f + Vector3(0, -0.12f, 0));
  EXPECT_GT(crown.r, crown.g + 60) << crown.r << "," << crown.g << "," << crown.b;
  EXPECT_GT(chin.g, 110) << chin.r << "," << chin.g << "," << chin.b;  // not the cap's red
  EXPECT_GT(chin.r, chin.b + 30) << chin.r << "," << chin.g << "," << chin.b;  // nor the window's blue
}

}  // namespace
}  // namespace content::frontend
