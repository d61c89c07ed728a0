/*
 * Shows the stars won so far and offers the full three for a rewarded ad. SetupClick prepares each
 * showing; after that either the ad's reward or the skip button hands control back to EndGameUI,
 * whose _ActivePopup(true) opens the win popup.
 */
#include "game/levels/screens/collect_all_stars_popup.h"

#include "engine/tween/tweens.h"
#include "game/levels/screens/end_game_ui.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {
void Light(const Ref<Image>& star, bool on) {
  if (star) star->SetEnabled(on);
}
}  // namespace

void CollectAllStarsPopup::SetupClick() {
  const int star = endGameUI ? endGameUI->star : 0;
  if (star == 2) {
    Light(leftStar, true);
    Light(middleStar, true);
    Light(rightStar, false);
  } else if (star == 1) {
    Light(leftStar, true);
    Light(middleStar, false);
    Light(rightStar, false);
  }

  if (skipButton) skipButton->SetActive(false);
  // A timer still running from an earlier showing would reveal the skip button too early.
  if (skipTimer_) StopCoroutine(skipTimer_);
  skipTimer_ = StartCoroutine(ActivateSkipButton());

  // A loop count of -1 never ends by itself, so the old pulse must go before a new one drives the
  // same scale.
  pulse_.Kill();
  if (getStarButton) {
    pulse_ = Tween::Scale(getStarButton.get(), scaleAnimation, buttonAnimationTime)
                 .SetEase(buttonEase)
                 .SetLoops(-1, LoopType::Yoyo);
  }
}

Coroutine CollectAllStarsPopup::ActivateSkipButton() {
  co_await WaitForSecondsRealtime{skipButtonTimer};
  if (skipButton) skipButton->SetActive(true);
}

void CollectAllStarsPopup::_Get3StarsButton() {
  constexpr RewardedSlot kSlot = RewardedSlot::Delivery_CollectStar_RewardedAd;
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->IsRewardedLoaded(kSlot)) return;
  ads->ShowRewardedFor(kSlot, this, [this] { _Get3StarsDone(); });
}

void CollectAllStarsPopup::_Get3StarsDone() {
  Debug::Log("_Get3StarsDone");
  if (!endGameUI) return;
  // star comes first: the pictures, the cash and the text are worked out from it, and
  // _ActivePopup(true) then starts the coins on the new total.
  endGameUI->star = 3;
  endGameUI->_ActiveStar();
  endGameUI->_CaculateCash();
  endGameUI->_SetText();
  endGameUI->_ActivePopup(true);
}

void CollectAllStarsPopup::_CloseButton() {
  if (endGameUI) endGameUI->_ActivePopup(true);
  pulse_.Kill();
}

const NamedOperations* CollectAllStarsPopup::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<CollectAllStarsPopup>({
      {"_Get3StarsButton", &CollectAllStarsPopup::_Get3StarsButton},
      {"_CloseButton", &CollectAllStarsPopup::_CloseButton},
  });
  return &ops;
}

}  // namespace game
