#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/object/game_object.h"
#include "engine/ui/ui.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "tests/harness/render_test_support.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace engine;
using namespace engine::testing;

// Level 1 of the real content in a hidden 540x960 window, the level screens opened one by one
// and each frame read back through a PNG. With KS_RENDER_OUT set, the PNGs are kept there.
class LevelScreensRenderTest : public OffscreenRenderTest {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tw->screen().width = 540;
    tw->screen().height = 960;
    RegisterContent(tw.world());
    StartGame(tw.world(), 1);
    tw.Step(120);
    run = game::DeliveryController::Instance();
    ASSERT_NE(run, nullptr);
  }

  // A black frame stands in for a failed one, so that the pixel reads stay inside it.
  RgbaImage Draw(const std::string& name) {
    RgbaImage image = RenderThroughPng(tw.world(), name);
    if (image.width == 540 && image.height == 960) return image;
    ADD_FAILURE() << "no 540x960 frame";
    return {540, 960, std::vector<uint8_t>(540 * 960 * 4)};
  }

  // The centre of a shown UI object, in screen pixels.
  static Vector2 CentreOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    Vector3 corners[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  // The pixel at the object's centre is its colour (over whatever the dim lets through).
  static void ExpectColourAt(const RgbaImage& image, const std::string& path, Color colour, int tolerance = 12) {
    const Vector2 at = CentreOf(path);
    const Pixel p = PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(p.r, colour.r * 255, tolerance) << path;
    EXPECT_NEAR(p.g, colour.g * 255, tolerance) << path;
    EXPECT_NEAR(p.b, colour.b * 255, tolerance) << path;
  }

  static void ExpectGold(const RgbaImage& image, const std::string& path, bool lit) {
    const Vector2 at = CentreOf(path);
    const Pixel p = PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_EQ(p.r > 200 && p.g > 150 && p.b < 120, lit) << path << ": " << p.r << "," << p.g << "," << p.b;
  }

  TestWorld tw;
  game::DeliveryController* run = nullptr;
};

const Color kHeader{0.96f, 0.55f, 0.16f, 1};
const Color kFailHeader{0.86f, 0.24f, 0.22f, 1};
const Color kCard{0.98f, 0.96f, 0.91f, 1};

TEST_F(LevelScreensRenderTest, TwoCrashesOpenTheCollectAllStarsPopupWithTwoStarsLit) {
  run->crashCount = 2;
  game::DeliveryUIManager::Instance()->_ActiveEndGameUI(true);
  tw.Step(3);
  const RgbaImage image = Draw("collect_all_stars");
  const std::string card = "/DeliveryCanvas/EndGame/CollectAllStars/Card";
  ExpectColourAt(image, card + "/Header", kHeader);
  ExpectGold(image, card + "/Star1/Lit", true);
  ExpectGold(image, card + "/Star2/Lit", true);
  ExpectGold(image, card + "/Star3", false);
  EXPECT_EQ(GameObject::Find("/DeliveryCanvas/EndGame/WinPopup"), nullptr);  // waits behind it
}

TEST_F(LevelScreensRenderTest, TheFifthCrashOpensTheFailPopupOverADimmedRun) {
  const RgbaImage before = Draw("before_fail");
  run->crashCount = 5;
  tw.Step(2);
  const RgbaImage image = Draw("fail");
  const std::string card = "/FailCanvas/FailedUI/FailPopup/Card";
  ExpectColourAt(image, card + "/Header", kFailHeader);
  ExpectColourAt(image, card + "/Subtitle", kCard, 40);  // the card around the words' middle
  // Outside the card the run is dimmed.
  const Pixel a = PixelAt(before, 20, 300), b = PixelAt(image, 20, 300);
  EXPECT_LT(b.r + b.g + b.b, (a.r + a.g + a.b) / 2);
}

TEST_F(LevelScreensRenderTest, ThePauseButtonOpensThePausePanel) {
  tw.input().Tap(Time::frameCount() + 1, CentreOf("/HUDCanvas/HUD/TopBar/PauseButton"), 3);
  tw.Step(3);
  const RgbaImage image = Draw("pause");
  const std::string card = "/PauseCanvas/PausePanel/PauseCard";
  ExpectColourAt(image, card + "/Header", kHeader);
  ExpectColourAt(image, card + "/Resume", Color(0.2f, 0.65f, 0.3f, 1), 40);
}

}  // namespace
}  // namespace content
