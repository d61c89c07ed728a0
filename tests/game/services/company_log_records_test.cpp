/*
 * Checks the records that the log manager writes to the database, one kind at a time. A shared
 * table says how to start each kind, which fields it must hold and what it logs; three tests run
 * the whole table against a working, a failing and an unavailable database. The rest cover user
 * ids that cannot form a key, the chapter number, and the money flow written when the wallet
 * changes. Each case gets its own world, so records and log lines do not carry over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/game/services/data_log_fixture.h"

namespace game::testing {
namespace {

// The fixture's clock reads 2026-12-30 09:15:20 UTC: 16:15:20 in UTC+7.
constexpr const char* kDate = "30_12_2026";
// The last path segment: the user id, an underscore and the local time of day to the second. With
// the clock fixed, it is the same for each kind.
constexpr const char* kKey = "a1b2c3d4e5_16:15:20";
// Times inside a record put the year first and use dashes, unlike the date in the path, which puts
// the day first and uses underscores.
constexpr const char* kStamp = "2026-12-30 16:15:20";

// One row of the table. The kind is both the path segment under the date and the label that names
// the row when a check fails.
struct KindCase {
  const char* kind;
  // Starts the record: a routine on the manager itself, or the money flow's plain call.
  std::function<void(DataLogManager&)> start;
  // The complete field list in written order. It is compared as a whole, so adding, dropping or
  // moving a field in the manager means changing the row too.
  Strings fields;
  // Only the values worth checking for this kind. Those common to many kinds, such as the device
  // fields, are checked once in the register row.
  std::map<std::string, std::string> values;
  // Text sought anywhere in the log. The failure and no-database tests also require that it is
  // absent.
  const char* success;
  const char* failure;  // with "disk full" in place of the failure
};

// The manager runs the routine itself, as the owner of the coroutine. The routine is moved in, so
// it can be started once; each row therefore makes a new one per call.
void Run(DataLogManager& m, Coroutine routine) { m.StartCoroutine(std::move(routine)); }

// The table is built on the first call and then shared by reference, so tests must not depend on
// changing it.
const std::vector<KindCase>& Kinds() {
  // Expected values come from three places: the arguments in the row, the known player (top level
  // 12, 3 buildings, 3000 cash, 45 coins) and the fixed clock. The money flow's arguments are, in
  // order, flow type, money type, value, before, after and action, so "7" ends up in action_id. In
  // the item flow, one amount of 1500 fills both money_value and item_price, with a quantity of 1.
  // The logout row has no login before it in its world and expects the login time 0001-01-01
  // 00:00:00 with an online time of 0.
  static const std::vector<KindCase> kinds = {
      {"register",
       [](DataLogManager& m) { Run(m, m.SendOndrelRegisterLog()); },
       {"account_id", "role_id", "role_name", "role_class", "create_time", "client_ip", "client_version",
        "country_code", "server_id", "os_platform", "os_version", "device_id", "device_name", "device_model",
        "login_channel", "appsflyer_id", "idfa", "idfv", "advertising_id", "telecom_operator"},
       {{"account_id", "a1b2c3d4e5"}, {"role_id", ""}, {"create_time", kStamp}, {"client_ip", "203.0.113.7"},
        {"client_version", "1.2.3"}, {"country_code", "VN"}, {"os_platform", "Android"}, {"os_version", "Linux 6.1"},
        {"device_id", "a1b2c3d4e5"}, {"device_name", "bench"}, {"device_model", "x86_64"},
        {"appsflyer_id", "1700000000000-1234567890123456789"}, {"idfa", "null"}, {"idfv", "null"},
        {"advertising_id", "38400000-8cf0-11bd-b23e-10b96e40000d"}},
       "Register Ondrel log event successfully.",
       "register Failed to register task with disk full"},
      {"login",
       [](DataLogManager& m) { Run(m, m.SendOndrelLoginLog()); },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "login_time",
        "client_ip", "client_version", "country_code", "first_login_country_code", "server_id", "total_online_time",
        "os_platform", "os_version", "device_id", "device_name", "device_model", "login_channel", "appsflyer_id",
        "idfa", "idfv", "advertising_id", "telecom_operator"},
       {{"delivery_level", "12"}, {"simulation_level", "3"}, {"login_time", kStamp},
        {"first_login_country_code", "VN"}, {"total_online_time", "0"}},
       "Login Ondrel log event successfully.",
       "login Failed to register task with disk full"},
      {"logout",
       [](DataLogManager& m) { Run(m, m.SendOndrelLogoutLog()); },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "login_time",
        "logout_time", "client_ip", "client_version", "country_code", "first_login_country_code", "server_id",
        "total_online_time", "online_time", "os_platform", "os_version", "device_id", "device_name", "device_model",
        "appsflyer_id", "idfa", "idfv", "advertising_id", "telecom_operator"},
       {{"login_time", "0001-01-01 00:00:00"}, {"logout_time", kStamp}, {"online_time", "0"}},
       "Logout Ondrel log event successfully.",
       "logout Failed to register task with disk full"},
      {"recharge",
       [](DataLogManager& m) { Run(m, m.SendOndrelRechargeLog("500", "coin_pack_1", "USD", "0.99", "success", "GPA.1", "1")); },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "recharge_time",
        "transaction_id", "product_id", "money_type", "charged_value", "ingame_money_type", "ingame_value",
        "payment_channel", "status", "is_first_charge", "client_version", "country_code", "first_login_country_code",
        "server_id", "total_online_time", "os_platform", "os_version", "device_id", "device_name", "device_model",
        "appsflyer_id", "idfa", "idfv", "advertising_id", "telecom_operator"},
       {{"recharge_time", kStamp}, {"transaction_id", "GPA.1"}, {"product_id", "coin_pack_1"}, {"money_type", "USD"},
        {"charged_value", "0.99"}, {"ingame_money_type", "Velk Coin"}, {"ingame_value", "500"},
        {"payment_channel", "IAP"}, {"status", "success"}, {"is_first_charge", "1"}},
       "recharge Ondrel log event successfully.",
       "recharge Failed to register task with disk full"},
      {"money_flow",
       [](DataLogManager& m) { m.SendOndrelMoneyFlowLog("1", "0", "500", "3000", "2500", "7"); },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "transaction_time",
        "transaction_id", "flow_type", "action_id", "money_type", "money_value", "before_value", "after_value",
        "country_code", "client_version", "first_login_country_code", "server_id", "total_online_time", "os_platform",
        "os_version", "device_id", "device_name", "device_model", "appsflyer_id", "idfa", "idfv", "advertising_id",
        "telecom_operator"},
       {{"transaction_time", kStamp}, {"transaction_id", ""}, {"flow_type", "1"}, {"action_id", "7"},
        {"money_type", "0"}, {"money_value", "500"}, {"before_value", "3000"}, {"after_value", "2500"}},
       "Saved money_flow!",
       "money_flow Errordisk full"},
      {"item_flow",
       [](DataLogManager& m) { Run(m, m.SendOndrelItemFlowLog("cash", "1500", "hat_04")); },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "transaction_time",
        "transaction_id", "money_type", "money_value", "item_id", "item_quantity", "item_price", "client_version",
        "country_code", "first_login_country_code", "server_id", "total_online_time", "os_platform", "os_version",
        "device_id", "device_name", "device_model", "appsflyer_id", "idfa", "idfv", "advertising_id",
        "telecom_operator"},
       {{"transaction_id", ""}, {"money_type", "cash"}, {"money_value", "1500"}, {"item_id", "hat_04"},
        {"item_quantity", "1"}, {"item_price", "1500"}},
       "item_flow Ondrel log event successfully.",
       "item_flowFailed to register task with disk full"},
      {"balance_snapshot",
       [](DataLogManager& m) { Run(m, m.SendOndrelBalanceSnapshotLog()); },
       {"account_id", "role_id", "role_name", "role_class", "role_level", "role_vip_level", "delivery_level",
        "simulation_level", "first_login_country_code", "server_id", "cash_balance", "coin_balance", "last_login_time",
        "total_online_time"},
       {{"role_level", ""}, {"role_vip_level", ""}, {"cash_balance", "3000"}, {"coin_balance", "45"},
        {"last_login_time", kStamp}},
       "balance_snapshot Ondrel log event successfully.",
       "balance_snapshot Failed to register task with disk full"},
      {"mission",
       [](DataLogManager& m) { Run(m, m.SendOndrelMissonLog("puzzle_3", "success")); },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "event_datetime",
        "mission_type", "mission_id", "mission_length", "mission_name", "mission_flag", "cost_time", "client_version",
        "country_code", "first_login_country_code", "server_id", "total_online_time", "os_platform", "os_version",
        "device_id", "device_name", "device_model", "appsflyer_id", "idfa", "idfv", "advertising_id",
        "telecom_operator"},
       {{"event_datetime", kStamp}, {"mission_type", "puzzle"}, {"mission_id", "puzzle_3"}, {"mission_length", "20"},
        {"mission_name", ""}, {"mission_flag", "success"}, {"cost_time", "20"}},
       "mission Ondrel log event successfully.",
       "mission Failed to register task with disk full"},
      {"level_summary",
       [](DataLogManager& m) {
         // Level 21 falls in chapter 2, as (21 / 20) rounds up to 2. The single "75" fills both
         // level_duration and player_duration, and it agrees with the given times: 16:10:00 to
         // 16:11:15 is 75 seconds.
         Run(m, m.SendOndrelLevelSumaryLog(21, "2026-12-30 16:10:00", "2026-12-30 16:11:15", "75", "1", "3", "240",
                                           "hat_1", "body_2", "van_3"));
       },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "game_mode",
        "chapter_id", "stage_id", "level_id", "level_start_time", "level_end_time", "level_duration",
        "player_duration", "is_win", "total_like", "cash_gain", "hat_id", "body_id", "vehicle_id", "client_version",
        "country_code", "first_login_country_code", "server_id", "total_online_time", "os_platform", "os_version",
        "device_id", "device_name", "device_model", "appsflyer_id", "idfa", "idfv", "advertising_id",
        "telecom_operator"},
       {{"game_mode", "Delivery"}, {"chapter_id", "2"}, {"stage_id", ""}, {"level_id", "21"},
        {"level_start_time", "2026-12-30 16:10:00"}, {"level_end_time", "2026-12-30 16:11:15"},
        {"level_duration", "75"}, {"player_duration", "75"}, {"is_win", "1"}, {"total_like", "3"},
        {"cash_gain", "240"}, {"hat_id", "hat_1"}, {"body_id", "body_2"}, {"vehicle_id", "van_3"}},
       "level_summary Ondrel log event successfully.",
       "level_summary Failed to register task with disk full"},
      {"advertising_revenue",
       [](DataLogManager& m) { Run(m, m.SendOndrelAdvertisingRevenueLog("0.001250000", "USD")); },
       {"app_platform", "app_id", "app_name", "revenue", "currency_code", "client_version", "country_code", "date"},
       {{"app_platform", "Android"}, {"app_id", "com.ondrel.kerbsprint"}, {"app_name", "Kerb Sprint"},
        {"revenue", "0.001250000"}, {"currency_code", "USD"}, {"date", kStamp}},
       "advertising_revenue Ondrel log event successfully.",
       "advertising_revenue Failed to register task with disk full"},
      {"advertising_performance",
       [](DataLogManager& m) { Run(m, m.SendOndrelAdvertisingPerformanceLog("0.001250000", "USD", "RewardedAd")); },
       {"account_id", "role_id", "role_name", "role_class", "delivery_level", "simulation_level", "event_datetime",
        "is_success", "revenue_type", "revenue_generate", "ad_network", "ad_location_id", "ad_type", "client_version",
        "country_code", "first_login_country_code", "server_id", "os_platform", "os_version", "device_id",
        "device_name", "device_model", "appsflyer_id", "idfa", "idfv", "advertising_id"},
       {{"event_datetime", kStamp}, {"is_success", "1"}, {"revenue_type", "USD"}, {"revenue_generate", "0.001250000"},
        {"ad_network", "AdMob"}, {"ad_location_id", ""}, {"ad_type", "RewardedAd"}},
       "advertising_performance Ondrel log event successfully.",
       "advertising_performance Failed to register task with disk full"},
  };
  return kinds;
}


TEST(CompanyLogRecordsTest, EachKindWritesItsFieldsInOrderAtItsPath) {
  for (const KindCase& c : Kinds()) {
    DataLogWorld t;
    t.StartKnownPlayer();
    c.start(*t.log);
    // Gives the routine and the finished write frames to run in before anything is read.
    t.tw.Step(2);
    // Exactly one write shows that starting the manager recorded nothing by itself and that the
    // kind is not sent twice. It has to be an ASSERT because the next line takes element 0; a
    // failure ends the test, so later kinds are not run.
    ASSERT_EQ(t.database->writes.size(), 1u) << c.kind;
    const FakeDatabase::Written& w = t.database->writes[0];
    // For a login the path ends in 30_12_2026/login/a1b2c3d4e5_16:15:20.
    EXPECT_EQ(w.path, std::string("OndrelLog/3/") + kDate + "/" + c.kind + "/" + kKey) << c.kind;
    EXPECT_EQ(DataLogWorld::FieldNames(w.value), c.fields) << c.kind;
    // Numbers, flags and absent ids are stored as text too, for example "12", "1" and "null", so a
    // bare JSON number would fail here.
    for (const auto& [field, value] : w.value.items()) EXPECT_TRUE(value.is_string()) << c.kind << " " << field;
    // A field that is not in the record reads as the marker text, so the check fails with a clear
    // message.
    for (const auto& [field, value] : c.values) EXPECT_EQ(w.value.value(field, "<missing>"), value) << c.kind << " " << field;
    EXPECT_TRUE(t.tw.log().Contains(c.success)) << c.kind;
  }
}

TEST(CompanyLogRecordsTest, AFailedWriteLogsTheKindsFailureText) {
  for (const KindCase& c : Kinds()) {
    DataLogWorld t;
    t.StartKnownPlayer();
    // Set after the start, so the manager is fully connected and only the record's own write
    // fails.
    t.database->failWith = "disk full";
    c.start(*t.log);
    t.tw.Step(2);
    EXPECT_TRUE(t.tw.log().Contains(c.failure)) << c.kind;
    // A write that merely finishes is not enough: the success text must depend on the result of
    // the task.
    EXPECT_FALSE(t.tw.log().Contains(c.success)) << c.kind;
  }
}

TEST(CompanyLogRecordsTest, NothingIsWrittenOrLoggedWithoutTheDatabase) {
  for (const KindCase& c : Kinds()) {
    DataLogWorld t;
    // Set before Start, because the manager asks for the status while it starts. Start is used
    // here and not StartKnownPlayer, which asserts that the database reference arrives.
    t.database->status = sdk::DependencyStatus::UnavailableOther;
    t.Start();
    // Lets the answer about the status reach the manager before a record is tried.
    t.tw.Step(2);
    c.start(*t.log);
    t.tw.Step(2);
    EXPECT_TRUE(t.database->writes.empty()) << c.kind;
    EXPECT_FALSE(t.tw.log().Contains(c.success)) << c.kind;
    EXPECT_FALSE(t.tw.log().Contains("Failed to register")) << c.kind;
  }
}

TEST(CompanyLogRecordsTest, AUserIdThatCannotKeyARecordSkipsItWithAWarning) {
  // A Firebase key may not contain a slash, dot or hash, and a slash would also split the key into
  // two path segments. The empty id would leave a key with no user in it.
  for (const char* id : {"", "a/b", "a.b", "x#1"}) {
    DataLogWorld t;
    t.StartKnownPlayer();
    // Changed after the start, so the check has to look at the id at the time of sending and not
    // at the one the manager started with.
    t.user->UserID = id;
    // Both ways of sending are tried, the plain call and a routine, since each has to make the
    // check.
    t.log->SendOndrelMoneyFlowLog("0", "0", "5", "0", "5", "1");
    t.log->StartCoroutine(t.log->SendOndrelLoginLog());
    t.tw.Step(2);
    EXPECT_TRUE(t.database->writes.empty()) << id;
    EXPECT_TRUE(t.tw.log().Contains("money_flow skipped", LogLevel::Warning)) << id;
    EXPECT_TRUE(t.tw.log().Contains("login skipped", LogLevel::Warning)) << id;
  }
}

TEST(CompanyLogRecordsTest, TheChapterIsTheLevelOverTwentyRoundedUp) {
  // The pairs sit on both sides of each step: 20 is the last level of chapter 1 and 21 the first
  // of chapter 2. Level 0 gives chapter 0, as there is nothing to round up.
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}};
  for (const auto& [level, chapter] : cases) EXPECT_EQ(DataLogManager::CalculateChapter(level), chapter) << level;
}

TEST(CompanyLogRecordsTest, EachWalletChangeWritesAMoneyFlow) {
  DataLogWorld t;
  t.StartKnownPlayer();
  // The fixture left beforeCash at 3000, so the change to be reported is 2500 - 3000.
  t.money->cash = 2500;
  t.money->ChangeValue(CashType::cash, MoneyAction::LevelReward);
  t.tw.Step(2);
  // Taken by kind, so the test does not rely on this being the only write.
  const FakeDatabase::Written* w = t.Written("money_flow");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->path, std::string("OndrelLog/3/") + kDate + "/money_flow/" + kKey);
  EXPECT_EQ(w->value["flow_type"], "1");
  EXPECT_EQ(w->value["money_type"], "0");
  // The fall of 500 is written without a sign; the before and after values show its direction.
  EXPECT_EQ(w->value["money_value"], "500");
  EXPECT_EQ(w->value["before_value"], "3000");
  EXPECT_EQ(w->value["after_value"], "2500");
  EXPECT_TRUE(t.tw.log().Contains("Saved money_flow!"));
}

}  // namespace
}  // namespace game::testing
