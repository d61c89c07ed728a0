/*
 * Checks how analytics records get their times: the day and key in the path, the time fields, the
 * online counter and the login-to-logout span. StartKnownPlayer() supplies a fixed player and an
 * in-memory database, then each test moves the clock or the frame time and starts a record's
 * coroutine. The path reads OndrelLog, version, local day, kind, then user id and time of day.
 * Clock time drives stamps and spans, while frame time drives the counter.
 */
#include <gtest/gtest.h>

#include "tests/game/services/data_log_fixture.h"

namespace game::testing {
namespace {

// One clock reading per record: at a day's last second in UTC+7 and at the next one, the date
// node, the key's time and the time field agree.
TEST(DataLogTimingTest, DateKeyAndTimeFieldComeFromOneReading) {
  struct Case {
    DateTime utc;
    const char* path;
    const char* stamp;
  };
  // 16:59:59 UTC plus seven hours is 23:59:59 on the 30th; one second later it is 00:00:00 on the
  // 31st, so the node and the key roll over together.
  const std::vector<Case> cases = {
      {{2026, 12, 30, 16, 59, 59, 0, DateTimeKind::Utc}, "OndrelLog/3/30_12_2026/register/a1b2c3d4e5_23:59:59",
       "2026-12-30 23:59:59"},
      {{2026, 12, 30, 17, 0, 0, 0, DateTimeKind::Utc}, "OndrelLog/3/31_12_2026/register/a1b2c3d4e5_00:00:00",
       "2026-12-31 00:00:00"},
  };
  for (const Case& c : cases) {
    DataLogWorld t;
    t.StartKnownPlayer();
    // Set after start-up, so the record alone reads this time.
    t.tw.clock().Set(c.utc);
    t.log->StartCoroutine(t.log->SendOndrelRegisterLog());
    t.tw.Step();
    ASSERT_EQ(t.database->writes.size(), 1u) << c.stamp;
    EXPECT_EQ(t.database->writes[0].path, c.path);
    EXPECT_EQ(t.database->writes[0].value["create_time"], c.stamp);
  }
}

// Keys are only as fine as a second, so a repeat within one kind gets "_1", then "_2"; otherwise
// it would land on the path of the record before it. The login record has no suffix because each
// kind is counted apart.
TEST_F(DataLogTest, RecordsOfOneKindInOneSecondAllStay) {
  StartKnownPlayer();
  // A coin exchange: both balances change in the same second.
  money->coin = 40;
  money->ChangeValue(CashType::coin, MoneyAction::CoinToCashExchange);
  money->cash = 3500;
  money->ChangeValue(CashType::cash, MoneyAction::CoinToCashExchange);
  log->SendOndrelMoneyFlowLog("0", "0", "1", "3500", "3501", "1");
  log->StartCoroutine(log->SendOndrelLoginLog());
  tw.Step();
  Strings paths;
  for (const auto& w : database->writes) paths.push_back(w.path);
  const std::string day = "OndrelLog/3/30_12_2026/";
  EXPECT_EQ(paths, (Strings{day + "money_flow/a1b2c3d4e5_16:15:20", day + "money_flow/a1b2c3d4e5_16:15:20_1",
                            day + "money_flow/a1b2c3d4e5_16:15:20_2", day + "login/a1b2c3d4e5_16:15:20"}));
  EXPECT_EQ(database->writes[0].value["money_type"], "1");
  EXPECT_EQ(database->writes[1].value["money_type"], "0");
}

TEST_F(DataLogTest, TheCounterIsTheTimersWholeSecondsPastAMinute) {
  StartKnownPlayer();
  // Drops the frame time that start-up added.
  log->timer = 0;
  tw.SetFrameTime(0.25f);
  // 301 frames of 0.25 s make 75.25 s. The counter keeps the whole 75 and does not wrap at 60.
  tw.Step(301);
  EXPECT_EQ(log->time, 75);
  log->StartCoroutine(log->SendOndrelBalanceSnapshotLog());
  tw.Step();
  EXPECT_EQ(Written("balance_snapshot")->value["total_online_time"], "75");
}

TEST_F(DataLogTest, TheLogoutSpanIsWholeSecondsSinceTheLoginOfThisRun) {
  StartKnownPlayer();
  log->StartCoroutine(log->SendOndrelLoginLog());
  tw.Step();
  // 16:15:20 plus 75.6 s is 16:16:35.6. Both the stamp and the span drop the fraction, giving 35
  // and 75, not 36 and 76.
  tw.clock().AdvanceSeconds(75.6);
  log->StartCoroutine(log->SendOndrelLogoutLog());
  tw.Step();
  const sdk::DatabaseValue& logout = Written("logout")->value;
  EXPECT_EQ(logout["login_time"], "2026-12-30 16:15:20");
  EXPECT_EQ(logout["logout_time"], "2026-12-30 16:16:35");
  EXPECT_EQ(logout["online_time"], "75");
  EXPECT_EQ(RecordStamp(log->logoutTime), "2026-12-30 16:16:35");
}

// Without a login this run the span would start at the smallest date: the counter stands in.
TEST_F(DataLogTest, ALogoutBeforeAnyLoginTakesTheOnlineTimeCounter) {
  StartKnownPlayer();
  log->time = 42;
  // The record is read without a frame in between: the coroutine writes it during its first run.
  log->StartCoroutine(log->SendOndrelLogoutLog());
  const sdk::DatabaseValue& logout = Written("logout")->value;
  EXPECT_EQ(logout["login_time"], "0001-01-01 00:00:00");
  EXPECT_EQ(logout["online_time"], "42");
  EXPECT_EQ(logout["total_online_time"], "42");
}

TEST_F(DataLogTest, LosingFocusSendsLastScreenThenLogoutAndSnapshotAndRegainingItLogsIn) {
  StartKnownPlayer();
  tw->scenes().AddToBuildList("Town", [](Scene&) {});
  tw->scenes().LoadScene("Town", LoadSceneMode::Additive);
  tw.Step();
  // The event names the active scene, so the loaded one must be made active before focus goes.
  ASSERT_TRUE(tw->scenes().SetActiveScene(tw->scenes().GetSceneByName("Town")));
  log->timer = 0;
  tw.SetFrameTime(0.25f);  // under the engine's longest frame
  tw.Step(54);             // 13.5 s
  // Start-up left its own calls in the trace; only those caused by the focus change are compared.
  trace.clear();
  tw->SetFocus(false);
  tw.Step();
  EXPECT_EQ(trace, (Strings{"send_event last_screen", "record logout", "record balance_snapshot"}));
  const sdk::EventRecord* last = LastEvent("last_screen");
  ASSERT_NE(last, nullptr);
  // 13.5 s is cut to "13". Comparing the dumped text also fixes the order of the fields and that
  // numbers go out as strings.
  EXPECT_EQ((*last)["parameters"].dump(),
            R"({"scene":"Town","country":"VN","time_screen":"13","playing_time":"13"})");

  trace.clear();
  tw->SetFocus(true);
  EXPECT_EQ(trace, (Strings{"record login"}));
  // The counter stood at 13 when focus was lost; the new login counts from zero again.
  EXPECT_EQ(Written("login")->value["total_online_time"], "0");
}

}  // namespace
}  // namespace game::testing
