/*
 * Turns the JSON settings text into a ServiceSettings, or throws SettingsError at the first
 * problem. The loader reads the file and hands its text to the parser, which gives each section to
 * a reader of its own. A reader passes the struct's present value as the fallback for most keys,
 * so those defaults live in the header alone, and ends with Finish() to refuse unknown keys. The
 * HTTP section is read first because URLs in later sections are accepted only when the network is
 * on.
 */
#include "sdk/settings/service_settings.h"

#include <fstream>
#include <sstream>

#include "sdk/http/url.h"

namespace sdk {
namespace {

void ReadHttp(SettingsObject s, HttpSettings& http) {
  http.online = s.Flag("online", http.online);
  // Zero is refused, so a timeout can't be switched off; the top of the range is ten minutes.
  http.connectTimeoutMs = static_cast<int>(s.Integer("connect_timeout_ms", http.connectTimeoutMs, 1, 600000));
  http.timeoutMs = static_cast<int>(s.Integer("timeout_ms", http.timeoutMs, 1, 600000));
  http.caFile = s.Text("ca_file", http.caFile);
  // Has to follow the last read: a key not yet read by now counts as unknown.
  s.Finish();
}

// A URL that is read at all needs the network on, and one that carries a secret must be trusted.
std::string ReadUrl(SettingsObject& s, std::string_view key, const HttpSettings& http, bool carriesSecret) {
  std::string url = s.Text(key);
  // An empty URL means unset and skips the checks, so a file without URLs is valid offline.
  if (url.empty()) return url;
  std::string why;
  if (!ParseHttpUrl(url)) s.Fail(key, "is not an http or https URL");
  // Fail throws, so the first check that fails is the one reported, and the trust check sees only
  // URLs that parsed.
  if (carriesSecret && !IsTrustedServiceUrl(url, &why)) s.Fail(key, why);
  // With "lookups.ip_url" set and http.online left at false, the error names lookups.ip_url, not
  // http.online.
  if (!http.online) s.Fail(key, "needs \"http.online\": true");
  return url;
}

void ReadDatabase(SettingsObject s, const HttpSettings& http, const EnvironmentLookup& env, DatabaseSettings& db) {
  const std::string backend = s.Choice("backend", {"sqlite", "rest"}, "sqlite");
  // Choice has already refused other words, so whatever is not "rest" is "sqlite" here.
  db.backend = backend == "rest" ? DatabaseSettings::Backend::Rest : DatabaseSettings::Backend::Sqlite;
  db.file = s.Text("file", db.file.string());
  // Checked whichever backend is chosen: a URL left in the section while http.online is false is
  // an error even with sqlite.
  db.url = ReadUrl(s, "url", http, true);
  db.token = s.SecretText("token", "KERBSPRINT_DATABASE_TOKEN", env);
  // Together with the check in ReadUrl, this means the rest backend can't be chosen without
  // http.online.
  if (db.backend == DatabaseSettings::Backend::Rest && db.url.empty()) s.Fail("url", "is needed by the rest backend");
  s.Finish();
}

void ReadAttribution(SettingsObject s, const HttpSettings& http, const EnvironmentLookup& env, AttributionSettings& a) {
  const std::string backend = s.Choice("backend", {"file", "http"}, "file");
  a.backend = backend == "http" ? AttributionSettings::Backend::Http : AttributionSettings::Backend::File;
  a.file = s.Text("file", a.file.string());
  a.url = ReadUrl(s, "url", http, true);
  a.key = s.SecretText("key", "KERBSPRINT_ATTRIBUTION_KEY", env);
  // Same rule as for the database: the http backend needs a URL, and with it http.online.
  if (a.backend == AttributionSettings::Backend::Http && a.url.empty()) s.Fail("url", "is needed by the http backend");
  s.Finish();
}

void ReadLookups(SettingsObject s, const HttpSettings& http, LookupSettings& l) {
  // No token goes with a lookup, so the trust check is left out and any http or https URL will do.
  l.ipUrl = ReadUrl(s, "ip_url", http, false);
  l.geolocationUrl = ReadUrl(s, "geolocation_url", http, false);
  s.Finish();
}

void ReadServer(SettingsObject s, ServerSettings& server) {
  server.host = s.Text("host", server.host);
  server.port = static_cast<int>(s.Integer("port", server.port, 0, 65535));
  server.country = s.Text("country", server.country);
  // The country is one line of a geolocation answer made of lines; a line break inside it would
  // push later lines out of place.
  if (server.country.find_first_of("\r\n") != std::string::npos) s.Fail("country", "must be one line");
  s.Finish();
}

void ReadAds(SettingsObject s, AdsSettings& ads) {
  ads.fillPercent = static_cast<int>(s.Integer("fill_percent", ads.fillPercent, 0, 100));
  ads.latencyMs = static_cast<int>(s.Integer("latency_ms", ads.latencyMs, 0, 60000));
  ads.loadFailPercent = static_cast<int>(s.Integer("load_fail_percent", ads.loadFailPercent, 0, 100));
  ads.showFailPercent = static_cast<int>(s.Integer("show_fail_percent", ads.showFailPercent, 0, 100));
  ads.earnReward = s.Flag("reward", ads.earnReward);
  ads.showMs = static_cast<int>(s.Integer("show_ms", ads.showMs, 0, 600000));
  ads.paidMicros = s.Integer("paid_micros", ads.paidMicros, 0, INT64_MAX);
  ads.currency = s.Text("currency", ads.currency);
  // The seed is unsigned but is read as a signed integer, so a file can give values up to
  // INT64_MAX and not the upper half of the range.
  ads.seed = static_cast<std::uint64_t>(s.Integer("seed", static_cast<std::int64_t>(ads.seed), 0, INT64_MAX));
  s.Finish();
}

void ReadPurchasing(SettingsObject s, PurchasingSettings& p) {
  const std::string outcome = s.Choice("outcome", {"complete", "cancel", "decline"}, "complete");
  p.outcome = outcome == "cancel"    ? PurchasingSettings::Outcome::Cancel
              : outcome == "decline" ? PurchasingSettings::Outcome::Decline
                                     : PurchasingSettings::Outcome::Complete;
  p.locale = s.Choice("locale", {"en_US", "de_DE", "pt_BR", "ja_JP"}, p.locale);
  p.publicKey = s.Text("public_key", p.publicKey);
  // Two hex digits make a byte, so 32 bytes are 64 digits, in either case. An empty key passes and
  // leaves the choice to receiptKey(), which asks the store.
  if (!p.publicKey.empty() && (p.publicKey.size() != 64 ||
                               p.publicKey.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)) {
    s.Fail("public_key", "must be a 32-byte key in hex");
  }
  p.keyFile = s.Text("key_file", p.keyFile.string());
  p.ledgerFile = s.Text("ledger_file", p.ledgerFile.string());
  s.Finish();
}

void ReadSignIn(SettingsObject s, const HttpSettings& http, const EnvironmentLookup& env, SignInSettings& in) {
  in.initFails = s.Flag("init_fails", in.initFails);
  in.outcome = s.Choice("outcome", {"login", "cancel"}, "login") == "cancel" ? SignInSettings::Outcome::Cancel
                                                                           : SignInSettings::Outcome::Login;
  in.userId = s.Text("user_id", in.userId);
  in.userName = s.Text("user_name", in.userName);
  in.nameFails = s.Flag("name_fails", in.nameFails);
  // Held to the rule for secrets because RequestName sends the token to this URL.
  in.graphUrl = ReadUrl(s, "graph_url", http, true);
  in.token = s.SecretText("token", "KERBSPRINT_SIGNIN_TOKEN", env);
  s.Finish();
}

void ReadGames(SettingsObject s, GamesSettings& g) {
  const std::string status = s.Choice("status", {"success", "canceled", "failed"}, "success");
  // "failed" in the file becomes InternalError, the one failure status besides Canceled.
  g.status = status == "canceled" ? SignInStatus::Canceled
             : status == "failed" ? SignInStatus::InternalError
                                  : SignInStatus::Success;
  g.userId = s.Text("user_id", g.userId);
  g.userName = s.Text("user_name", g.userName);
  s.Finish();
}

}  // namespace

std::optional<std::filesystem::path> ServiceSettings::Under(const std::optional<std::filesystem::path>& dataDir,
                                                            const std::filesystem::path& file) {
  // Tested before dataDir, so an absolute file needs no data directory. With dataDir "/data",
  // "a.db" gives "/data/a.db" and "/tmp/a.db" stays as it is.
  if (file.is_absolute()) return file;
  if (!dataDir) return std::nullopt;
  return *dataDir / file;
}

ServiceSettings ParseServiceSettings(std::string_view json, const std::string& fileName,
                                     const std::filesystem::path& baseDir, const EnvironmentLookup& env) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    // Rethrown as SettingsError, so that callers have one type to catch for a bad file.
    throw SettingsError(fileName + ": not JSON (" + e.what() + ")");
  }
  if (!doc.is_object()) throw SettingsError(fileName + ": must hold one JSON object");
  // The reader and its sections point into doc and copy nothing from it, so doc has to outlive
  // them.
  SettingsObject root(&doc, fileName);
  ServiceSettings settings;
  if (std::string dir = root.Text("data_dir"); !dir.empty()) {
    std::filesystem::path p(dir);
    // "saves" with baseDir "/etc/game" gives "/etc/game/saves". With the default empty baseDir it
    // stays "saves", relative to the working directory.
    settings.dataDir = p.is_absolute() ? p : baseDir / p;
  }
  // http first: the other sections check their URLs against it.
  ReadHttp(root.Section("http"), settings.http);
  ReadDatabase(root.Section("database"), settings.http, env, settings.database);
  ReadAttribution(root.Section("attribution"), settings.http, env, settings.attribution);
  {
    SettingsObject ad = root.Section("advertising_id");
    settings.advertisingId.limitTracking = ad.Flag("limit_tracking", false);
    ad.Finish();
  }
  ReadLookups(root.Section("lookups"), settings.http, settings.lookups);
  ReadServer(root.Section("server"), settings.server);
  ReadAds(root.Section("ads"), settings.ads);
  ReadPurchasing(root.Section("purchasing"), settings.purchasing);
  ReadSignIn(root.Section("sign_in"), settings.http, env, settings.signIn);
  ReadGames(root.Section("games"), settings.games);
  // Section() marks its key as read, so what fails here is a misspelt section or a stray top-level
  // key. It comes last, after the sections have been asked for.
  root.Finish();
  return settings;
}

ServiceSettings LoadServiceSettings(const std::filesystem::path& file, const EnvironmentLookup& env) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gets this far as empty text and fails in the parser as not JSON. The file's
  // folder becomes the base for a relative data_dir.
  return ParseServiceSettings(text.str(), file.string(), file.parent_path(), env);
}

}  // namespace sdk
