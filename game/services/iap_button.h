#pragma once
#include <string>

#include "game/base/game_namespace.h"
#include "sdk/purchasing/purchasing_store.h"

namespace game {

// A purchase button of the shop popups: a click buys `productId` from the World's store; the
// store's outcomes for that product reach onPurchaseComplete and onPurchaseFailed while the button
// is enabled (an unconfirmed purchase of an earlier run comes again when one is first enabled).
class IAPButton : public Behaviour {
 public:
  std::string productId;
  Event<const sdk::Product&> onPurchaseComplete;
  Event<const sdk::Product&, sdk::PurchaseFailureReason> onPurchaseFailed;

  void Purchase();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int subscription_ = 0;
};

}  // namespace game
