/*
 * Plays out ad loads and shows on one worker thread, sleeping for the configured times and drawing
 * random outcomes, and queues each result for the main thread. An ad only forwards its requests to
 * the core, which it holds weakly, so requests made after the network is gone do nothing. The jobs
 * hold the ad weakly in turn, so an ad whose last owner lets go is dropped like a destroyed one.
 * The loaded, loading and destroyed flags are atomic because both threads touch them.
 */
#include "sdk/ads/simulated_ads_network.h"

#include <chrono>
#include <thread>

#include "sdk/ads/detail/ads_network_core.h"

namespace sdk {

Ad::Ad(std::weak_ptr<AdsNetworkCore> network, AdKind kind, std::string unitId, AdSize size, AdPosition position)
    : network_(std::move(network)), kind_(kind), unitId_(std::move(unitId)), size_(size), position_(position) {}

std::string Ad::ToString() const {
  const char* name = kind_ == AdKind::Banner ? "BannerView" : kind_ == AdKind::Interstitial ? "InterstitialAd" : "RewardedAd";
  return std::string(name) + "(" + unitId_ + ")";
}

void Ad::Load() {
  // A second Load() while one is pending is ignored; the load job clears the flag, and the ad can
  // then be loaded again.
  if (destroyed_ || loading_.exchange(true)) return;
  if (auto network = network_.lock()) network->Load(shared_from_this());
}

void Ad::Show() {
  if (destroyed_) return;
  if (auto network = network_.lock()) network->Show(shared_from_this());
}

void Ad::Destroy() {
  destroyed_ = true;
  // A load job already past its own destroyed check may still set this to true afterwards, which
  // is why IsLoaded() tests destroyed_ as well.
  loaded_ = false;
}

void AdsNetworkCore::Initialize(std::function<void()> done) {
  worker_.Post([this, done = std::move(done)] {
    Wait(settings_.latencyMs);
    if (done) mainThread_.Enqueue(done);
  });
}

bool AdsNetworkCore::Draw(int percent) {
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  // The range includes both ends, so 30 percent wins on 0 to 29. The early returns above take no
  // number from the generator, so moving a setting to or from 0 or 100 shifts the later draws of a
  // seed.
  return std::uniform_int_distribution<int>(0, 99)(random_) < percent;
}

void AdsNetworkCore::Wait(int ms) const {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void AdsNetworkCore::Report(const std::weak_ptr<Ad>& ad, std::function<void(Ad&)> call) {
  mainThread_.Enqueue([ad, call = std::move(call)] {
    // Tested when the call runs, not when it is queued, so a Destroy() made on the main thread in
    // between still silences it. The locked pointer keeps the ad alive during its callback.
    if (auto a = ad.lock(); a && !a->destroyed()) call(*a);
  });
}

void AdsNetworkCore::Load(const std::shared_ptr<Ad>& ad) {
  std::weak_ptr<Ad> weak = ad;
  worker_.Post([this, weak] {
    Wait(settings_.latencyMs);
    auto a = weak.lock();
    if (!a || a->destroyed()) return;
    const bool failed = Draw(settings_.loadFailPercent);
    // Fill is drawn only when the load did not fail: with 10 percent failures and 50 percent fill,
    // about 45 loads in 100 bring an ad.
    const bool filled = !failed && Draw(settings_.fillPercent);
    // Cleared before anything is reported, so that a failedToLoad callback can call Load() again
    // at once.
    a->loading_ = false;
    if (!filled) {
      AdError error = failed ? AdError{"Network error.", "simulated load failure of " + a->unitId()}
                             : AdError{"No fill.", "no ad for " + a->unitId()};
      Report(weak, [error](Ad& x) { if (x.callbacks.failedToLoad) x.callbacks.failedToLoad(error); });
      return;
    }
    a->loaded_ = true;
    Report(weak, [](Ad& x) { if (x.callbacks.loaded) x.callbacks.loaded(); });
    // A banner is paid for as soon as it loads; a full-screen ad reports its value when it is
    // shown.
    if (a->kind() == AdKind::Banner) {
      const AdValue value{settings_.paidMicros, settings_.currency};
      Report(weak, [value](Ad& x) { if (x.callbacks.paid) x.callbacks.paid(value); });
    }
  });
}

void AdsNetworkCore::Show(const std::shared_ptr<Ad>& ad) {
  std::weak_ptr<Ad> weak = ad;
  if (ad->kind() == AdKind::Banner) {
    // Through the thread, so that it follows what the banner's load reported.
    worker_.Post([this, weak] { Report(weak, [](Ad& x) { if (x.callbacks.opened) x.callbacks.opened(); }); });
    return;
  }
  // Taken off the loaded list at once: a full-screen ad shows once.
  const bool wasLoaded = ad->loaded_.exchange(false);
  // The flag was taken when Show() was called, so of two calls in a row the second reports that
  // the ad is not ready. That case skips the draw.
  worker_.Post([this, weak, wasLoaded] {
    if (!wasLoaded || Draw(settings_.showFailPercent)) {
      const AdError error{wasLoaded ? "Simulated show failure." : "The ad is not ready.", ""};
      Report(weak, [error](Ad& x) { if (x.callbacks.failedToShow) x.callbacks.failedToShow(error); });
      return;
    }
    Report(weak, [](Ad& x) { if (x.callbacks.opening) x.callbacks.opening(); });
    const AdValue value{settings_.paidMicros, settings_.currency};
    Report(weak, [value](Ad& x) { if (x.callbacks.paid) x.callbacks.paid(value); });
    // The show occupies the worker for its whole length, so loads asked for meanwhile start only
    // after it.
    Wait(settings_.showMs);
    auto a = weak.lock();
    if (a && a->kind() == AdKind::Rewarded && settings_.earnReward) {
      const AdReward reward{settings_.rewardAmount, settings_.rewardType};
      Report(weak, [reward](Ad& x) { if (x.callbacks.reward) x.callbacks.reward(reward); });
    }
    // Queued after the reward, so a listener knows by the time of closing whether one was earned.
    Report(weak, [](Ad& x) { if (x.callbacks.closed) x.callbacks.closed(); });
  });
}

SimulatedAdsNetwork::SimulatedAdsNetwork(engine::MainThreadDispatcher& mainThread, AdsSettings settings)
    : core_(std::make_shared<AdsNetworkCore>(mainThread, std::move(settings))) {}

SimulatedAdsNetwork::~SimulatedAdsNetwork() = default;

void SimulatedAdsNetwork::Initialize(std::function<void()> done) { core_->Initialize(std::move(done)); }

std::shared_ptr<Ad> SimulatedAdsNetwork::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  return std::make_shared<Ad>(core_, AdKind::Banner, unitId, size, position);
}

std::shared_ptr<Ad> SimulatedAdsNetwork::CreateInterstitial(const std::string& unitId) {
  return std::make_shared<Ad>(core_, AdKind::Interstitial, unitId, AdSize::AnchoredAdaptive, AdPosition::Center);
}

std::shared_ptr<Ad> SimulatedAdsNetwork::CreateRewarded(const std::string& unitId) {
  return std::make_shared<Ad>(core_, AdKind::Rewarded, unitId, AdSize::AnchoredAdaptive, AdPosition::Center);
}

}  // namespace sdk
