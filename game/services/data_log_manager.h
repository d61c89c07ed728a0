#pragma once
#include <string>

#include "game/base/static_instance.h"
#include "game/foundation/money_flow_log.h"
#include "game/services/user_data_scriptable_object.h"

namespace game {

class RealtimeDatabaseRef;

// The persistent analytics manager on the "DataLog" object: attribution events, the company log
// records and the leaderboard. Its company log writers write a record only when the database is
// available (DBreference set); otherwise they skip it without a trace. The attribution service,
// the database and the leaderboard come with the services; until then every call sends nothing.
class DataLogManager : public StaticInstance<DataLogManager>, public MoneyFlowLog {
 public:
  Ref<UserDataScriptableObject> UserDataValue;
  // Set once the realtime database is ready; none until then.
  RealtimeDatabaseRef* DBreference = nullptr;

  // Attribution events; sent and forgotten.
  virtual void SendAOEvent(const std::string& /*countryCode*/) {}
  virtual void SendFOAEvent(const std::string& /*countryCode*/) {}
  virtual void SendRegistrationEvent(const std::string& /*_channel*/) {}
  virtual void SendTutorialCompletedEvent() {}
  virtual void SendAdMonitizedEvent(const std::string& /*_adValue*/, const std::string& /*_code*/,
                                    const std::string& /*_adType*/, const std::string& /*_location*/,
                                    float /*_revenue*/) {}
  virtual void SendPurchaseEvent(const std::string& /*_id*/, const std::string& /*_revenue*/,
                                 const std::string& /*_currency*/) {}
  virtual void SendLevelAchievedEvent(int /*level*/) {}
  virtual void SendAchievedLevelEvent(int /*level*/) {}
  virtual void SendGamePlaySelectionEvent(const std::string& /*mode*/) {}

  // Company log records. The money flow is issued at once; every other writer returns a routine
  // that its caller starts on a component of its own.
  void SendOndrelMoneyFlowLog(const std::string& _flowType, const std::string& _moneyType,
                              const std::string& _moneyValue, const std::string& _beforeValue,
                              const std::string& _afterValue, const std::string& _actionId) override;
  virtual Coroutine SendOndrelRegisterLog();
  virtual Coroutine SendOndrelLoginLog();
  virtual Coroutine SendOndrelLogoutLog();
  virtual Coroutine SendOndrelRechargeLog(const std::string& _inGameValue, const std::string& _productID,
                                          const std::string& _moneyType, const std::string& _chargeValue,
                                          const std::string& _status, const std::string& _transactionID,
                                          const std::string& _is_first_charge);
  virtual Coroutine SendOndrelItemFlowLog(const std::string& _moneyType, const std::string& _moneyValue,
                                          const std::string& _itemID);
  virtual Coroutine SendOndrelBalanceSnapshotLog();
  virtual Coroutine SendOndrelMissonLog(const std::string& missionId, const std::string& isWin);
  virtual Coroutine SendOndrelLevelSumaryLog(int _levelID, const std::string& _levelStartTime,
                                             const std::string& _levelEndTime, const std::string& _duration,
                                             const std::string& _isWin, const std::string& _starEarn,
                                             const std::string& _cashEarn, const std::string& _hatID,
                                             const std::string& _bodyID, const std::string& _vehicleID);
  virtual Coroutine SendOndrelAdvertisingRevenueLog(const std::string& _revenue, const std::string& _currencyCode);
  virtual Coroutine SendOndrelAdvertisingPerformanceLog(const std::string& _revenue,
                                                        const std::string& _currencyCode,
                                                        const std::string& _adType);

  // The leaderboard: this player's entry, and the top entries for the board's screen.
  virtual void UpdateLeaderboard() {}
  virtual void LoadData() {}

 protected:
  // The creation step: the one Instance, and the wallet's money-flow writer.
  void Awake() override;
};

}  // namespace game
