/*
 * Chains a button press to a rewarded ad and the ad's reward to a reload of this object's scene.
 * Without an ads manager the press does nothing.
 */
#include "game/puzzles/shared/play_again.h"

#include "game/levels/flow/level_controller.h"
#include "game/services/ads_manager.h"

namespace game {

void playAgain::_playAgain_btnDown() { _showRewardAds_playAgain(); }

void playAgain::_showRewardAds_playAgain() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowRewardedFor(RewardedSlot::Puzzle_SkipPlayed_RewardedAd, this, [this] { _rewardDone_playAgain(); });
  }
}

void playAgain::_rewardDone_playAgain() {
  if (reloaded_) return;
  // Raised before the reload is asked for, so a reward arriving during that call returns early.
  reloaded_ = true;
  if (LevelController* flow = LevelController::Instance()) flow->ReloadPuzzle(gameObject()->scene());
}

const NamedOperations* playAgain::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<playAgain>({{"_playAgain_btnDown", &playAgain::_playAgain_btnDown}});
  return &ops;
}

}  // namespace game
