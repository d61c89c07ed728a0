#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/content.h"
#include "content/templates/manager_templates.h"
#include "engine/core/engine.h"
#include "game/levels/map/map_controller.h"
#include "tests/harness/render_test_support.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace engine;
using engine::testing::Pixel;
using engine::testing::PixelAt;

enum class Face { Current, Passed, Locked, Other };

// The colour family of a badge's fill, as the map's pictures paint it: green for the current
// level, orange for a passed one, grey for a locked one.
Face FaceOf(Pixel p) {
  if (p.g > p.r + 60 && p.g > p.b + 60) return Face::Current;
  if (p.r > 200 && p.g > 110 && p.g < 190 && p.b < 90) return Face::Passed;
  if (std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 25 && p.r > 100 && p.r < 190) return Face::Locked;
  return Face::Other;
}

// The map as `kerbsprint --screenshot map.png --frames 60` draws it, with a stored top level.
class LevelMapRenderTest : public engine::testing::OffscreenRenderTest {
 protected:
  // The fill of level n's badge, left of its number and below its highlight.
  Face FaceOfLevel(int storedTop, int n) {
    engine::testing::TestWorld tw;
    tw->screen().width = 540;
    tw->screen().height = 960;
    RegisterContent(tw.world());
    Prefs::SetInt(kHighestLevelPrefKey, storedTop);
    Prefs::SetInt("FIRSTTIMEOPENING", 0);
    StartGame(tw.world());
    tw.RunUntil([] { return Tarnix::MapController::Instance.get() != nullptr; }, 600);
    tw.Step(60);
    // The map itself, without the menu's screens over it.
    if (GameObject* menu = GameObject::Find("MenuCanvas")) menu->SetActive(false);
    const RgbaImage image = Render(tw.world());
    const Vector3 at = Tarnix::MapController::Instance->MapLevelButtons()[static_cast<size_t>(n - 1)]->transform()->position();
    const int x = static_cast<int>(at.x) - 22, y = static_cast<int>(at.y) - 5;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return Face::Other;  // out of view
    return FaceOf(PixelAt(image, x, y));
  }
};

TEST_F(LevelMapRenderTest, TheCurrentLevelIsInViewAndPaintedAmongPassedAndLockedOnes) {
  struct Case {
    int stored, level;
    Face face;
  } cases[] = {{1, 1, Face::Current}, {1, 4, Face::Locked}, {12, 12, Face::Current}, {12, 10, Face::Passed},
               {12, 14, Face::Locked}, {40, 40, Face::Current}};
  for (const Case& c : cases) {
    EXPECT_EQ(FaceOfLevel(c.stored, c.level), c.face) << "top " << c.stored << ", level " << c.level;
  }
}

}  // namespace
}  // namespace content
