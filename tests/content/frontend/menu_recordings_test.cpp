/*
 * Replays recorded taps against the main menu and checks that each recording ends on the screen it
 * was made for. A recording's frames are fed to the world as input, and a predicate from the
 * parameter list looks at the view's state before and after the taps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "content/content.h"
#include "engine/core/input/input_recording.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/frontend/settings/settings_popups.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/views/view_manager.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace game;

// The menu recordings of content/recordings, replayed as README's commands run them: the main
// menu by itself (--scene MainMenu) in the default 540x960 window, for the command's frames.
struct MenuRecording {
  const char* file;
  const char* what;
  // Asked twice, once when it must be false and once when it must be true, so it has to cope with
  // a view that is not there or not yet shown.
  std::function<bool()> reached;
};

class MenuRecordingTest : public ::testing::TestWithParam<MenuRecording> {};

TEST_P(MenuRecordingTest, ReachesItsScreen) {
  const MenuRecording& r = GetParam();
  const auto file = std::filesystem::path(KS_SOURCE_ROOT) / "content/recordings" / r.file;
  std::string error;
  auto replay = engine::InputReplay::LoadFromFile(file, &error);
  ASSERT_TRUE(replay) << error;
  // Declared after `replay`, so it is destroyed first: the input feed below holds a reference to
  // `replay`.
  engine::testing::TestWorld tw;
  tw->screen().width = 540;
  tw->screen().height = 960;
  tw.world().SetInputFeed([&replay](int frame, engine::InputState& input) { replay->Feed(frame, input); });
  RegisterContent(tw.world());
  StartGame(tw.world(), GameStart{0, "MainMenu"});
  // The menu settles in the first 60 frames. The check after them proves that the screen was not
  // simply open from the start, and the next 60 leave room for the taps and the animation.
  tw.Step(60);
  EXPECT_FALSE(r.reached()) << "before the taps";
  tw.Step(60);
  EXPECT_TRUE(r.reached()) << r.what;
}

// Being active is not enough, as the shop slides: it counts as in when its x is within 0.001 of 0.
bool SkinShopIn() {
  const auto* shop = ViewManager::GetView<UISkinShopMenu>();
  return shop && shop->gameObject()->activeInHierarchy() &&
         std::abs(shop->GetComponent<engine::RectTransform>()->anchoredPosition().x) < 1e-3f;
}

// The popup grows as it opens, so a scale of 1 means that the animation is over.
bool SettingsShown() {
  const auto* settings = ViewManager::GetView<UISettings>();
  return settings && settings->gameObject()->activeInHierarchy() &&
         std::abs(settings->transform()->localScale().x - 1) < 1e-3f;
}

// Test names may not contain a dot, so "skinshop.input" is cut to "skinshop".
INSTANTIATE_TEST_SUITE_P(Content, MenuRecordingTest,
                         ::testing::Values(MenuRecording{"skinshop.input", "the skin shop slid in", SkinShopIn},
                                           MenuRecording{"settings.input", "the settings popup grown in", SettingsShown}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

}  // namespace
}  // namespace content
