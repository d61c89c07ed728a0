/*
 * Checks the wallet's balances from loading through change, save and event, and the number format
 * with thousands separators. The caller edits cash or coin first and then calls ChangeValue, which
 * works out the difference from beforeCash or beforeCoin, sends a record, saves, raises
 * OnMoneyChange and brings the before value level. A recording log takes the place of the
 * analytics manager.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "game/foundation/money_display_data.h"
#include "game/foundation/number_format.h"
#include "game/services/data_log_manager.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using Record = std::array<std::string, 6>;

class RecordingLog : public DataLogManager {
 public:
  std::vector<Record> records;
  bool fail = false;
  void SendOndrelMoneyFlowLog(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                              const std::string& e, const std::string& f) override {
    if (fail) throw std::runtime_error("database down");
    records.push_back({a, b, c, d, e, f});
  }
};

class WalletTest : public ::testing::Test {
 protected:
  // The stored amounts must be in place before Load, which reads them into the wallet.
  void SetUp() override {
    tw->prefs().SetInt("cash", 1200);
    tw->prefs().SetInt("coin", 3);
    tw->assets().Register("Money", [] {
      auto data = std::make_unique<MoneyDisplayData>();
      data->cashPrefKey = "cash";
      data->coinPrefKey = "coin";
      return data;
    });
    wallet = tw->assets().Load<MoneyDisplayData>("Money");
    wallet->OnMoneyChange.Add([this] { ++events; });
  }
  engine::testing::TestWorld tw;
  MoneyDisplayData* wallet = nullptr;
  int events = 0;
};

TEST_F(WalletTest, LoadsTheStoredBalances) {
  EXPECT_EQ(wallet->cash, 1200);
  EXPECT_EQ(wallet->beforeCash, 1200);
  EXPECT_EQ(wallet->coin, 3);
  EXPECT_EQ(wallet->CashString(), "1,200");
}

// Balances carry over from case to case, so the order matters: cash goes 1200, 700, 1700, 1700,
// 3700 and coins 3, 1. In a record the first field is 1 for a decrease and the second is 1 for
// coins; then come the amount without sign, the value before, the value after and the action.
// Spending 500 of 1200 gives 1, 0, 500, 1200, 700, 5.
TEST_F(WalletTest, ChangesAreRecordedSavedAndAnnounced) {
  auto* log = GameObject::Create("DataLog")->AddComponent<RecordingLog>();
  struct Case {
    const char* what;
    CashType type;
    int delta;
    int action;
    Record record;
  } cases[] = {
      {"spend 500 of 1200", CashType::cash, -500, 5, {"1", "0", "500", "1200", "700", "5"}},
      {"earn 1000", CashType::cash, 1000, 1, {"0", "0", "1000", "700", "1700", "1"}},
      {"zero change", CashType::cash, 0, 2, {"0", "0", "0", "1700", "1700", "2"}},
      {"exchange: 2 coins out", CashType::coin, -2, 4, {"1", "1", "2", "3", "1", "4"}},
      {"exchange: 2000 cash in", CashType::cash, 2000, 4, {"0", "0", "2000", "1700", "3700", "4"}},
  };
  int expectedEvents = 0;
  for (const Case& c : cases) {
    (c.type == CashType::cash ? wallet->cash : wallet->coin) += c.delta;
    wallet->ChangeValue(c.type, c.action);
    ++expectedEvents;
    ASSERT_FALSE(log->records.empty()) << c.what;
    EXPECT_EQ(log->records.back(), c.record) << c.what;
    EXPECT_EQ(events, expectedEvents) << c.what;
    EXPECT_EQ(wallet->beforeCash, wallet->cash) << c.what;
    EXPECT_EQ(wallet->beforeCoin, wallet->coin) << c.what;
  }
  tw.SimulateKill();  // only what was saved survives
  EXPECT_EQ(tw->prefs().GetInt("cash"), 3700);
  EXPECT_EQ(tw->prefs().GetInt("coin"), 1);
}

// Neither a missing manager nor one that throws may stop the save: 1200 - 200 - 100 leaves 900
// stored, with two events raised.
TEST_F(WalletTest, WithoutAWorkingAnalyticsManagerTheSaveAndEventStillHappen) {
  wallet->cash -= 200;
  wallet->ChangeValue(CashType::cash, 5);  // no manager at all
  auto* log = GameObject::Create("DataLog")->AddComponent<RecordingLog>();
  log->fail = true;
  wallet->cash -= 100;
  wallet->ChangeValue(CashType::cash, 5);  // a failing one
  EXPECT_EQ(events, 2);
  tw.SimulateKill();
  EXPECT_EQ(tw->prefs().GetInt("cash"), 900);
}

TEST(NumberFormatTest, ThousandsSeparators) {
  EXPECT_EQ(FormatN0(0), "0");
  EXPECT_EQ(FormatN0(999), "999");
  EXPECT_EQ(FormatN0(1000), "1,000");
  EXPECT_EQ(FormatN0(-1234567), "-1,234,567");
  // The lowest 64-bit value has no positive counterpart, so negating it before formatting would
  // overflow.
  EXPECT_EQ(FormatN0(INT64_MIN), "-9,223,372,036,854,775,808");
}

}  // namespace
}  // namespace game
