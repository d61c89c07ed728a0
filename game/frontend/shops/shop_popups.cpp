/*
 * Handles four money popups: exchanging coins for cash, asking for an ad, and choosing which
 * no-ads offer is visible. Initialize wires the back buttons, while each Start reads the "NoAds"
 * preference once to set the look. CoinToCash is the one path here that changes balances: it makes
 * every check first, then changes both amounts, then reports them through ChangeValue.
 */
#include "game/frontend/shops/shop_popups.h"

#include <cstdint>
#include <limits>
#include <string>

#include "game/foundation/audio_system.h"
#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/views/view_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/check_sale_date.h"

namespace game {

void UICashShop::Initialize() { Bind(buttonBack, [] { ViewManager::Hide<UICashShop>(); }); }
void UICoinShop::Initialize() { Bind(buttonBack, [] { ViewManager::Hide<UICoinShop>(); }); }
void UIShopNew::Initialize() { Bind(buttonBack, [] { ViewManager::Hide<UIShopNew>(); }); }
void UINoAds::Initialize() { Bind(buttonBack, [] { ViewManager::Show<UIMainMenu>(true); }); }

void UICashShop::CoinToCash(int value) {
  if (!moneyDisplayData) return;
  MoneyDisplayData& money = *moneyDisplayData;
  // A negative amount would pass the balance check below and run the exchange backwards: -5 would
  // add 5 coins and take 5,000 cash.
  if (value < 1) {
    Debug::LogError("UICashShop: cannot exchange " + std::to_string(value) + " coins");
    return;
  }
  if (money.coin < value) {
    if (InsufficientBalance) InsufficientBalance->SetActive(true);
    return;
  }
  // Worked out in 64 bits so the limit can be tested before narrowing: 3,000,000 coins make
  // 3,000,000,000 cash, which already overflows a 32-bit int.
  const int64_t cash = static_cast<int64_t>(money.cash) + static_cast<int64_t>(value) * kCashPerCoin;
  if (cash > std::numeric_limits<int>::max()) {
    Debug::LogError("UICashShop: " + std::to_string(value) + " coins would take the cash past its limit");
    return;
  }
  money.coin -= value;
  money.cash = static_cast<int>(cash);
  money.ChangeValue(CashType::coin, MoneyAction::CoinToCashExchange);
  money.ChangeValue(CashType::cash, MoneyAction::CoinToCashExchange);
  if (InsufficientBalance) InsufficientBalance->SetActive(false);
  if (AudioSystem* audio = AudioSystem::Instance(); audio && rewardAudio) audio->PlaySound(rewardAudio, 1);
}

void UICashShop::PlayAds() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
}

void UINoAds::Start() {
  if (Prefs::GetInt("NoAds", 0) == 1) return;
  isSale = CheckSaleDate::IsSaleDay;
  // One flag drives both objects, so exactly one of the two offers is switched on.
  if (noAdsSale) noAdsSale->SetActive(isSale);
  if (noAdsNormal) noAdsNormal->SetActive(!isSale);
  if (noAdsImage) noAdsImage->SetSprite(isSale ? noAdsSaleSprite : noAdsNormalSprite);
}

void UIShopNew::Start() {
  if (Prefs::GetInt("NoAds", 0) == 1) {
    for (const Ref<Button>& button : {buttonNoAds, buttonNoAdsSale}) {
      if (button) button->SetInteractable(false);
    }
  }
  if (buttonNoAdsSale) buttonNoAdsSale->gameObject()->SetActive(true);
  if (buttonNoAds) buttonNoAds->gameObject()->SetActive(false);
}

}  // namespace game
