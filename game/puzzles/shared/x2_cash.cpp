/*
 * Offers extra puzzle cash for watching an ad; the press only asks for the ad, and the payment
 * waits for the reward handler.
 */
#include "game/puzzles/shared/x2_cash.h"

#include "game/delivery/run/delivery_controller.h"
#include "game/services/ads_manager.h"

namespace game {

void x2Cash::_x2RewardPuzzle_btnDown() { _showRewardAds_x2(); }

void x2Cash::_showRewardAds_x2() {
  if (AdsManager* ads = AdsManager::Instance()) {
    // `this` is the owner, so the handler is skipped once this object is gone, and a repeated
    // press replaces the waiting handler.
    ads->ShowRewardedFor(RewardedSlot::Puzzle_x3Cash_RewardedAd, this, [this] { _rewardDone_x2(); });
  }
}

void x2Cash::_rewardDone_x2() {
  if (DeliveryController* run = DeliveryController::Instance()) run->_AddPuzzleCash(cashReward);
  if (resultText) resultText->SetText(kResultText);
}

const NamedOperations* x2Cash::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<x2Cash>({{"_x2RewardPuzzle_btnDown", &x2Cash::_x2RewardPuzzle_btnDown}});
  return &ops;
}

}  // namespace game
