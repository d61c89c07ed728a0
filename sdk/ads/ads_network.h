#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sdk {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class AdSize { AnchoredAdaptive, MediumRectangle };
enum class AdPosition { Bottom, Center };

// A paid impression: millionths of the currency unit.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;
};
struct AdReward {
  double amount = 0;
  std::string type;
};
struct AdError {
  std::string message;
  std::string responseInfo;
};

// What an ad reports, each on the main thread (through its World's dispatcher), never on the
// network's own thread. Set before Load(); an empty one is skipped.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> opening;  // a full-screen ad goes on screen
  std::function<void()> opened;   // a banner is opened
  std::function<void(const AdError&)> failedToShow;
  std::function<void(const AdValue&)> paid;
  std::function<void(const AdReward&)> reward;
  std::function<void()> closed;
};

class AdsNetworkCore;

// One ad of the network. Made by AdsNetwork; Destroy() ends it: a destroyed ad does nothing, and
// its callbacks that were still on the way are dropped.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  Ad(std::weak_ptr<AdsNetworkCore> network, AdKind kind, std::string unitId, AdSize size, AdPosition position);

  AdCallbacks callbacks;

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  // "BannerView(unit)", "InterstitialAd(unit)", "RewardedAd(unit)".
  std::string ToString() const;

  void Load();
  // Loaded and not yet shown (a banner stays loaded while it is up).
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  // A full-screen ad that has loaded goes on screen once; a banner shows when it loads.
  void Show();
  void Destroy();
  bool destroyed() const { return destroyed_; }
  // A banner that has loaded and is not destroyed.
  bool IsVisible() const { return kind_ == AdKind::Banner && IsLoaded(); }

 private:
  friend class AdsNetworkCore;
  std::weak_ptr<AdsNetworkCore> network_;
  AdKind kind_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  std::atomic<bool> loaded_{false};
  std::atomic<bool> loading_{false};
  std::atomic<bool> destroyed_{false};
};

// The ad network: initialise, then make ads by unit id.
class AdsNetwork {
 public:
  virtual ~AdsNetwork() = default;
  // `done` runs on the main thread once the network is up.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<Ad> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<Ad> CreateRewarded(const std::string& unitId) = 0;
};

}  // namespace sdk
