#pragma once
#include "game/foundation/static_instance.h"

namespace game {

// The ad manager on the persistent "AdsManager" object. The ad placements and the network come
// with the services; until then a request shows nothing.
class AdsManager : public StaticInstance<AdsManager> {
 public:
  virtual void ShowInterstitialAd() {}
  virtual void RequestBanner() {}
};

}  // namespace game
