#include <gtest/gtest.h>

#include <string>

#include "sdk/attribution/event_file_attribution.h"
#include "sdk/database/sqlite_store.h"
#include "sdk/services.h"
#include "tests/harness/temp_dir.h"
#include "tests/harness/test_world.h"

namespace sdk {
namespace {

// The World's stand-ins stop with it: their threads are joined, and a write issued before it went
// is stored all the same (its answer, which no frame will take, is dropped).
TEST(ServicesTest, AWorldThatGoesJoinsItsStandInsAndKeepsTheWritesIssued) {
  engine::testing::TempDir dir;
  {
    engine::testing::TestWorld tw;
    ServiceSettings settings;
    settings.dataDir = dir.path();
    Services::Of(tw.world()).Configure(settings);
    DatabaseReference root(Services::Of(tw.world()).database());
    for (int i = 0; i < 50; ++i) root.Child("log").Child("k" + std::to_string(i)).SetValueAsync(i);
    Services::Of(tw.world()).attribution().SendEvent("open_app", {{"type", "open_app"}});
  }
  std::string error;
  std::shared_ptr<SqliteStore> store = SqliteStore::Open((dir / "realtime.db").string(), &error);
  ASSERT_TRUE(store) << error;
  const DatabaseValue log = store->Get({"log"}, &error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(log.size(), 50u);
  EXPECT_EQ(log["k49"], 49);
  EXPECT_EQ(ReadEventFile(dir / "events.jsonl").size(), 1u);
}

TEST(ServicesTest, SettingsAfterTheFirstServiceAreRefusedAndTheFirstOnesStay) {
  engine::testing::TestWorld tw;
  Services& services = Services::Of(tw.world());
  services.http();
  ServiceSettings online;
  online.http.online = true;
  services.Configure(online);
  EXPECT_FALSE(services.settings().http.online);
  EXPECT_TRUE(tw.log().Contains("settings come before the first service", engine::LogLevel::Error));
  EXPECT_EQ(services.http().Get("https://ip.example/").error(), "offline");
}

}  // namespace
}  // namespace sdk
