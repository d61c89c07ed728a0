/*
 * Loads, shows and replaces the game's banners, interstitials and rewarded ads, and passes each
 * reward to the object that asked for it. Start requests the interstitials and fills the rewarded
 * slots; from then on the network's callbacks drive the Handle methods, which recognise an ad by
 * comparing it with the fields. A closed interstitial or rewarded ad is replaced by a fresh
 * request, while a failed rewarded load waits in retries_ for Update. ShowRewardedFor parks a
 * handler in pendingRewards_, the reward runs it, and the closing clears what is left.
 */
#include "game/services/ads_manager.h"

#include <algorithm>
#include <charconv>

#include "game/foundation/audio_system.h"
#include "game/services/data_log_manager.h"
#include "game/shared/map_progress.h"
#include "sdk/services.h"

namespace game {

namespace {

// Counted in fixed steps, so the real length depends on the step: at 0.02 seconds each, 600 steps
// are 12 seconds.
constexpr int kIdleSteps = 600;
constexpr float kFirstRetry = 2;
constexpr float kLongestRetry = 60;

// Owners are kept as handles because one may be destroyed while its ad is on screen. With no
// registry the owner counts as gone.
bool OwnerAlive(ObjectHandle owner) {
  ObjectRegistry* registry = ObjectRegistry::current();
  return registry && registry->IsAlive(owner);
}

const char* KindName(sdk::AdKind kind) {
  switch (kind) {
    case sdk::AdKind::Banner: return "banner";
    case sdk::AdKind::Interstitial: return "interstitial";
    case sdk::AdKind::Rewarded: return "reward";
  }
  return "";
}

bool Live(const AdPtr& ad) { return ad && !ad->destroyed(); }

// The pointer stays set after the ad is destroyed; callers that test the field for null have to
// clear it themselves.
void DestroyAd(AdPtr& ad) {
  if (ad) ad->Destroy();
}

// The callbacks hold the ad weakly: the ad owns them.
template <class F>
auto Sender(const AdPtr& ad, AdsManager* self, F f) {
  // The locked pointer also keeps the ad alive until the handler returns, even if the handler
  // replaces the field that held it.
  return [weak = std::weak_ptr<sdk::Ad>(ad), self, f](auto&&... args) {
    if (AdPtr a = weak.lock()) (self->*f)(a, args...);
  };
}

}  // namespace

// ---- start-up and the idle counter

void AdsManager::Start() {
  Network().Initialize([] {});
  if (AFKBannerUI) AFKBannerUI->SetActive(false);
  RequestInterstitial();
  RequestInterstitial1();
  RequestInterstitial2();
  if (rewardAdIdAndroid.size() < kRewardedSlotCount) {
    Debug::LogError("AdsManager: rewardAdIdAndroid has " + std::to_string(rewardAdIdAndroid.size()) +
                    " of 7 unit ids; the slots past them stay empty");
  }
  for (int slot = 0; slot < kRewardedSlotCount; ++slot) CreateSlot(slot);
}

void AdsManager::FixedUpdate() {
  Scene* scene = Scenes::GetActiveScene();
  // In the scene with build index 0, and until a level above 2 has been passed, idling is not
  // counted; the counter keeps its value instead of restarting.
  if ((scene && scene->buildIndex() == 0) || Tarnix::MapProgress::topPassedLevel <= 2) return;
  const bool held = Input::touchCount() > 0 || Input::GetMouseButton(0) || Input::GetMouseButton(1) ||
                    Input::GetMouseButton(2);
  if (held) {
    time = 0;
    return;
  }
  time += 1;
  if (time >= kIdleSteps) {
    RequestBannerAFK();
    time = 0;
  }
}

void AdsManager::Update() {
  // The same clock that `at` is computed from. Being real time, it lets retries come due while
  // game time is paused.
  const float now = Time::realtimeSinceStartup();
  for (int slot = 0; slot < kRewardedSlotCount; ++slot) {
    Retry& r = retries_[slot];
    if (r.due && now >= r.at) {
      // One scheduled retry makes one attempt; another failure has to set it again.
      r.due = false;
      CreateSlot(slot);
    }
  }
}

// The callbacks carry a plain pointer to this manager, so its ads are destroyed along with it.
void AdsManager::OnDestroy() {
  for (AdPtr* ad : {&bannerView, &bannerViewAFK, &interstitial, &interstitial1, &interstitial2}) DestroyAd(*ad);
  for (int slot = 0; slot < kRewardedSlotCount; ++slot) DestroyAd(Rewarded(static_cast<RewardedSlot>(slot)));
}

sdk::AdsNetwork& AdsManager::Network() { return sdk::Services::Current().ads(); }

bool AdsManager::NoAds() { return Prefs::GetInt("NoAds", 0) == 1; }

// ---- banners

// Banners and interstitials: the same five, a banner's "opened" being an interstitial's "opening".
void AdsManager::AttachCallbacks(const AdPtr& ad) {
  // Has to run before Load, or an early result would find no handler.
  sdk::AdCallbacks& c = ad->callbacks;
  c.paid = Sender(ad, this, &AdsManager::HandleAdPaidEvent);
  c.loaded = Sender(ad, this, &AdsManager::HandleOnAdLoaded);
  c.failedToLoad = Sender(ad, this, &AdsManager::HandleOnAdFailedToLoad);
  if (ad->kind() == sdk::AdKind::Banner) {
    c.opened = Sender(ad, this, &AdsManager::HandleOnAdOpened);
  } else {
    c.opening = Sender(ad, this, &AdsManager::HandleOnAdOpening);
  }
  c.closed = Sender(ad, this, &AdsManager::HandleOnAdClosed);
}

void AdsManager::RequestBannerSlot(AdPtr& field, const std::string& unitId, sdk::AdSize size, sdk::AdPosition position) {
  // Returns before the field is touched, so a banner already on screen stays until
  // RemoveAdsForGood takes it down.
  if (NoAds()) return;
  DestroyAd(field);
  field = Network().CreateBanner(unitId, size, position);
  adType = "banner";
  AttachCallbacks(field);
  field->Load();
}

void AdsManager::RequestBanner() {
  RequestBannerSlot(bannerView, bottomBannerAdIdAndroid, sdk::AdSize::AnchoredAdaptive, sdk::AdPosition::Bottom);
}

void AdsManager::RequestBannerAFK() {
  RequestBannerSlot(bannerViewAFK, afkBannerAdIdAndroid, sdk::AdSize::MediumRectangle, sdk::AdPosition::Center);
}

void AdsManager::CloseBannerView() {
  if (!bannerView) return;
  bannerView->Destroy();
  // Cleared as well as destroyed, because CloseAFKUI takes a null field as the sign that the
  // bottom banner must be requested again.
  bannerView = nullptr;
}

// The idle banner's ad stays referred to until the next idle request.
void AdsManager::CloseAFKUI() {
  DestroyAd(bannerViewAFK);
  // The bottom banner was closed when the idle one finished loading, so it is brought back here;
  // one that is still there is left alone.
  if (!bannerView) RequestBanner();
  if (AFKBannerUI) AFKBannerUI->SetActive(false);
}

void AdsManager::CloseAFKBanner() { DestroyAd(bannerViewAFK); }

// Interstitials are not touched here: ShowInterstitialSlot checks the purchase itself.
void AdsManager::RemoveAdsForGood() {
  CloseBannerView();
  CloseAFKBanner();
  if (AFKBannerUI) AFKBannerUI->SetActive(false);
}

// ---- interstitials

void AdsManager::RequestInterstitialSlot(AdPtr& field, const std::string& unitId) {
  if (NoAds()) return;
  DestroyAd(field);  // replaced: its late callbacks are ignored
  field = Network().CreateInterstitial(unitId);
  adType = "interstitial";
  AttachCallbacks(field);
  field->Load();
}

void AdsManager::RequestInterstitial() { RequestInterstitialSlot(interstitial, interestialAdIdAndroid); }
void AdsManager::RequestInterstitial1() { RequestInterstitialSlot(interstitial1, interestialAdIdAndroid1); }
void AdsManager::RequestInterstitial2() { RequestInterstitialSlot(interstitial2, interestialAdIdAndroid2); }

// With no ads bought, even an interstitial loaded before the purchase stays unshown.
void AdsManager::ShowInterstitialSlot(AdPtr& field, const char* notReady) {
  if (!NoAds() && field && field->IsLoaded()) {
    field->Show();
  } else {
    Debug::Log(notReady);
  }
}

void AdsManager::ShowInterstitialAd() { ShowInterstitialSlot(interstitial, "Interstitial ad is not ready yet."); }
void AdsManager::ShowInterstitialAd1() { ShowInterstitialSlot(interstitial1, "Interstitial1 ad is not ready yet."); }
void AdsManager::ShowInterstitialAd2() { ShowInterstitialSlot(interstitial2, "interstitial2 ad is not ready yet."); }

void AdsManager::DestroyInterstitialSlot(AdPtr& field, void (AdsManager::*request)()) {
  // Skips an ad already destroyed, but the new request below is made either way, through the
  // slot's own method so that it uses the right unit id.
  if (Live(field)) {
    field->Destroy();
    Debug::Log("destroy" + field->ToString());
  }
  (this->*request)();
}

void AdsManager::DestroyInterstitialAd() { DestroyInterstitialSlot(interstitial, &AdsManager::RequestInterstitial); }
void AdsManager::DestroyInterstitialAd1() { DestroyInterstitialSlot(interstitial1, &AdsManager::RequestInterstitial1); }
void AdsManager::DestroyInterstitialAd2() { DestroyInterstitialSlot(interstitial2, &AdsManager::RequestInterstitial2); }

// ---- rewarded ads

AdPtr& AdsManager::Rewarded(RewardedSlot slot) {
  // By slot index, not by declaration order.
  static constexpr AdPtr AdsManager::*kFields[kRewardedSlotCount] = {
      &AdsManager::Delivery_CollectStar_RewardedAd, &AdsManager::Delivery_x3Cash_RewardedAd,
      &AdsManager::Puzzle_SkipNonplay_RewardedAd,   &AdsManager::Puzzle_SkipPlayed_RewardedAd,
      &AdsManager::Puzzle_x3Cash_RewardedAd,        &AdsManager::SkinGame_WatchAd_RewardedAd,
      &AdsManager::SkinGame_Cash_RewardedAd,
  };
  // There is no range check, so the slot's value must lie from 0 to 6.
  return this->*kFields[static_cast<int>(slot)];
}

// Gives -1 for null and for an ad that has since been replaced in its slot; callers use that to
// tell a late callback from a current one.
int AdsManager::RewardedSlotOf(const AdPtr& ad) {
  for (int slot = 0; slot < kRewardedSlotCount; ++slot) {
    if (ad && Rewarded(static_cast<RewardedSlot>(slot)) == ad) return slot;
  }
  return -1;
}

// Failures here lead to the retry instead of HandleOnAdFailedToLoad, so they do not raise
// OnAdFailedToLoadEvent. NoAds is not asked either: rewarded ads stay available after ads are
// bought off.
AdPtr AdsManager::CreateAndLoadRewardedAd(const std::string& adUnitId) {
  AdPtr ad = Network().CreateRewarded(adUnitId);
  adType = "reward";
  sdk::AdCallbacks& c = ad->callbacks;
  c.paid = Sender(ad, this, &AdsManager::HandleAdPaidEvent);
  c.loaded = Sender(ad, this, &AdsManager::HandleOnAdLoaded);
  c.reward = Sender(ad, this, &AdsManager::HandleUserEarnedReward);
  c.closed = Sender(ad, this, &AdsManager::HandleRewardedAdClosed);
  // A failed load comes back after a wait that doubles, until the slot loads.
  c.failedToLoad = [this, weak = std::weak_ptr<sdk::Ad>(ad)](const sdk::AdError&) {
    const int slot = RewardedSlotOf(weak.lock());
    if (slot < 0) return;
    Retry& r = retries_[slot];
    r.due = true;
    r.at = Time::realtimeSinceStartup() + r.wait;
    // The wait doubles only after it has been used for this retry. A wait of 32 seconds is
    // followed by 60, not 64, and then stays at 60.
    r.wait = std::min(r.wait * 2, kLongestRetry);
  };
  ad->Load();
  return ad;
}

void AdsManager::CreateSlot(int slot) {
  AdPtr& field = Rewarded(static_cast<RewardedSlot>(slot));
  DestroyAd(field);
  if (slot >= static_cast<int>(rewardAdIdAndroid.size())) {
    // A slot without a unit id is left null, which IsRewardedLoaded reports as not loaded.
    field = nullptr;
    return;
  }
  field = CreateAndLoadRewardedAd(rewardAdIdAndroid[slot]);
}

bool AdsManager::IsRewardedLoaded(RewardedSlot slot) const {
  // The cast only lets this const method share the slot table; nothing is changed through it.
  const AdPtr& ad = const_cast<AdsManager*>(this)->Rewarded(slot);
  return ad && ad->IsLoaded();
}

void AdsManager::ShowRewarded(RewardedSlot slot) {
  if (AdPtr& ad = Rewarded(slot)) ad->Show();
}

// False means that nothing was shown and the handler was not kept. True means that the ad was
// asked to show, not that a reward will follow.
bool AdsManager::ShowRewardedFor(RewardedSlot slot, const Object* owner, std::function<void()> handler) {
  if (!owner || !IsRewardedLoaded(slot)) return false;
  // Drops entries of dead owners and this owner's earlier entry for the slot, so two presses
  // before a reward pay once.
  std::erase_if(pendingRewards_, [&](const PendingReward& p) {
    return !OwnerAlive(p.owner) || (p.slot == slot && p.owner == owner->handle());
  });
  // Stored before the ad is shown, so a reward finds it however soon it arrives.
  pendingRewards_.push_back({slot, owner->handle(), std::move(handler)});
  ShowRewarded(slot);
  return true;
}

void AdsManager::RewardEarned(RewardedSlot slot) {
  // Taken out before they run: a handler may show another ad, which adds a new pending one.
  std::vector<PendingReward> due;
  for (auto it = pendingRewards_.begin(); it != pendingRewards_.end();) {
    if (it->slot == slot) {
      due.push_back(std::move(*it));
      it = pendingRewards_.erase(it);
    } else {
      ++it;
    }
  }
  for (PendingReward& p : due) {
    // Checked for each handler in turn, since one that ran before may have destroyed the next
    // one's owner.
    if (OwnerAlive(p.owner) && p.handler) p.handler();
  }
  // Raised after the owners' handlers, and also when there were none.
  OnUserEarnedRewardEvent.Raise();
}

void AdsManager::RewardedClosed(RewardedSlot slot) {
  // An ad closed without a reward must not leave its handler behind, or the next ad of this slot
  // would pay for it.
  std::erase_if(pendingRewards_, [slot](const PendingReward& p) { return p.slot == slot; });
}

// Entries of dead owners may still be in the list, so its plain size could be too high.
int AdsManager::PendingRewardCount() const {
  return static_cast<int>(std::count_if(pendingRewards_.begin(), pendingRewards_.end(),
                                        [](const PendingReward& p) { return OwnerAlive(p.owner); }));
}

// ---- callbacks

void AdsManager::HandleOnAdLoaded(const AdPtr& sender) {
  if (sender->kind() == sdk::AdKind::Rewarded) {
    // A successful load cancels a scheduled retry and puts the wait back to its starting value.
    if (int slot = RewardedSlotOf(sender); slot >= 0) retries_[slot] = Retry{};
  }
  // A banner bought away while it loaded.
  if (sender->kind() == sdk::AdKind::Banner && NoAds()) {
    sender->Destroy();
    if (bannerView == sender) bannerView = nullptr;
    // Leaves before the loaded event, so listeners do not hear of a banner that is already gone.
    return;
  }
  OnAdLoadedEvent.Raise();
  // The idle panel opens only now that its ad is there, and the bottom banner makes way for it;
  // until then the bottom banner stays.
  if (sender == bannerViewAFK) {
    CloseBannerView();
    if (AFKBannerUI) AFKBannerUI->SetActive(true);
  }
}

void AdsManager::HandleOnAdFailedToLoad(const AdPtr&, const sdk::AdError& error) {
  Debug::Log("Load error string: " + error.message);
  Debug::Log("Response info: " + error.responseInfo);
  OnAdFailedToLoadEvent.Raise();
}

void AdsManager::HandleOnAdOpening(const AdPtr& sender) {
  Debug::Log(sender->ToString() + " HandleAdOpening event received");
  OnAdOpeningEvent.Raise();
}

void AdsManager::HandleOnAdOpened(const AdPtr& sender) { Debug::Log(sender->ToString() + " HandleAdOpened event received"); }

void AdsManager::HandleUserEarnedReward(const AdPtr& sender, const sdk::AdReward& reward) {
  std::string amount = std::to_string(reward.amount);
  // A floating-point amount prints with six decimals: 2.5 comes as "2.500000" and is cut to "2.5",
  // while 10 becomes "10." and then loses the point too.
  amount.erase(amount.find_last_not_of('0') + 1);
  if (!amount.empty() && amount.back() == '.') amount.pop_back();
  Debug::Log(sender->ToString() + " HandleRewardedAdRewarded event received for " + amount + " " + reward.type);
  if (AudioSystem* audio = AudioSystem::Instance(); audio && rewardSound) audio->PlaySound(rewardSound, 1);
  const int slot = RewardedSlotOf(sender);
  if (slot >= 0) {
    RewardEarned(static_cast<RewardedSlot>(slot));
  } else {
    // The ad is no longer in a slot, so no owner can be matched; the general event is still
    // raised.
    OnUserEarnedRewardEvent.Raise();
  }
}

void AdsManager::HandleRewardedAdClosed(const AdPtr& sender) {
  // Closing a rewarded ad leads into the third interstitial, if that is loaded and ads have not
  // been bought off.
  ShowInterstitialAd2();
  const int slot = RewardedSlotOf(sender);
  if (slot < 0) return;
  // The slot is looked up and its handlers are cleared before CreateSlot, which puts another ad in
  // the field and would leave the sender unmatched.
  RewardedClosed(static_cast<RewardedSlot>(slot));
  CreateSlot(slot);
}

void AdsManager::HandleOnAdClosed(const AdPtr& sender) {
  Debug::Log(sender->ToString() + " HandleAdClosed event received");
  OnAdClosedEvent.Raise();
  if (sender == interstitial) {
    // An interstitial is requested again as soon as it closes, so that one can be ready for the
    // next show.
    RequestInterstitial();
    int* loadCount = levelLoadCount ? levelLoadCount() : nullptr;
    // The counter belongs to whoever supplied levelLoadCount. At exactly 7 the second interstitial
    // is tried and the count goes back to 0, whether or not that ad was ready.
    if (loadCount && *loadCount == 7) {
      ShowInterstitialAd1();
      *loadCount = 0;
    }
  }
  if (sender == interstitial1) RequestInterstitial1();
  if (sender == interstitial2) RequestInterstitial2();
}

void AdsManager::HandleRewardedAdFailedToShow(const AdPtr& sender, const sdk::AdError& error) {
  Debug::Log(sender->ToString() + " HandleRewardedAdFailedToShow event received with message: " + error.message);
  OnAdFailedToShowEvent.Raise();
}

// Converts millionths to whole units with nine decimals: 1250000 gives "1.250000000". The largest
// input has 13 digits before the point, so sign, point and decimals make 24 characters at most,
// well within the buffer.
std::string AdsManager::PaidValueText(std::int64_t micros) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(micros) * 0.000001,
                              std::chars_format::fixed, 9);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

void AdsManager::HandleAdPaidEvent(const AdPtr& sender, const sdk::AdValue& value) {
  const double amount = static_cast<double>(value.micros) * 0.000001;
  const std::string text = PaidValueText(value.micros);
  Debug::Log("estimateValue " + text + "_Estimated");
  if (DataLogManager* log = DataLogManager::Instance()) {
    // The amount goes out twice, as exact text and as a float, which keeps only about seven
    // significant digits.
    log->SendAdMonitizedEvent(text, value.currencyCode, KindName(sender->kind()), sender->ToString(),
                              static_cast<float>(amount));
  }
}

}  // namespace game
