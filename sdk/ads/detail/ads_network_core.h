#pragma once
#include <functional>
#include <memory>
#include <random>

#include "engine/core/dispatch/main_thread_dispatcher.h"
#include "sdk/ads/ads_network.h"
#include "sdk/settings/service_settings.h"
#include "sdk/task/worker.h"

namespace sdk {

// The simulator's thread and draws, shared by its ads (which hold it weakly).
class AdsNetworkCore {
 public:
  AdsNetworkCore(engine::MainThreadDispatcher& mainThread, AdsSettings settings)
      : mainThread_(mainThread), settings_(std::move(settings)), random_(settings_.seed) {}

  void Initialize(std::function<void()> done);
  void Load(const std::shared_ptr<Ad>& ad);
  void Show(const std::shared_ptr<Ad>& ad);

 private:
  // Network thread: true with `percent` chance.
  bool Draw(int percent);
  void Wait(int ms) const;
  // Network thread: hands one callback of `ad` to the main thread, where it runs unless the ad
  // was destroyed (or dropped) meanwhile.
  void Report(const std::weak_ptr<Ad>& ad, std::function<void(Ad&)> call);

  engine::MainThreadDispatcher& mainThread_;
  const AdsSettings settings_;
  std::mt19937_64 random_;
  // Last: it goes first, finishing its jobs while the rest is still here.
  Worker worker_;
};

}  // namespace sdk
