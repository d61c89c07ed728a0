#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/content.h"
#include "content/scenes/build_list.h"
#include "content/templates/manager_templates.h"
#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/settings/settings_popups.h"
#include "game/frontend/shops/shop_popups.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/views/view_manager.h"
#include "game/levels/flow/level_controller.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace game;

class MainMenuTest : public ::testing::Test {
 protected:
  void Open(int highest, const std::map<int, int>& stars = {}) {
    RegisterContent(tw.world());
    if (highest > 0) engine::Prefs::SetInt(kHighestLevelPrefKey, highest);
    for (auto [level, count] : stars) engine::Prefs::SetInt(std::to_string(level) + "_stars_", count);
    StartGame(tw.world(), GameStart{0, "MainMenu"});
    tw.Step(60);
    menu = engine::GameObject::FindObjectOfType<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
  }
  std::string Active() { return engine::Scenes::GetActiveScene()->name(); }
  bool Dimmed() { return ViewManager::Instance()->_screenDim->activeSelf(); }

  engine::testing::TestWorld tw;
  UIMainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, TheStarsCountLevelsOneToTheHighestOnly) {
  Open(3, {{1, 3}, {2, 2}, {3, 1}, {4, 3}});
  EXPECT_EQ(menu->totalStar, 6);
  EXPECT_EQ(menu->starUI->text(), "6");
}

TEST_F(MainMenuTest, AtLevelNineTheTownShowsTheNotice) {
  Open(9);
  EXPECT_FALSE(menu->notEnoughLevel->gameObject()->activeSelf());
  menu->LoadMyTown();
  EXPECT_FALSE(tw.RunUntil([&] { return Active() == "MyTown"; }, 300));
  EXPECT_TRUE(menu->notEnoughLevel->gameObject()->activeSelf());
}

TEST_F(MainMenuTest, AtLevelTenTheTownOpens) {
  Open(10);
  menu->LoadMyTown();
  EXPECT_TRUE(tw.RunUntil([&] { return Active() == "MyTown"; }, 600));
}

TEST_F(MainMenuTest, PlayStartsTheHighestLevelReached) {
  Open(4);
  menu->LoadDeliveryLevel();
  ASSERT_TRUE(tw.RunUntil([&] { return engine::Scenes::GetSceneByName(kDeliverySceneName) != nullptr; }, 600));
  EXPECT_EQ(LevelController::Instance()->m_deliData->level, 4);
}

TEST_F(MainMenuTest, TheMenuButtonsOpenTheirPopupsOverIt) {
  Open(1);
  EXPECT_EQ(ViewManager::Instance()->_views.size(), 10u);
  menu->buttonSettings->onClick.Invoke();
  EXPECT_EQ(ViewManager::Instance()->_currentView.get(), ViewManager::GetView<UISettings>());
  EXPECT_TRUE(Dimmed());
  ViewManager::GetView<UISettings>()->buttonBack->onClick.Invoke();
  EXPECT_EQ(ViewManager::Instance()->_currentView.get(), menu);
  EXPECT_FALSE(Dimmed());
  menu->buttonSkinStore->onClick.Invoke();
  EXPECT_FALSE(Dimmed());
  ViewManager::GetView<UISkinShopMenu>()->buttonBack->onClick.Invoke();
  tw.Step(60);
  EXPECT_NEAR(ViewManager::GetView<UISkinShopMenu>()->GetComponent<engine::RectTransform>()->anchoredPosition().x,
              View::kSlideDistance, 1e-3);
}

}  // namespace
}  // namespace content
