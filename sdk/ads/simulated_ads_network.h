#pragma once
#include <memory>

#include "engine/core/dispatch/main_thread_dispatcher.h"
#include "sdk/ads/ads_network.h"
#include "sdk/settings/service_settings.h"

namespace sdk {

// The local ad network: loads and shows play out on a thread of its own, as AdsSettings say
// (fill, latency, failures, a reward or an early close, the show's length, the paid value, the
// seed of its draws), and every callback is handed to the main thread. The draws are taken in
// the order the requests were made, so a seed replays the same outcomes.
class SimulatedAdsNetwork : public AdsNetwork {
 public:
  SimulatedAdsNetwork(engine::MainThreadDispatcher& mainThread, AdsSettings settings);
  // Finishes the loads and shows already asked for, then joins its thread.
  ~SimulatedAdsNetwork() override;

  void Initialize(std::function<void()> done) override;
  std::shared_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<Ad> CreateRewarded(const std::string& unitId) override;

 private:
  std::shared_ptr<AdsNetworkCore> core_;
};

}  // namespace sdk
