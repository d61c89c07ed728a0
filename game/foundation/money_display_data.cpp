#include "game/foundation/money_display_data.h"

#include <cstdlib>
#include <exception>

#include "game/foundation/money_flow_log.h"
#include "game/foundation/number_format.h"

namespace game {

std::string MoneyDisplayData::CashString() const { return FormatN0(cash); }
std::string MoneyDisplayData::CoinString() const { return FormatN0(coin); }

void MoneyDisplayData::OnLoad() {
  cash = Prefs::GetInt(cashPrefKey, 0);
  coin = Prefs::GetInt(coinPrefKey, 0);
  beforeCash = cash;
  beforeCoin = coin;
}

void MoneyDisplayData::ChangeValue(CashType cashType, int action_id) {
  bool isCash = cashType == CashType::cash;
  int& current = isCash ? cash : coin;
  int& before = isCash ? beforeCash : beforeCoin;
  const std::string moneyType = isCash ? "0" : "1";
  // In 64 bits: balances are unbounded ints, and their difference may not fit one.
  int64_t diff = static_cast<int64_t>(before) - static_cast<int64_t>(current);
  const std::string flowType = diff > 0 ? "1" : "0";
  // The record is sent and forgotten: without an analytics manager, or if it fails, the save
  // and the event still happen.
  if (MoneyFlowLog* log = MoneyFlowLog::Writer()) {
    try {
      log->SendOndrelMoneyFlowLog(flowType, moneyType, std::to_string(std::llabs(diff)), std::to_string(before),
                                  std::to_string(current), std::to_string(action_id));
    } catch (const std::exception& e) {
      Debug::LogError(std::string("money_flow record failed: ") + e.what());
    }
  }
  before = current;
  _Save();
  OnMoneyChange.Raise();
}

void MoneyDisplayData::_Save() {
  Prefs::SetInt(cashPrefKey, cash);
  Prefs::SetInt(coinPrefKey, coin);
  Prefs::Save();
}

}  // namespace game
