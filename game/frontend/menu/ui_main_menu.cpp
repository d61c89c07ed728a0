/*
 * Connects the menu's buttons to their popups, and on start requests ads, hides the level notice
 * and totals the stars. The highest level in the prefs steers the rest: it bounds the star sum,
 * goes to the delivery scene through m_deliData and decides whether the town opens.
 */
#include "game/frontend/menu/ui_main_menu.h"

#include "game/frontend/settings/settings_popups.h"
#include "game/frontend/shops/shop_popups.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/views/view_manager.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/ads_manager.h"

namespace game {

void UIMainMenu::Initialize() {
  Bind(buttonSettings, [] { ViewManager::Show<UISettings>(true); });
  Bind(buttonCoinShop, [] { ViewManager::Show<UIShopNew>(true); });
  Bind(buttonCashShop, [] { ViewManager::Show<UICashShop>(true); });
  Bind(buttonNoAds, [] { ViewManager::Show<UINoAds>(true); });
  Bind(buttonSkinStore, [] { ViewManager::Show<UISkinShopMenu>(true); });
  Bind(buttonShopNew, [] { ViewManager::Show<UIShopNew>(true); });
}

void UIMainMenu::Start() {
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestBanner();
  if (LevelController* levels = LevelController::Instance()) levels->ShowInterstitialAds();
  if (notEnoughLevel) notEnoughLevel->gameObject()->SetActive(false);
  const int highest = Prefs::GetInt(k_highestLevelPrefKey, 1);
  // Stars are stored per level, so a highest level of 3 reads "1_stars_" to "3_stars_", and a
  // missing key adds 0. The sum is added to totalStar without a reset, so it relies on Start
  // running once.
  for (int n = 1; n <= highest; ++n) totalStar += Prefs::GetInt(std::to_string(n) + "_stars_", 0);
  if (starUI) starUI->SetText(std::to_string(totalStar));
}

void UIMainMenu::LoadDeliveryLevel() {
  // Filled in before the scene is requested, so the level is already there when the next scene
  // reads it.
  if (m_deliData) m_deliData->level = Prefs::GetInt(k_highestLevelPrefKey, 1);
  if (LevelController* levels = LevelController::Instance()) levels->LoadDeliverySceneMain();
}

void UIMainMenu::LoadMyTown() {
  LevelController* levels = LevelController::Instance();
  // The controller's key takes precedence, so both look at the same pref. A missing value counts
  // as level 1: 9 shows the notice, 10 passes.
  const std::string key = levels ? levels->k_highestLevelPrefKey : k_highestLevelPrefKey;
  if (Prefs::GetInt(key, 1) < kTownLevel) {
    if (notEnoughLevel) notEnoughLevel->gameObject()->SetActive(true);
    return;
  }
  if (levels) levels->LoadMyTown();
}

void UIMainMenu::OnDestroy() {
  for (const Ref<Button>& button : {buttonSettings, buttonCoinShop, buttonCashShop, buttonSkinStore}) {
    if (button) button->onClick.Clear();
  }
}

}  // namespace game
