/*
 * Runs the real main menu scene in a test world and checks its buttons, popups, shops and sign-in
 * through the game's own views. Tests first put their preferences, clock or sign-in result in
 * place, then call Open, which configures the services, starts the scene and finds the menu. After
 * that they invoke button handlers directly instead of tapping the screen, and step the world
 * where a result takes some frames. What must outlast the run is read back from the preferences.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/assets/data_assets.h"
#include "content/content.h"
#include "content/frontend/shop_popups.h"
#include "content/scenes/build_list.h"
#include "content/templates/manager_templates.h"
#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/settings/settings_popups.h"
#include "game/frontend/shops/shop_popups.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/views/view_manager.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/check_sale_date.h"
#include "game/services/iap_button.h"
#include "engine/extras/clipboard/clipboard.h"
#include "engine/extras/localization/localization.h"
#include "game/foundation/audio_system.h"
#include "sdk/services.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace game;

class MainMenuTest : public ::testing::Test {
 protected:
  // Everything the menu reads while starting has to be set before StartGame, so a test changes
  // signInStatus or the clock before calling this. A `highest` of 0 leaves the level preference
  // unset. `stars` maps a level to its count, so {3, 1} is stored as "3_stars_" = 1.
  void Open(int highest, const std::map<int, int>& stars = {}) {
    RegisterContent(tw.world());
    // The flag is static and keeps its value from one test to the next, so it starts from false
    // here.
    CheckSaleDate::IsSaleDay = false;
    sdk::ServiceSettings services;
    services.games.status = signInStatus;
    services.games.userName = "Player";
    sdk::Services::Of(tw.world()).Configure(services);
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
  sdk::SignInStatus signInStatus = sdk::SignInStatus::Success;
  UIMainMenu* menu = nullptr;
};

// Levels 1 to 3 give 3 + 2 + 1 = 6. Level 4 has stars stored too but lies above the highest level,
// and counting it would give 9.
TEST_F(MainMenuTest, TheStarsCountLevelsOneToTheHighestOnly) {
  Open(3, {{1, 3}, {2, 2}, {3, 1}, {4, 3}});
  EXPECT_EQ(menu->totalStar, 6);
  EXPECT_EQ(menu->starUI->text(), "6");
}

TEST_F(MainMenuTest, AtLevelNineTheTownShowsTheNotice) {
  Open(9);
  EXPECT_FALSE(menu->notEnoughLevel->gameObject()->activeSelf());
  menu->LoadMyTown();
  // The wait is expected to run out: the scene must still not be the town after a limit of 300.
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

// Settings dims the screen behind it, while the skin shop opens without the dim. The settings
// checks follow the clicks with no step between, so the view and the dim have to change within the
// click itself. The skin shop needs its 60 frames to slide back out to kSlideDistance.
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

TEST_F(MainMenuTest, EachToggleFlipsOneSwitch) {
  Open(1);
  auto* sound = engine::GameObject::FindObjectOfType<SoundSettings>();
  AudioSystem* audio = AudioSystem::Instance();
  ASSERT_NE(sound, nullptr);
  // The starting values are read rather than assumed, so the checks hold whatever the defaults
  // are.
  const bool bgm = audio->BGM(), sfx = audio->SFX(), vib = audio->Vibaration;
  EXPECT_EQ(sound->_tgglBGM->isOn(), bgm);  // showing them changes nothing
  // After this flip the other two switches are compared as well, which would show a toggle wired
  // to the wrong setting.
  sound->_tgglSFX->SetIsOn(!sound->_tgglSFX->isOn());
  EXPECT_EQ(audio->BGM(), bgm);
  EXPECT_EQ(audio->SFX(), !sfx);
  EXPECT_EQ(audio->Vibaration, vib);
  sound->_tgglVib->SetIsOn(!sound->_tgglVib->isOn());
  EXPECT_EQ(audio->Vibaration, !vib);
}

// One button is clicked but all five are checked, since the button of the language left behind has
// to go back to its off image.
TEST_F(MainMenuTest, ALanguageChoiceRepaintsEveryLanguageButton) {
  Open(1);
  auto buttons = engine::GameObject::FindObjectsOfType<LanguageButtonClicked>();
  ASSERT_EQ(buttons.size(), 5u);
  for (LanguageButtonClicked* b : buttons) {
    if (b->language != "Español") continue;
    b->GetComponent<engine::Button>()->onClick.Invoke();
  }
  EXPECT_EQ(engine::Localization::Current()->currentLanguage(), "Español");
  for (LanguageButtonClicked* b : buttons) {
    const bool on = b->language == "Español";
    EXPECT_EQ(b->GetComponent<engine::Image>()->sprite(), on ? b->onImage : b->offImage) << b->language;
  }
}

TEST_F(MainMenuTest, ASignInStoresTheName) {
  Open(1);
  auto* login = ViewManager::GetView<UILogin>();
  login->LoginButtonClicked();
  login->LoginButtonClicked();  // pending: ignored
  // Gives the pending sign-in time to report back; the name is not expected before that.
  tw.Step(3);
  EXPECT_EQ(login->UserDataValue->RankingName, "Player");
  // Reading the preference after the kill shows that the name was saved at sign-in and not left
  // for a regular exit.
  tw.SimulateKill();
  EXPECT_EQ(engine::Prefs::GetString("Ranking Name", ""), "Player");
}

TEST_F(MainMenuTest, AFailedSignInChangesNothing) {
  // Has to come before Open, which copies the status into the service settings.
  signInStatus = sdk::SignInStatus::Canceled;
  Open(1);
  auto* login = ViewManager::GetView<UILogin>();
  login->LoginButtonClicked();
  tw.Step(3);
  EXPECT_EQ(login->UserDataValue->RankingName, "");
  EXPECT_FALSE(engine::Prefs::HasKey("Ranking Name"));
}

TEST_F(MainMenuTest, CopyFillsTheClipboardAndPlaysTheNotice) {
  Open(1);
  auto* popup = ViewManager::GetView<UIUserID>();
  popup->userDataValue->UserID = "abc123";
  popup->buttonCopy->onClick.Invoke();
  EXPECT_EQ(engine::Clipboard::GetText(), "abc123");
  EXPECT_TRUE(popup->copiedText->gameObject()->activeSelf());
  // The notice is up right after the click and must have gone by itself after 150 frames.
  tw.Step(150);
  EXPECT_FALSE(popup->copiedText->gameObject()->activeSelf());
}


// The 6 coins cover the exchanges of 1 and 5 and bring 6000 cash in all. The next one finds 0
// coins, so it must leave both balances alone and show the shortage notice instead.
TEST_F(MainMenuTest, TheCashShopsButtonsExchangeTheirAmounts) {
  Open(1);
  auto* shop = ViewManager::GetView<UICashShop>();
  MoneyDisplayData* money = shop->moneyDisplayData.get();
  money->coin = 6;
  money->cash = 0;
  for (int coins : frontend::kCoinExchanges) {
    engine::GameObject* button = engine::GameObject::Find("/MenuCanvas/CashShop/Exchange" + std::to_string(coins));
    ASSERT_NE(button, nullptr) << coins;
    button->GetComponent<engine::Button>()->onClick.Invoke();
  }
  EXPECT_EQ(money->coin, 0) << "1 and 5 exchanged, then 10 short";
  EXPECT_EQ(money->cash, 6000);
  EXPECT_TRUE(shop->InsufficientBalance->activeSelf());
}

TEST_F(MainMenuTest, ACoinPackBoughtInEitherShopPaysOnce) {
  Open(1);
  MoneyDisplayData* money = engine::Assets::Load<MoneyDisplayData>(kMoneyData);
  const int before = money->coin;
  int packs = 0;
  // Adds 1 for a match and 0 otherwise, so this counts the buttons that share one product id.
  for (IAPButton* b : engine::GameObject::FindObjectsOfType<IAPButton>()) packs += b->productId == frontend::kCoinPacks[3];
  EXPECT_EQ(packs, 2) << "the coin shop and the new shop";
  for (const char* page : {"ShopNew", "CoinShop"}) {
    engine::GameObject* pack = engine::GameObject::Find(std::string("/MenuCanvas/") + page + "/Pack4");
    ASSERT_NE(pack, nullptr) << page;
    pack->GetComponent<engine::Button>()->onClick.Invoke();
    tw.Step(2);
  }
  // The sum is over both purchases. If the two buttons sharing the product both paid out for one
  // purchase, the total would go past it.
  EXPECT_EQ(money->coin, before + 1000);
}

// The two places differ: the shop keeps its buttons in view but makes them unclickable, while the
// menu's own button disappears.
TEST_F(MainMenuTest, WithNoAdsBoughtTheShopsNoAdsButtonsDoNotReact) {
  engine::Prefs::SetInt("NoAds", 1);
  Open(1);
  auto* shop = ViewManager::GetView<UIShopNew>();
  EXPECT_TRUE(shop->buttonNoAdsSale->gameObject()->activeSelf());
  EXPECT_FALSE(shop->buttonNoAdsSale->interactable());
  EXPECT_FALSE(shop->buttonNoAds->interactable());
  EXPECT_FALSE(menu->buttonNoAds->gameObject()->activeSelf()) << "the sale check hides the menu's button";
}

TEST_F(MainMenuTest, OnASaleDayTheNoAdsOfferShowsTheSale) {
  // With no offset the local date equals the UTC date set next. Both come before Open, which
  // clears the flag first, so a true flag afterwards was set while the menu started.
  tw.clock().SetLocalOffsetMinutes(0);
  tw.clock().Set(engine::DateTime{2026, 11, 24, 12, 0, 0, 0, engine::DateTimeKind::Utc});
  Open(1);
  auto* offer = ViewManager::GetView<UINoAds>();
  EXPECT_TRUE(CheckSaleDate::IsSaleDay);
  EXPECT_TRUE(offer->noAdsSale->activeSelf());
  EXPECT_FALSE(offer->noAdsNormal->activeSelf());
  EXPECT_EQ(offer->noAdsImage->sprite(), offer->noAdsSaleSprite);
  // Cleared for tests that do not go through Open, as the static flag outlives this world.
  CheckSaleDate::IsSaleDay = false;
}

TEST_F(MainMenuTest, ANoAdsPurchaseGoesBackToTheMenuAndShowsItBought) {
  Open(1);
  menu->buttonShopNew->onClick.Invoke();
  auto* shop = ViewManager::GetView<UIShopNew>();
  shop->buttonNoAdsSale->onClick.Invoke();
  // The purchase reports back within these frames; the preference, the return to the menu and the
  // button states all hang on it.
  tw.Step(2);
  EXPECT_EQ(engine::Prefs::GetInt("NoAds", 0), 1);
  EXPECT_EQ(ViewManager::Instance()->_currentView.get(), menu);
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(shop->buttonNoAdsSale->interactable());
  EXPECT_FALSE(menu->buttonNoAds->gameObject()->activeSelf());
}

}  // namespace
}  // namespace content
