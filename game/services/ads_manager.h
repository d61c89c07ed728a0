#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/base/static_instance.h"
#include "sdk/ads/ads_network.h"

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

using AdPtr = std::shared_ptr<sdk::Ad>;

// The ad manager on the persistent "AdsManager" object: the bottom banner, the idle banner that
// replaces it after 600 idle physics steps (from level 3 on, never in the loading scene), three
// interstitials and the seven rewarded slots, over the World's ad network. Every callback of an
// ad arrives on the main thread; one of an ad that was destroyed or replaced is ignored.
//
// Start: initialise the network, hide AFKBannerUI, request the three interstitials, then create
// the seven rewarded slots from rewardAdIdAndroid[0..6] (a missing entry: an error, the slot empty).
// With the int pref "NoAds" at 1 nothing but rewarded ads is requested or shown, and a banner that
// loads anyway goes at once.
// Closes: the interstitial's requests it again and, at the level flow's loadCount 7, shows
// interstitial1 (loadCount = 0); interstitial1 and 2 request themselves again; a rewarded close
// shows interstitial2 and recreates its own slot. A rewarded slot that fails to load is created
// again after 2 s of real time, the wait doubling to 60 s, until it loads.
// Paid: "estimateValue {0.000000000}_Estimated", then DataLogManager.SendAdMonitizedEvent with
// the paying ad's own kind ("banner", "interstitial", "reward").
class AdsManager : public StaticInstance<AdsManager> {
 public:
  Event<> OnAdLoadedEvent;
  Event<> OnAdFailedToLoadEvent;
  Event<> OnAdOpeningEvent;
  Event<> OnAdFailedToShowEvent;
  Event<> OnUserEarnedRewardEvent;
  Event<> OnAdClosedEvent;

  // Unit ids; only the Android ones are read.
  std::string bottomBannerAdIdAndroid, bottomBannerAdIdIos;
  std::string afkBannerAdIdAndroid, afkBannerAdIdIos;
  std::string interestialAdIdAndroid, interestialAdIdIos;
  std::string interestialAdIdAndroid1, interestialAdIdIos1;
  std::string interestialAdIdAndroid2, interestialAdIdIos2;
  std::vector<std::string> rewardAdIdAndroid, rewardAdIdIos;

  Ref<GameObject> AFKBannerUI;
  AudioClipPtr rewardSound;

  AdPtr bannerView;
  AdPtr bannerViewAFK;
  AdPtr interstitial, interstitial1, interstitial2;
  AdPtr Delivery_x3Cash_RewardedAd;
  AdPtr Delivery_CollectStar_RewardedAd;
  AdPtr Puzzle_SkipNonplay_RewardedAd;
  AdPtr Puzzle_SkipPlayed_RewardedAd;
  AdPtr Puzzle_x3Cash_RewardedAd;
  AdPtr SkinGame_WatchAd_RewardedAd;
  AdPtr SkinGame_Cash_RewardedAd;
  int time = 0;
  std::string adType;

  // The level flow's interstitial count (it sits above this layer); the template wires it. None:
  // the count reads as 0.
  std::function<int*()> levelLoadCount;

  virtual void RequestBanner();
  virtual void CloseBannerView();
  void CloseAFKUI();
  void RequestInterstitial();
  void RequestInterstitial1();
  void RequestInterstitial2();
  virtual void ShowInterstitialAd();
  void ShowInterstitialAd1();
  void ShowInterstitialAd2();
  virtual void DestroyInterstitialAd();
  void DestroyInterstitialAd1();
  void DestroyInterstitialAd2();
  AdPtr CreateAndLoadRewardedAd(const std::string& adUnitId);
  // The no-ads purchase: the bottom and idle banners go and AFKBannerUI hides.
  void RemoveAdsForGood();

  // The slot's field.
  AdPtr& Rewarded(RewardedSlot slot);
  // Whether the slot's rewarded ad has loaded.
  virtual bool IsRewardedLoaded(RewardedSlot slot) const;

  // The one way a screen shows a rewarded ad. When the slot's ad has not loaded: nothing, false.
  // Otherwise the ad shows and `handler` waits as the pending handler of (owner, slot), replacing
  // an earlier one of the same pair. That ad's reward removes the handler, then runs it (and
  // OnUserEarnedRewardEvent is still raised); a close without a reward, or the owner's
  // destruction, drops it. So a handler never pays for another screen's ad, nor twice.
  bool ShowRewardedFor(RewardedSlot slot, const Object* owner, std::function<void()> handler);

  // The slot's shown ad has paid its reward, or has closed (the network's callbacks end here;
  // test fakes call them directly).
  void RewardEarned(RewardedSlot slot);
  void RewardedClosed(RewardedSlot slot);

  // Pending handlers of live owners, for tests and tools.
  int PendingRewardCount() const;

  // The ad callbacks, each with its sender.
  void HandleOnAdLoaded(const AdPtr& sender);
  void HandleOnAdFailedToLoad(const AdPtr& sender, const sdk::AdError& error);
  void HandleOnAdOpening(const AdPtr& sender);
  void HandleOnAdOpened(const AdPtr& sender);
  void HandleUserEarnedReward(const AdPtr& sender, const sdk::AdReward& reward);
  void HandleRewardedAdClosed(const AdPtr& sender);
  void HandleOnAdClosed(const AdPtr& sender);
  void HandleRewardedAdFailedToShow(const AdPtr& sender, const sdk::AdError& error);

  // "0.001234000" for 1234 micros, whatever the locale.
  static std::string PaidValueText(std::int64_t micros);

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  // The network's side of a show: the slot's loaded ad goes on screen.
  virtual void ShowRewarded(RewardedSlot slot);

 private:
  struct PendingReward {
    RewardedSlot slot;
    ObjectHandle owner;
    std::function<void()> handler;
  };
  struct Retry {
    bool due = false;
    float at = 0;
    float wait = 2;
  };

  void RequestBannerAFK();
  void CloseAFKBanner();
  void HandleAdPaidEvent(const AdPtr& sender, const sdk::AdValue& value);
  static bool NoAds();
  sdk::AdsNetwork& Network();
  void RequestBannerSlot(AdPtr& field, const std::string& unitId, sdk::AdSize size, sdk::AdPosition position);
  void RequestInterstitialSlot(AdPtr& field, const std::string& unitId);
  void ShowInterstitialSlot(AdPtr& field, const char* notReady);
  void DestroyInterstitialSlot(AdPtr& field, void (AdsManager::*request)());
  void AttachCallbacks(const AdPtr& ad);
  // The slot holding `ad`; -1 when none does.
  int RewardedSlotOf(const AdPtr& ad);
  void CreateSlot(int slot);

  std::vector<PendingReward> pendingRewards_;
  std::array<Retry, kRewardedSlotCount> retries_{};
};

}  // namespace game
