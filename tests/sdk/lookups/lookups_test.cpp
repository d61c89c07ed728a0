#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sdk/advertising/advertising_id.h"
#include "sdk/database/sqlite_store.h"
#include "sdk/http/curl_http_client.h"
#include "sdk/lookups/lookups.h"
#include "sdk/server/local_server.h"
#include "tests/harness/task_wait.h"
#include "tests/harness/temp_dir.h"
#include "tests/harness/test_world.h"

namespace sdk {
namespace {

using engine::testing::Await;

TEST(LookupsTest, UnsetUrlsAndTheOfflineClientFailAtOnce) {
  engine::testing::TestWorld tw;
  OfflineHttpClient offline;
  Task<HttpResponse> get = offline.Get("https://ip.example/");
  ASSERT_TRUE(get.isDone());
  EXPECT_EQ(get.error(), "offline");

  Lookups unset(offline, {});
  EXPECT_EQ(unset.PublicIp().error(), "offline");
  EXPECT_EQ(unset.Geolocation("1.2.3.4").error(), "offline");
  Lookups set(offline, {"https://ip.example/", "https://geo.example"});
  EXPECT_EQ(set.Geolocation("1.2.3.4/../admin").error(), "not an IP address");
}

TEST(LookupsTest, TheLocalServerAnswersBothLookups) {
  engine::testing::TestWorld tw;
  engine::testing::TempDir dir;
  std::string error;
  std::shared_ptr<SqliteStore> store = SqliteStore::Open((dir / "server.db").string(), &error);
  ASSERT_TRUE(store) << error;
  LocalServer server(store, {"127.0.0.1", 0, "VN", {}});
  ASSERT_TRUE(server.Start(&error)) << error;
  CurlHttpClient http(tw->dispatcher(), HttpSettings{true, 2000, 5000, ""});
  Lookups lookups(http, {server.url() + "/", server.url()});

  Task<std::string> ip = lookups.PublicIp();
  ASSERT_TRUE(Await(tw.world(), ip));
  ASSERT_TRUE(ip.ok()) << ip.error();
  EXPECT_EQ(ip.value(), "127.0.0.1");
  Task<std::string> geo = lookups.Geolocation(ip.value());
  ASSERT_TRUE(Await(tw.world(), geo));
  ASSERT_TRUE(geo.ok()) << geo.error();
  EXPECT_EQ(geo.value().substr(0, geo.value().find('\n')), "success");
  EXPECT_NE(geo.value().find("\nVN"), std::string::npos);

  server.Stop();
  Task<std::string> refused = lookups.PublicIp();
  ASSERT_TRUE(Await(tw.world(), refused));
  EXPECT_FALSE(refused.ok());
}

TEST(AdvertisingIdTest, TheIdIsKeptPerInstallAndLimitedTrackingIsTheSetting) {
  engine::testing::TestWorld tw;
  engine::testing::TempDir dir;
  auto ask = [&](const std::optional<std::filesystem::path>& file, bool limited) {
    LocalAdvertisingId service(tw->dispatcher(), file, limited);
    Task<AdvertisingIdInfo> answer = service.RequestAsync();
    EXPECT_FALSE(answer.isDone());  // asked on a worker, answered through the dispatcher
    EXPECT_TRUE(Await(tw.world(), answer));
    return answer.value();
  };
  const AdvertisingIdInfo first = ask(dir / "advertising_id", false);
  EXPECT_EQ(first.id.size(), 36u);
  EXPECT_TRUE(first.error.empty());
  EXPECT_FALSE(first.trackingLimited);
  const AdvertisingIdInfo second = ask(dir / "advertising_id", true);
  EXPECT_EQ(second.id, first.id);
  EXPECT_TRUE(second.trackingLimited);
  EXPECT_NE(ask(dir / "other" / "advertising_id", false).id, first.id);
  EXPECT_NE(ask(std::nullopt, false).id, first.id);
}

}  // namespace
}  // namespace sdk
