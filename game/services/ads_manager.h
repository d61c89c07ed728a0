#pragma once
#include <functional>
#include <vector>

#include "game/base/static_instance.h"

namespace game {

// The seven rewarded placements, by their index in the rewarded unit-id list.
enum class RewardedSlot : int {
  Delivery_CollectStar_RewardedAd = 0,
  Delivery_x3Cash_RewardedAd = 1,
  Puzzle_SkipNonplay_RewardedAd = 2,
  Puzzle_SkipPlayed_RewardedAd = 3,
  Puzzle_x3Cash_RewardedAd = 4,
  SkinGame_WatchAd_RewardedAd = 5,
  SkinGame_Cash_RewardedAd = 6,
};
inline constexpr int kRewardedSlotCount = 7;

// The ad manager on the persistent "AdsManager" object. The ad network comes with the services;
// until then no ad loads, so nothing is shown.
class AdsManager : public StaticInstance<AdsManager> {
 public:
  Event<> OnAdLoadedEvent;
  Event<> OnAdFailedToLoadEvent;
  Event<> OnAdOpeningEvent;
  Event<> OnAdFailedToShowEvent;
  Event<> OnUserEarnedRewardEvent;
  Event<> OnAdClosedEvent;

  virtual void RequestBanner() {}
  virtual void CloseBannerView() {}
  virtual void ShowInterstitialAd() {}
  virtual void DestroyInterstitialAd() {}

  // Whether the slot's rewarded ad has loaded.
  virtual bool IsRewardedLoaded(RewardedSlot /*slot*/) const { return false; }

  // The one way a screen shows a rewarded ad. When the slot's ad has not loaded: nothing, false.
  // Otherwise the ad shows and `handler` waits as the pending handler of (owner, slot), replacing
  // an earlier one of the same pair. That ad's reward removes the handler, then runs it (and
  // OnUserEarnedRewardEvent is still raised); a close without a reward, or the owner's
  // destruction, drops it. So a handler never pays for another screen's ad, nor twice.
  bool ShowRewardedFor(RewardedSlot slot, const Object* owner, std::function<void()> handler);

  // Reported by the ad network (and test fakes) on the main thread: the slot's shown ad has paid
  // its reward, or has closed.
  void RewardEarned(RewardedSlot slot);
  void RewardedClosed(RewardedSlot slot);

  // Pending handlers of live owners, for tests and tools.
  int PendingRewardCount() const;

 protected:
  // The network's side of a show: the slot's loaded ad goes on screen.
  virtual void ShowRewarded(RewardedSlot /*slot*/) {}

 private:
  struct PendingReward {
    RewardedSlot slot;
    ObjectHandle owner;
    std::function<void()> handler;
  };
  std::vector<PendingReward> pendingRewards_;
};

}  // namespace game
