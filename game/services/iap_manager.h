#pragma once
#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"
#include "game/foundation/money_display_data.h"
#include "sdk/purchasing/purchasing_store.h"

namespace game {

// The store's handlers for the shop popups' purchase buttons. Before any grant a purchase's
// receipt must verify (signature under the services' receipt key, same product id and
// transaction id), else it goes to OnPurchaseFailed and grants nothing. A transaction grants
// once: its id is kept in the pref "granted_transactions" in the same save as what it granted,
// and only after that save is it confirmed to the store; a repeat is confirmed and does nothing.
//   OnPurchaseComplete (coins): the exchange hint and "is_first_charge" = "1" on the first one;
//     the payout in coins (ChangeValue(coin, 6)); the reward sound; "af_purchase" at the USD price;
//     the recharge record, whose is-first-charge is "1" only for that first purchase.
//   OnPurchaseNoAdsComplete: "NoAds" = 1 saved at once; the banners go; the offer shows as bought;
//     back to the main menu; the recharge record.
//   OnPurchaseFailed: "FailToPurchase{reason}", the recharge record with status "-1".
class IAPManager : public Behaviour {
 public:
  Ref<MoneyDisplayData> Coin;
  AudioClipPtr rewardSound;
  Ref<GameObject> noAds;
  Ref<GameObject> noAdsObj;
  Ref<Image> noadsdone;
  SpritePtr noadsdoneSprite;
  Ref<GameObject> cashExchangeTutorial;

  // Back to the main menu after a no-ads purchase. The menu's screens sit above the services, so
  // the scene that holds both sets this (the main menu's sets ViewManager::Show<UIMainMenu>(true));
  // unset, the purchase stays where it is.
  std::function<void()> showMainMenu;

  void OnPurchaseComplete(const sdk::Product& product);
  void OnPurchaseNoAdsComplete(const sdk::Product& product);
  void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason);

  // The USD price of the product table, "0" for another id.
  static std::string Getprice(const std::string& product_id);
  // The price as a decimal with a point and no grouping: "$1,234.00" gives "1234", "1,99 €" "1.99".
  static std::string NormalizePrice(const std::string& price);
  // "0" for the two no-ads products, else `payout`.
  static std::string Payout(const std::string& product_id, const std::string& payout);

  static constexpr const char* kGrantedPref = "granted_transactions";

 private:
  // The receipt holds, and the transaction has not been granted: true. A bad receipt has gone to
  // OnPurchaseFailed; a repeat has been confirmed.
  bool Admit(const sdk::Product& product);
  static bool Granted(const std::string& transactionId);
  static void MarkGranted(const std::string& transactionId);
  void Recharge(const sdk::Product& product, const std::string& status, const std::string& isFirstCharge);
};

}  // namespace game
