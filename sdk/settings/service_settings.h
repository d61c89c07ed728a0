#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/settings/secret.h"
#include "sdk/settings/settings_reader.h"

namespace sdk {

// Which stand-in answers each service, from one JSON file (`kerbsprint --services FILE`). Every
// section and key may be left out; a default-made ServiceSettings is the offline machine: no
// network, the database and the event file in the data directory.
//
//   {
//     "data_dir": "DIR",                        the data directory (default: the game's own)
//     "http": {"online": false, "connect_timeout_ms": 5000, "timeout_ms": 15000, "ca_file": "FILE"},
//     "database": {"backend": "sqlite" | "rest", "file": "realtime.db", "url": "URL", "token": "T"},
//     "attribution": {"backend": "file" | "http", "file": "events.jsonl", "url": "URL", "key": "K"},
//     "advertising_id": {"limit_tracking": false},
//     "lookups": {"ip_url": "URL", "geolocation_url": "URL"},
//     "server": {"host": "127.0.0.1", "port": 8765, "country": "ZZ"},
//     "ads": {"fill_percent": 100, "latency_ms": 0, "load_fail_percent": 0, "show_fail_percent": 0,
//             "reward": true, "show_ms": 0, "paid_micros": 1000, "currency": "USD", "seed": 1},
//     "purchasing": {"outcome": "complete" | "cancel" | "decline", "locale": "en_US" | "de_DE" | "pt_BR" | "ja_JP",
//                    "public_key": "HEX", "key_file": "store_key.pem", "ledger_file": "purchases.json"},
//     "sign_in": {"init_fails": false, "outcome": "login" | "cancel", "user_id": "ID", "user_name": "NAME",
//                 "name_fails": false, "graph_url": "URL", "token": "T"},
//     "games": {"status": "success" | "canceled" | "failed", "user_id": "ID", "user_name": "NAME" (default "Player")}
//   }
//
// Secrets (database.token, attribution.key) come from the file or, when it leaves them out, from
// KERBSPRINT_DATABASE_TOKEN and KERBSPRINT_ATTRIBUTION_KEY; never from code, never logged.
// Relative files are under the data directory; a relative data_dir is under the file's folder.
struct HttpSettings {
  // Off: every request fails at once with "offline".
  bool online = false;
  int connectTimeoutMs = 5000;
  int timeoutMs = 15000;
  // Extra CA certificates to trust; the system's are always used and TLS is always verified.
  std::string caFile;
};

struct DatabaseSettings {
  enum class Backend { Sqlite, Rest };
  Backend backend = Backend::Sqlite;
  std::filesystem::path file = "realtime.db";
  // REST: https, or http to this machine only.
  std::string url;
  // Sent with every REST request as the `auth` parameter; a server checks it when set.
  Secret token;
};

struct AttributionSettings {
  enum class Backend { File, Http };
  Backend backend = Backend::File;
  std::filesystem::path file = "events.jsonl";
  std::string url;
  Secret key;
};

struct AdvertisingIdSettings {
  bool limitTracking = false;
};

// Unset: that lookup is offline.
struct LookupSettings {
  std::string ipUrl;
  // Asked at "/line/{ip}".
  std::string geolocationUrl;
};

// `ks_services serve`.
struct ServerSettings {
  std::string host = "127.0.0.1";
  int port = 8765;
  // Line 3 of every geolocation answer.
  std::string country = "ZZ";
};

// The ad network simulator. "reward": false closes every rewarded ad early, without a reward.
struct AdsSettings {
  int fillPercent = 100;
  int latencyMs = 0;
  int loadFailPercent = 0;
  int showFailPercent = 0;
  bool earnReward = true;
  int showMs = 0;
  std::int64_t paidMicros = 1000;
  std::string currency = "USD";
  double rewardAmount = 1;
  std::string rewardType = "coins";
  std::uint64_t seed = 1;
};

// The purchasing sandbox. The game checks receipts under public_key (an Ed25519 key in hex); left
// out, it is the sandbox's own, whose private half stays in key_file.
struct PurchasingSettings {
  enum class Outcome { Complete, Cancel, Decline };
  Outcome outcome = Outcome::Complete;
  std::string locale = "en_US";
  std::string publicKey;
  std::filesystem::path keyFile = "store_key.pem";
  std::filesystem::path ledgerFile = "purchases.json";
};

// The social sign-in's local profile; with graph_url the name request goes there, the token
// (or KERBSPRINT_SIGNIN_TOKEN) as a bearer.
struct SignInSettings {
  enum class Outcome { Login, Cancel };
  bool initFails = false;
  Outcome outcome = Outcome::Login;
  std::string userId = "1000000000000001";
  std::string userName = "Local Player";
  bool nameFails = false;
  std::string graphUrl;
  Secret token;
};

enum class SignInStatus { Success, Canceled, InternalError };

// The games service's local player: who a manual sign-in signs in as, and with what outcome.
struct GamesSettings {
  SignInStatus status = SignInStatus::Success;
  std::string userId = "g0000000001";
  std::string userName = "Player";
};

struct ServiceSettings {
  std::optional<std::filesystem::path> dataDir;
  HttpSettings http;
  DatabaseSettings database;
  AttributionSettings attribution;
  AdvertisingIdSettings advertisingId;
  LookupSettings lookups;
  ServerSettings server;
  AdsSettings ads;
  PurchasingSettings purchasing;
  SignInSettings signIn;
  GamesSettings games;

  // `file` under `dataDir` when relative; nullopt for a relative file without a data directory.
  static std::optional<std::filesystem::path> Under(const std::optional<std::filesystem::path>& dataDir,
                                                    const std::filesystem::path& file);
};

// Throws SettingsError naming the file and the key: unreadable file, not JSON, unknown key, wrong
// type, a secret bound for a URL that is not https (nor http to this machine), a URL without
// http.online.
ServiceSettings LoadServiceSettings(const std::filesystem::path& file,
                                    const EnvironmentLookup& env = ProcessEnvironment());
ServiceSettings ParseServiceSettings(std::string_view json, const std::string& fileName,
                                     const std::filesystem::path& baseDir = {},
                                     const EnvironmentLookup& env = ProcessEnvironment());

}  // namespace sdk
