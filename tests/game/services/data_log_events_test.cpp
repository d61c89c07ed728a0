#include <gtest/gtest.h>

#include <functional>

#include "sdk/database/sqlite_store.h"
#include "sdk/server/local_server.h"
#include "tests/game/services/data_log_fixture.h"

namespace game::testing {
namespace {

// Every event as the event file keeps it: the name, then the parameters in their order. The
// offline start gives the country of the device language, "JP".
TEST_F(DataLogTest, EachEventReachesTheEventFileWithItsParametersInOrder) {
  struct Case {
    const char* name;
    std::function<void(DataLogManager&)> send;
    // The whole line as text, so the names, the values and the order of the keys all count.
    const char* line;
  };
  // The two opening events carry the country passed to them, VN, while the others take the
  // player's own, JP. The two level events differ in their name: one has the level in it,
  // level_achieved_12, and the other only in its parameters.
  const std::vector<Case> cases = {
      {"open app", [](DataLogManager& m) { m.SendAOEvent("VN"); },
       R"({"call":"send_event","name":"open_app","parameters":{"type":"open_app","country":"VN"}})"},
      {"first open", [](DataLogManager& m) { m.SendFOAEvent("VN"); },
       R"({"call":"send_event","name":"first_open_app","parameters":{"type":"first_open_app","country":"VN"}})"},
      {"registration", [](DataLogManager& m) { m.SendRegistrationEvent("Facebook"); },
       R"({"call":"send_event","name":"registration","parameters":{"type":"registration","country":"JP","channel":"Facebook"}})"},
      {"tutorial", [](DataLogManager& m) { m.SendTutorialCompletedEvent(); },
       R"({"call":"send_event","name":"af_tutorial_completion","parameters":{"type":"tutorial_completion","country":"JP"}})"},
      {"purchase, always in USD", [](DataLogManager& m) { m.SendPurchaseEvent("coin_pack_1", "0.99", "EUR"); },
       R"({"call":"send_event","name":"af_purchase","parameters":{"type":"af_purchase","af_currency":"USD","af_content":"coin_pack_1","af_revenue":"0.99","country":"JP"}})"},
      {"level achieved, named", [](DataLogManager& m) { m.SendLevelAchievedEvent(12); },
       R"({"call":"send_event","name":"level_achieved_12","parameters":{"level":"12","country":"JP"}})"},
      {"level achieved", [](DataLogManager& m) { m.SendAchievedLevelEvent(12); },
       R"({"call":"send_event","name":"level_achieved","parameters":{"level":"12","country":"JP"}})"},
      {"gameplay selection", [](DataLogManager& m) { m.SendGamePlaySelectionEvent("Delivery"); },
       R"({"call":"send_event","name":"gameplay_selection_Delivery","parameters":{"mode":"Delivery","country":"JP"}})"},
  };
  // The recording attribution writes no file, so this test needs the real one. Start then clears
  // the attribution pointer, which rules out LastEvent here.
  realServices = true;
  Start();
  for (const Case& c : cases) {
    c.send(*log);
    // The file is read again after each send with no frame between, so the event must already be
    // written when the call returns, and its line must be the last.
    const Strings lines = sdk::ReadEventFile(dir / "events.jsonl");
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines.back(), c.line) << c.name;
  }
}

TEST_F(DataLogTest, APaidAdSendsTheEventAndTheRevenueThenStartsPerformanceAndRevenueRecords) {
  ASSERT_TRUE(StartWithDatabase());
  // Drops what the start itself traced, so the list below holds the ad's calls alone.
  trace.clear();
  // A rewarded ad paid after a banner was last asked for: the event names the banner, the
  // performance record the ad object.
  log->SendAdMonitizedEvent("0.001250000", "USD", "banner", "RewardedAd", 0.00125f);
  tw.Step(2);
  // The event and the revenue go out before either record, and performance is recorded before
  // revenue.
  EXPECT_EQ(trace, (Strings{"send_event ad_monitized", "log_ad_revenue", "record advertising_performance",
                            "record advertising_revenue"}));
  const Strings expectedOrder = {"type", "ad_type", "ad_location", "af_currency", "content", "af_revenue", "country"};
  const sdk::EventRecord* event = LastEvent("ad_monitized");
  ASSERT_NE(event, nullptr);
  Strings order;
  for (const auto& [key, value] : (*event)["parameters"].items()) order.push_back(key);
  EXPECT_EQ(order, expectedOrder);
  EXPECT_EQ((*event)["parameters"]["ad_type"], "banner");
  EXPECT_EQ((*event)["parameters"]["ad_location"], "RewardedAd");
  // Database records are kept in a separate list, so the last attribution record is the revenue
  // call.
  const sdk::EventRecord& revenue = attribution->records.back();
  EXPECT_EQ(revenue["call"], "log_ad_revenue");
  EXPECT_EQ(revenue["network"], "AdMob");
  EXPECT_EQ(revenue["currency"], "USD");
  // The revenue arrives as a float beside its text form, so it is compared with float tolerance.
  EXPECT_FLOAT_EQ(revenue["revenue"].get<float>(), 0.00125f);
  EXPECT_EQ(revenue["parameters"], (*event)["parameters"]);
  EXPECT_EQ(Written("advertising_performance")->value["ad_type"], "RewardedAd");
  // The text is stored as it was passed, with its trailing zeros.
  EXPECT_EQ(Written("advertising_revenue")->value["revenue"], "0.001250000");
}

TEST_F(DataLogTest, OpenAppStartsALoginAndFirstOpenARegister) {
  ASSERT_TRUE(StartWithDatabase());
  trace.clear();
  log->SendFOAEvent("JP");
  log->SendAOEvent("JP");
  tw.Step(2);
  // No frame runs between the two sends, yet the register record comes before the second event.
  // Each routine therefore reaches its database write within the call that starts it.
  EXPECT_EQ(trace, (Strings{"send_event first_open_app", "record register", "send_event open_app", "record login"}));
}

// Against `ks_services serve`: the country from its line 3, the records in its store, and the
// token in no log line and not in the event file.
TEST_F(DataLogTest, AStartAgainstTheLocalServerStoresThereAndKeepsTheTokenSecret) {
  std::string error;
  std::shared_ptr<sdk::SqliteStore> store = sdk::SqliteStore::Open((dir / "server.db").string(), &error);
  // Port 0 lets the system pick a free port, so the server's address is read only after it has
  // started.
  sdk::LocalServer server(store, {"127.0.0.1", 0, "VN", sdk::Secret("db-token-123")});
  ASSERT_TRUE(server.Start(&error)) << error;
  realServices = true;
  settings.http.online = true;
  settings.database.backend = sdk::DatabaseSettings::Backend::Rest;
  settings.database.url = server.url();
  settings.database.token = sdk::Secret("db-token-123");
  // The first address answers with the caller's IP and the second with the country; the same
  // server plays both parts.
  settings.lookups = {server.url() + "/", server.url()};
  Start();
  // Real replies arrive in wall-clock time, so a fixed number of frames would not do. The database
  // and the country arrive separately, and both are needed before the login is sent.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(log->DBreference) && user->Country == "VN"; }));
  EXPECT_EQ(log->ipAddress, "127.0.0.1");
  EXPECT_TRUE(tw.log().Contains("Firebase initialized " + server.url()));
  log->SendAOEvent(user->Country);
  ASSERT_TRUE(RunUntil([&] { return tw.log().Contains("Login Ondrel log event successfully."); }));
  // Read from the store and not through the client, which proves that the record reached the
  // server. The date in the path is the local one.
  const sdk::DatabaseValue day = store->Get({"OndrelLog", "3", "30_12_2026", "login"});
  ASSERT_TRUE(day.is_object());
  // Checked first because the value is const, and indexing a const JSON object by a missing key is
  // undefined.
  ASSERT_TRUE(day.contains("a1b2c3d4e5_16:15:20"));
  EXPECT_EQ(day["a1b2c3d4e5_16:15:20"]["country_code"], "VN");

  std::string all;
  for (const std::string& line : sdk::ReadEventFile(dir / "events.jsonl")) all += line + "\n";
  // Shows that the file was really written, since the next check would also pass on an empty one.
  EXPECT_NE(all.find("open_app"), std::string::npos);
  EXPECT_EQ(all.find("db-token-123"), std::string::npos);
  EXPECT_FALSE(tw.log().Contains("db-token-123"));
}

}  // namespace
}  // namespace game::testing
