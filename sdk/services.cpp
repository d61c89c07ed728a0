/*
 * Builds the outside services of one World on demand. An accessor looks at its own pointer, makes
 * the implementation that settings_ selects when the pointer is empty, and returns what it holds
 * from then on. Accessors call one another for what they depend on, so asking for the sign-in also
 * brings up attribution and the HTTP client. The Use functions fill the same pointers, so the
 * accessor then finds something there and builds nothing. Configure has to come before either way
 * of filling a pointer.
 */
#include "sdk/services.h"

#include <cassert>

#include "sdk/ads/simulated_ads_network.h"
#include "sdk/attribution/event_file_attribution.h"
#include "sdk/attribution/http_attribution.h"
#include "sdk/database/rest_database.h"
#include "sdk/database/sqlite_database.h"
#include "sdk/http/curl_http_client.h"
#include "sdk/identity/install_id.h"
#include "sdk/purchasing/sandbox_store.h"

namespace sdk {

// Without a file-backed preference store dataDir_ stays empty, and DataFile then gives nullopt for
// a relative file.
Services::Services(engine::World& world) : world_(world) {
  if (world.prefs().fileBacked()) dataDir_ = world.prefs().path().parent_path();
}

Services::~Services() {
  // Users first, then what they use.
  games_.reset();
  // LocalSocialSignIn keeps references to the attribution and the HTTP client, so it has to go
  // while both still exist.
  signIn_.reset();
  store_.reset();
  ads_.reset();
  advertisingId_.reset();
  attribution_.reset();
  // Drops this object's share; a copy of the shared_ptr held elsewhere keeps the database alive
  // past this point.
  database_.reset();
  lookups_.reset();
  http_.reset();
}

Services& Services::Current() {
  engine::World* world = engine::World::current();
  assert(world && "services need a World");
  return Of(*world);
}

bool Services::anyMade() const { return http_ || lookups_ || database_ || attribution_ || advertisingId_ || ads_ || store_ || signIn_ || games_; }

void Services::Configure(ServiceSettings settings) {
  // A service already made was built from the old settings; taking new ones now would leave the
  // two mixed.
  if (anyMade()) {
    world_.log().Error("services: settings come before the first service is used; these are ignored");
    return;
  }
  settings_ = std::move(settings);
  // Settings that name no directory leave the one the constructor chose.
  if (settings_.dataDir) dataDir_ = settings_.dataDir;
}

std::optional<std::filesystem::path> Services::DataFile(const std::filesystem::path& file) const {
  return ServiceSettings::Under(dataDir_, file);
}

HttpClient& Services::http() {
  if (!http_) {
    // Users of the client take an HttpClient&, so this is the one place here that chooses between
    // network and offline.
    if (settings_.http.online) {
      http_ = std::make_unique<CurlHttpClient>(mainThread(), settings_.http);
    } else {
      http_ = std::make_unique<OfflineHttpClient>();
    }
  }
  return *http_;
}

Lookups& Services::lookups() {
  if (!lookups_) lookups_ = std::make_unique<Lookups>(http(), settings_.lookups);
  return *lookups_;
}

const std::shared_ptr<RealtimeDatabase>& Services::database() {
  if (!database_) {
    const DatabaseSettings& db = settings_.database;
    if (db.backend == DatabaseSettings::Backend::Rest) {
      database_ = std::make_shared<RestDatabase>(http(), db.url, db.token);
    } else {
      std::optional<std::filesystem::path> file = DataFile(db.file);
      // No path comes back for a relative file without a data directory. SQLite's ":memory:" then
      // keeps the data for the life of the connection. An absolute file works either way.
      database_ = std::make_shared<SqliteDatabase>(mainThread(), file ? file->string() : std::string(":memory:"));
    }
  }
  return database_;
}

Attribution& Services::attribution() {
  if (!attribution_) {
    const AttributionSettings& a = settings_.attribution;
    // Read once, at the first attribution call; a small file.
    std::string error;
    std::string installationId = PersistedId(DataFile("installation_id"), RandomInstallationId, &error);
    // A problem with the stored id is a warning, not a stop: attribution goes on with the id that
    // PersistedId returned.
    if (!error.empty()) world_.log().Warning("attribution: " + error);
    if (a.backend == AttributionSettings::Backend::Http) {
      attribution_ = std::make_unique<HttpAttribution>(mainThread(), http(), world_.log(), a.url, a.key,
                                                       std::move(installationId));
    } else {
      attribution_ = std::make_unique<EventFileAttribution>(DataFile(a.file), std::move(installationId));
    }
  }
  return *attribution_;
}

AdvertisingIdService& Services::advertisingId() {
  if (!advertisingId_) {
    advertisingId_ = std::make_unique<LocalAdvertisingId>(mainThread(), DataFile("advertising_id"),
                                                          settings_.advertisingId.limitTracking);
  }
  return *advertisingId_;
}

AdsNetwork& Services::ads() {
  if (!ads_) ads_ = std::make_unique<SimulatedAdsNetwork>(mainThread(), settings_.ads);
  return *ads_;
}

PurchasingStore& Services::store() {
  if (!store_) {
    const PurchasingSettings& p = settings_.purchasing;
    std::string error;
    store_ = std::make_unique<SandboxStore>(mainThread(), p, DataFile(p.ledgerFile), DataFile(p.keyFile), &error);
    if (!error.empty()) world_.log().Warning("purchasing: " + error);
    // Hands over a catalogue that was set before the store existed.
    store_->SetCatalogue(catalogue_);
  }
  return *store_;
}

// The list is kept as well as passed on, so it may come before or after the store. UseStore passes
// nothing on: a store put in that way gets its catalogue from a later call here.
void Services::SetStoreCatalogue(std::vector<ProductDefinition> catalogue) {
  catalogue_ = std::move(catalogue);
  if (store_) store_->SetCatalogue(catalogue_);
}

std::string Services::receiptKey() {
  // A configured key answers without making the store. Otherwise this call makes it, and Configure
  // is refused from then on.
  if (!settings_.purchasing.publicKey.empty()) return settings_.purchasing.publicKey;
  return store().ReceiptPublicKey();
}

SocialSignIn& Services::signIn() {
  if (!signIn_) signIn_ = std::make_unique<LocalSocialSignIn>(mainThread(), attribution(), http(), settings_.signIn);
  return *signIn_;
}

GamesService& Services::games() {
  if (!games_) games_ = std::make_unique<LocalGamesService>(mainThread(), settings_.games);
  return *games_;
}

void Services::UseSignIn(std::unique_ptr<SocialSignIn> signIn) { signIn_ = std::move(signIn); }

void Services::UseStore(std::unique_ptr<PurchasingStore> store) { store_ = std::move(store); }

void Services::UseAds(std::unique_ptr<AdsNetwork> ads) { ads_ = std::move(ads); }

// Comes before the services that are built on the client: they were given a reference to the one
// in place at the time, and replacing it destroys that one.
void Services::UseHttp(std::unique_ptr<HttpClient> http) { http_ = std::move(http); }
void Services::UseDatabase(std::shared_ptr<RealtimeDatabase> database) { database_ = std::move(database); }
void Services::UseAttribution(std::unique_ptr<Attribution> attribution) { attribution_ = std::move(attribution); }
void Services::UseAdvertisingId(std::unique_ptr<AdvertisingIdService> advertisingId) {
  advertisingId_ = std::move(advertisingId);
}

}  // namespace sdk
