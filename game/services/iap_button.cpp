/*
 * Connects a shop button to the store: a click only starts the purchase, and its outcome returns
 * through the subscription held while the button is enabled.
 */
#include "game/services/iap_button.h"

#include "engine/ui/controls/button.h"
#include "sdk/services.h"

namespace game {

void IAPButton::Start() {
  if (Button* button = GetComponent<Button>()) button->onClick.Add([this] { Purchase(); }, this);
}

void IAPButton::Purchase() { sdk::Services::Current().store().InitiatePurchase(productId); }

void IAPButton::OnEnable() {
  // 0 means not subscribed; the test prevents a second subscription, which would raise each
  // outcome twice.
  if (subscription_) return;
  subscription_ = sdk::Services::Current().store().Subscribe(
      productId, [this](const sdk::Product& p) { onPurchaseComplete.Raise(p); },
      [this](const sdk::Product& p, sdk::PurchaseFailureReason r) { onPurchaseFailed.Raise(p, r); });
}

void IAPButton::OnDisable() {
  if (!subscription_) return;
  // The store's callbacks capture `this`, so they must be withdrawn here.
  sdk::Services::Current().store().Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace game
