#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/money_display_data.h"
#include "game/frontend/views/view.h"

namespace game {

// The money popups of the main menu. Their back buttons: the cash, coin and new shops close
// themselves; the no-ads popup returns to the main menu. The purchase buttons they hold are the
// store's (IAPButton, IAPManager); the popups only set how the no-ads offers look.

// Exchanges coins for cash, 1,000 cash a coin; the exchange buttons call CoinToCash with their
// own amounts, the ad button PlayAds.
class UICashShop : public View {
 public:
  Ref<Button> buttonBack;
  Ref<MoneyDisplayData> moneyDisplayData;
  AudioClipPtr rewardAudio;
  Ref<GameObject> InsufficientBalance;

  static constexpr int kCashPerCoin = 1000;

  void Initialize() override;
  // Too few coins: the notice, nothing else. Otherwise both balances change first, then the
  // coin record and the cash record (action 4); the coin record's save already holds both, so a
  // kill between the two can't take the coins without the cash. A success hides the notice and
  // plays the reward sound. An amount below 1, or cash that would pass the int range, is refused
  // with an error.
  void CoinToCash(int value);
  // An interstitial, when one is ready.
  void PlayAds();
};

class UICoinShop : public View {
 public:
  Ref<Button> buttonBack;
  void Initialize() override;
};

// The no-ads offer. On start, unless no ads was bought ("NoAds" 1 leaves the scene's look), the
// sale offer and picture while CheckSaleDate::IsSaleDay holds, the normal ones otherwise. Read
// once: a sale found later in the same visit does not change it.
class UINoAds : public View {
 public:
  Ref<Button> buttonBack;
  bool isSale = false;
  Ref<GameObject> noAdsSale;
  Ref<GameObject> noAdsNormal;
  SpritePtr noAdsSaleSprite;
  SpritePtr noAdsNormalSprite;
  Ref<Image> noAdsImage;
  void Initialize() override;

 protected:
  void Start() override;
};

// The store's coin packs and no-ads buttons. On start the sale no-ads button shows and the
// normal one hides, whatever the date; once no ads was bought neither takes taps.
class UIShopNew : public View {
 public:
  Ref<Button> buttonBack;
  Ref<Button> buttonNoAds;
  Ref<Button> buttonNoAdsSale;
  void Initialize() override;

 protected:
  void Start() override;
};

}  // namespace game
