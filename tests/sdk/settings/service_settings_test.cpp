#include <gtest/gtest.h>

#include <map>
#include <string>

#include "sdk/http/url.h"
#include "sdk/settings/service_settings.h"

namespace sdk {
namespace {

EnvironmentLookup Env(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

std::string ErrorOf(const std::string& json) {
  try {
    ParseServiceSettings(json, "s.json", {}, Env({}));
  } catch (const SettingsError& e) {
    return e.what();
  }
  return "";
}

TEST(ServiceSettingsTest, AFileThatCantBeUsedFailsNamingTheKey) {
  struct Case {
    const char* json;
    const char* named;
  };
  const Case cases[] = {
      {R"({"database": {"tokn": "x"}})", "database.tokn"},
      {R"({"databse": {}})", "databse"},
      {R"({"http": {"online": "yes"}})", "http.online"},
      {R"({"http": {"online": true, "timeout_ms": 0}})", "http.timeout_ms"},
      {R"({"database": {"backend": "mongo"}})", "database.backend"},
      {R"({"database": {"backend": "rest"}})", "database.url"},
      // A URL needs the network on; one that carries a secret must be https or this machine.
      {R"({"lookups": {"ip_url": "https://ip.example/"}})", "lookups.ip_url"},
      {R"({"http": {"online": true}, "database": {"backend": "rest", "url": "http://db.example"}})", "database.url"},
      {R"({"http": {"online": true}, "attribution": {"url": "ftp://a.example"}})", "attribution.url"},
      {R"({"server": {"country": "VN\nX"}})", "server.country"},
      {R"([1, 2])", "one JSON object"},
      {R"({"http": )", "not JSON"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.json);
    EXPECT_NE(error.find("s.json"), std::string::npos) << c.json << " -> " << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(ServiceSettingsTest, SecretsComeFromTheFileElseFromTheEnvironment) {
  const auto env = Env({{"KERBSPRINT_DATABASE_TOKEN", "env-token"}, {"KERBSPRINT_ATTRIBUTION_KEY", "env-key"}});
  const ServiceSettings fromEnv = ParseServiceSettings(
      R"({"http": {"online": true}, "database": {"backend": "rest", "url": "https://db.example"}})", "s.json", {}, env);
  EXPECT_EQ(fromEnv.database.token.Reveal(), "env-token");
  EXPECT_EQ(fromEnv.attribution.key.Reveal(), "env-key");

  const ServiceSettings fromFile =
      ParseServiceSettings(R"({"database": {"token": "file-token"}})", "s.json", {}, env);
  EXPECT_EQ(fromFile.database.token.Reveal(), "file-token");

  const ServiceSettings none = ParseServiceSettings("{}", "s.json", {}, Env({}));
  EXPECT_TRUE(none.database.token.empty());
  EXPECT_FALSE(none.http.online);
  EXPECT_EQ(none.database.backend, DatabaseSettings::Backend::Sqlite);
}

TEST(ServiceSettingsTest, ARelativeDataDirIsUnderTheFilesFolder) {
  const ServiceSettings s = ParseServiceSettings(R"({"data_dir": "data"})", "s.json", "/etc/ks", Env({}));
  ASSERT_TRUE(s.dataDir);
  EXPECT_EQ(*s.dataDir, std::filesystem::path("/etc/ks/data"));
  EXPECT_EQ(ServiceSettings::Under(s.dataDir, "realtime.db"), std::filesystem::path("/etc/ks/data/realtime.db"));
  EXPECT_EQ(ServiceSettings::Under(std::nullopt, "realtime.db"), std::nullopt);
}

TEST(UrlTest, ALoggedUrlLosesItsUserInfoQueryAndFragment) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://db.example/OndrelLog/a.json?auth=SECRET", "https://db.example/OndrelLog/a.json"},
      {"https://user:SECRET@db.example:8443/x?y=1#SECRET", "https://db.example:8443/x"},
      {"http://127.0.0.1:8765/", "http://127.0.0.1:8765/"},
      {"http://h/a#frag?auth=SECRET", "http://h/a"},
  };
  for (const auto& [url, shown] : cases) {
    EXPECT_EQ(RedactUrl(url), shown) << url;
    EXPECT_EQ(RedactUrl(url).find("SECRET"), std::string::npos) << url;
  }
}

TEST(UrlTest, OnlyHttpsOrHttpToThisMachineIsTrustedWithASecret) {
  const std::pair<const char*, bool> cases[] = {
      {"https://db.example", true},    {"http://127.0.0.1:8765", true}, {"http://localhost/", true},
      {"http://[::1]:80/", true},      {"http://db.example", false},    {"http://127.0.0.1.evil.example/", false},
      {"ftp://127.0.0.1/", false},     {"not a url", false},
  };
  for (const auto& [url, trusted] : cases) EXPECT_EQ(IsTrustedServiceUrl(url), trusted) << url;
}

TEST(UrlTest, OnlyAddressLiteralsAreIps) {
  const std::pair<const char*, bool> cases[] = {
      {"203.0.113.7", true}, {"2001:db8::7", true},   {"::1", true},           {"203.0.113", false},
      {"256.1.1.1", false},  {"1.2.3.4/../x", false}, {"1.2.3.4 ", false},     {"[::1]", false},
      {"", false},           {"example.com", false},  {"1.2.3.4?auth=", false},
  };
  for (const auto& [text, ip] : cases) EXPECT_EQ(IsIpLiteral(text), ip) << text;
}

}  // namespace
}  // namespace sdk
