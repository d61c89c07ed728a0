#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/world/world.h"
#include "sdk/ads/ads_network.h"
#include "sdk/advertising/advertising_id.h"
#include "sdk/attribution/attribution.h"
#include "sdk/database/realtime_database.h"
#include "sdk/http/http_client.h"
#include "sdk/lookups/lookups.h"
#include "sdk/purchasing/purchasing_store.h"
#include "sdk/settings/service_settings.h"
#include "sdk/signin/social_sign_in.h"

namespace sdk {

// The outside services of one World, each made on first use from the World's settings:
//   http()          the HTTP client: offline, or libcurl with http.online
//   database()      the realtime database: SQLite in the data directory, or REST to database.url
//   attribution()   attribution and analytics: the event file, or HTTP to attribution.url
//   advertisingId() the device's advertising id: per-install, kept in the data directory
//   lookups()       the public-IP and geolocation lookups at lookups.*_url
//   ads()           the ad network: the simulator, as the "ads" settings say
//   store()         the purchasing sandbox, its ledger and key in the data directory
//   receiptKey()    the key receipts are checked under: purchasing.public_key, else the store's
//   signIn()        the social sign-in, games()  the games service: local profiles from settings
// None calls game code from a thread of its own: answers are Tasks that turn done on the main
// thread. A new World has fresh services; they stop their threads when it goes.
//
// The data directory is settings.dataDir, else the folder of the World's preference file, else
// none (the database is then in memory, and the event file is not written).
//
// A new service plugs in the same way: an interface with an offline default under sdk/, a
// section of ServiceSettings read in service_settings.cpp, and an accessor here that makes it.
class Services : public engine::WorldSystem {
 public:
  explicit Services(engine::World& world);
  ~Services() override;

  static Services& Of(engine::World& world) { return world.System<Services>(); }
  // The current World's.
  static Services& Current();

  // Before the first service is made (the app does it before content starts); a later call
  // is refused with an error in the log, and the settings already in use stay.
  void Configure(ServiceSettings settings);
  const ServiceSettings& settings() const { return settings_; }
  const std::optional<std::filesystem::path>& dataDir() const { return dataDir_; }
  // A file of the data directory (a relative `file`), or `file` itself when absolute.
  std::optional<std::filesystem::path> DataFile(const std::filesystem::path& file) const;

  HttpClient& http();
  // Owned here: references (DatabaseReference) only point at it, and it goes with its World.
  const std::shared_ptr<RealtimeDatabase>& database();
  Attribution& attribution();
  AdvertisingIdService& advertisingId();
  Lookups& lookups();
  AdsNetwork& ads();
  PurchasingStore& store();
  // The products the store sells; kept until the store is made. Not a use of the services.
  void SetStoreCatalogue(std::vector<ProductDefinition> catalogue);
  std::string receiptKey();
  SocialSignIn& signIn();
  GamesService& games();

  // Tests and tools: put a stand-in of their own in place, before first use of that service.
  void UseHttp(std::unique_ptr<HttpClient> http);
  void UseDatabase(std::shared_ptr<RealtimeDatabase> database);
  void UseAttribution(std::unique_ptr<Attribution> attribution);
  void UseAdvertisingId(std::unique_ptr<AdvertisingIdService> advertisingId);
  void UseAds(std::unique_ptr<AdsNetwork> ads);
  void UseStore(std::unique_ptr<PurchasingStore> store);
  void UseSignIn(std::unique_ptr<SocialSignIn> signIn);

  engine::MainThreadDispatcher& mainThread() { return world_.dispatcher(); }

 private:
  bool anyMade() const;

  engine::World& world_;
  ServiceSettings settings_;
  std::optional<std::filesystem::path> dataDir_;
  // In the order they depend on each other, so that they go in the reverse one.
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<Lookups> lookups_;
  std::shared_ptr<RealtimeDatabase> database_;
  std::unique_ptr<Attribution> attribution_;
  std::unique_ptr<AdvertisingIdService> advertisingId_;
  std::unique_ptr<AdsNetwork> ads_;
  std::unique_ptr<PurchasingStore> store_;
  std::vector<ProductDefinition> catalogue_;
  std::unique_ptr<SocialSignIn> signIn_;
  std::unique_ptr<GamesService> games_;
};

}  // namespace sdk
