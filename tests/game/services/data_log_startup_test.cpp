/*
 * Starts the analytics manager in a made-up world and checks the state it holds afterwards:
 * address, country, ids, ranking name, event file and database reference. Settings, fake answers
 * and saved preferences have to be in place before Start(), which reads them. Results that arrive
 * through a worker or a task need frames after it, hence the calls to RunUntil and Step. The table
 * tests build a new DataLogWorld for each case, so no case sees the state of an earlier one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/services/data_log_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kIpUrl = "http://ip.test/";
constexpr const char* kGeoUrl = "http://geo.test";

// The second lookup asks for "/line/" plus the address from the first, so it is sent only when the
// first reply is an IP address. The device language stands in when either lookup fails. A reply
// that arrives with only two lines is no failure: it leaves the country empty, not "JP".
TEST(DataLogStartupTest, TheCountryComesFromLineThreeOrElseFromTheDeviceLanguage) {
  struct Case {
    const char* name;
    FakeHttp::Answer ip;
    FakeHttp::Answer geo;
    const char* ipAddress;
    const char* country;
    const char* logLine;
    bool asksGeolocation;
  };
  const std::vector<Case> cases = {
      {"three lines", {200, "203.0.113.7\n"}, {200, "success\nViet Nam\nVN\n"}, "203.0.113.7", "VN", "Country: VN", true},
      {"IPv6", {200, " 2001:db8::7 "}, {200, "success\nViet Nam\nVN"}, "2001:db8::7", "VN", "Country: VN", true},
      {"two lines", {200, "203.0.113.7"}, {200, "success\nViet Nam\n"}, "203.0.113.7", "", "Country: ", true},
      {"not an IP", {200, "<html>1.2.3.4</html>"}, {}, "", "JP", "Errorthe IP lookup did not answer an IP address", false},
      {"a path in the reply", {200, "1.2.3.4/../admin"}, {}, "", "JP", "Error", false},
      {"HTTP 500", {500, "oops"}, {}, "", "JP", "ErrorHTTP 500", false},
      {"refused", {0, "", "GET http://ip.test/: Couldn't connect to server"}, {}, "", "JP",
       "ErrorGET http://ip.test/: Couldn't connect to server", false},
      {"geolocation fails", {200, "203.0.113.7"}, {503, ""}, "203.0.113.7", "JP", "ErrorHTTP 503", true},
  };
  for (const Case& c : cases) {
    DataLogWorld t;
    t.settings.lookups = {kIpUrl, kGeoUrl};
    // A value preset in the asset shows that start-up replaces it in each case, even when the
    // result is empty.
    t.user->Country = "editor value";
    t.http->answers[kIpUrl] = c.ip;
    // Where no address is expected this key ends in "/line/" and is never asked, as the count of
    // one URL below confirms.
    t.http->answers[std::string(kGeoUrl) + "/line/" + c.ipAddress] = c.geo;
    t.Start();
    EXPECT_EQ(t.log->ipAddress, c.ipAddress) << c.name;
    EXPECT_EQ(t.user->Country, c.country) << c.name;
    EXPECT_TRUE(t.tw.log().Contains(c.logLine)) << c.name;
    EXPECT_EQ(t.http->asked.size(), c.asksGeolocation ? 2u : 1u) << c.name;
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(DataLogTest, AnOfflineStartKeepsEverythingOnThisMachine) {
  // Has to be set before Start(), which picks the services.
  realServices = true;
  tw->prefs().SetString("Ranking Name", "Kim");
  Start();
  // The database and the advertising id answer at their own pace, so each is waited for before its
  // result is read.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(log->DBreference); }));
  ASSERT_TRUE(RunUntil([&] { return !log->AAID.empty(); }));
  EXPECT_EQ(user->UserID, "a1b2c3d4e5");
  EXPECT_EQ(user->RankingName, "Kim");
  EXPECT_EQ(user->Country, "JP");
  EXPECT_TRUE(tw.log().Contains("Erroroffline"));
  EXPECT_TRUE(tw.log().Contains("Firebase initialized sqlite:" + (dir / "realtime.db").string()));
  EXPECT_EQ(log->logVersion, "3");
  EXPECT_EQ(log->osPlatform, "Android");
  EXPECT_EQ(log->IDFA, "null");
  EXPECT_EQ(log->IDFV, "null");
  // The order matters: the customer id is set before ad revenue starts, and the analytics user id
  // follows.
  const Strings lines = sdk::ReadEventFile(dir / "events.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"call":"set_customer_user_id","id":"a1b2c3d4e5"})");
  EXPECT_EQ(lines[1], R"({"call":"start_ad_revenue"})");
  EXPECT_EQ(lines[2], R"({"call":"set_analytics_user_id","id":"a1b2c3d4e5"})");

  // The advertising id stays with the installation.
  std::ifstream kept(dir / "advertising_id");
  std::string id;
  std::getline(kept, id);
  EXPECT_EQ(id, log->AAID);
}

// Start-up copies the saved name over the asset's own, so with nothing saved the preset "editor"
// gives way to an empty name.
TEST_F(DataLogTest, ARankingNameNeverSavedIsNone) {
  user->RankingName = "editor";
  Start();
  EXPECT_EQ(user->RankingName, "");
}

TEST(DataLogAdvertisingIdTest, TheIdIsEmptyUntilItAnswersAndOnAnErrorOrLimitedTracking) {
  struct Case {
    const char* name;
    sdk::AdvertisingIdInfo answer;
    const char* aaid;
  };
  for (const Case& c : {Case{"answered", {"38400000-8cf0-11bd-b23e-10b96e40000d", false, ""},
                             "38400000-8cf0-11bd-b23e-10b96e40000d"},
                        Case{"tracking limited", {"38400000-8cf0-11bd-b23e-10b96e40000d", true, ""}, ""},
                        Case{"error", {"38400000-8cf0-11bd-b23e-10b96e40000d", false, "no play services"}, ""}}) {
    DataLogWorld t;
    t.Start();
    // The request is out but unanswered, so the id must read as empty, not as some placeholder.
    EXPECT_EQ(t.log->AAID, "") << c.name;
    EXPECT_EQ(t.adId->requests, 1) << c.name;
    t.adId->source.Resolve(c.answer);
    // The manager takes the answer during a frame.
    t.tw.Step();
    EXPECT_EQ(t.log->AAID, c.aaid) << c.name;
  }
}

TEST_F(DataLogTest, AFailedCheckLogsItsStatusAndWritesNothingButEventsStillGo) {
  database->status = sdk::DependencyStatus::UnavailableMissing;
  Start();
  tw.Step(3);
  EXPECT_FALSE(log->DBreference);
  EXPECT_TRUE(tw.log().Contains("Could not resolve all Firebase dependencies: UnavailableMissing", LogLevel::Error));
  // Losing focus, regaining it and changing the wallet would each write a record if there were a
  // database. Of these calls, losing focus sends last_screen and SendAOEvent sends open_app.
  tw->SetFocus(false);
  tw->SetFocus(true);
  log->SendAOEvent("JP");
  money->cash = 50;
  money->ChangeValue(CashType::cash, MoneyAction::LevelReward);
  tw.Step(3);
  EXPECT_TRUE(database->writes.empty());
  EXPECT_EQ(EventNames(), (Strings{"last_screen", "open_app"}));
}

}  // namespace
}  // namespace game::testing
