#pragma once
#include <string>

#include "game/base/game_namespace.h"

namespace game {

// Which balance a change concerns.
enum class CashType { cash = 0, coin = 1 };

// Money-change action ids, passed unchanged into the money-flow record.
namespace MoneyAction {
inline constexpr int LevelReward = 1;
inline constexpr int BuildingEarnings = 2;
inline constexpr int SkinShopAdReward = 3;
inline constexpr int CoinToCashExchange = 4;
inline constexpr int CashSpent = 5;
inline constexpr int CoinsBought = 6;
}  // namespace MoneyAction

// The wallet: cash and coin balances, shared by every scene. Callers change `cash` or `coin`
// themselves, then report the change once per balance with ChangeValue, which writes the
// money-flow record, saves both balances and raises OnMoneyChange.
class MoneyDisplayData : public DataAsset {
 public:
  int cash = 0;
  int coin = 0;
  int beforeCash = 0;
  int beforeCoin = 0;
  std::string cashPrefKey;
  std::string coinPrefKey;
  Event<> OnMoneyChange;

  std::string CashString() const;
  std::string CoinString() const;

  void ChangeValue(CashType cashType, int action_id);

  // The load step: balances from the preference store (0 when absent).
  void OnLoad() override;

 private:
  void _Save();
};

}  // namespace game
