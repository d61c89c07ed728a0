// The company log records of the analytics manager.
#include <cmath>

#include "game/services/data_log_manager.h"
#include "sdk/database/path.h"
#include "sdk/services.h"

namespace game {

// Integer arithmetic only, so no rounding error can move a level to another chapter: level 45
// gives 45 / 20 = 2, and the remainder 5 adds one, chapter 3.
int DataLogManager::CalculateChapter(int _level) { return _level / 20 + (_level % 20 != 0 ? 1 : 0); }

// Collects the values shared by the record kinds at the moment of the write. It only reads state,
// so whatever a record must carry, such as a new login time, has to be stored before IssueRecord
// calls this.
RecordContext DataLogManager::Context(const RecordClock& clock) const {
  RecordContext c;
  c.userId = UserDataValue ? UserDataValue->UserID : std::string();
  c.country = Country();
  c.stamp = clock.stamp;
  // Both times come from the members, not from `clock`: a logout record therefore still carries
  // the time of the login before it.
  c.loginTime = RecordStamp(logingTime);
  c.logoutTime = RecordStamp(logoutTime);
  c.clientIp = ipAddress;
  c.clientVersion = Application::version();
  // Whole seconds from the online-time counter, which ResumeApplication sets to 0 just before it
  // starts the login record.
  c.totalOnlineTime = std::to_string(time);
  c.osPlatform = osPlatform;
  c.osVersion = SystemInfo::operatingSystem();
  c.deviceName = SystemInfo::deviceName();
  c.deviceModel = SystemInfo::deviceModel();
  c.appsflyerId = sdk::Services::Current().attribution().InstallationId();
  c.idfa = IDFA;
  c.idfv = IDFV;
  // Still "" in records written before the advertising-id request has answered.
  c.advertisingId = AAID;
  c.appId = Application::identifier();
  c.appName = Application::productName();
  c.deliveryLevel = std::to_string(Prefs::GetInt("Top level", 0));
  c.simulationLevel = std::to_string(Prefs::GetInt("BuildingCount", 0));
  return c;
}

// Single point where a company log record is keyed and written, used by the money flow directly
// and by the other kinds through RecordRoutine. An empty result means that nothing was sent, so
// callers must test it before they touch the task.
std::optional<sdk::Task<void>> DataLogManager::IssueRecord(const RecordKind& kind, const RecordClock& clock,
                                                           const FieldValues& overrides) {
  if (!DBreference) return std::nullopt;
  const std::string userId = UserDataValue ? UserDataValue->UserID : std::string();
  // The date is a path level of its own, so the key needs only the user id and the time of day.
  std::string key = userId + "_" + clock.time;
  // The key becomes one path segment of the database, so it's checked before the reference is
  // built. The empty id needs its own test because "_" and the time alone could pass as a segment,
  // and players without an id would then share keys.
  if (userId.empty() || !sdk::SegmentProblem(key).empty()) {
    Debug::LogWarning("company log: the user id can't key a record (" +
                      (userId.empty() ? std::string("it is empty") : sdk::SegmentProblem(key)) + "); " +
                      std::string(kind.name) + " skipped");
    return std::nullopt;
  }
  // Two records of a kind in one second (a coin exchange moves both balances) both stay.
  int& earlier = keysUsed_[clock.date + "/" + std::string(kind.name) + "/" + key];
  // `earlier` refers to the counter stored in keysUsed_, which was looked up with the plain key.
  // The first record finds 0 and keeps its key, the second finds 1 and gets "_1", the third finds
  // 2 and gets "_2". The count goes up when a write is issued, whatever its outcome.
  if (earlier++ > 0) key += "_" + std::to_string(earlier - 1);
  const sdk::DatabaseReference node =
      DBreference.Child("OndrelLog").Child(logVersion).Child(clock.date).Child(kind.name).Child(key);
  return node.SetValueAsync(BuildRecord(kind, Context(clock), overrides));
}

// Unlike the other writers this one is no coroutine, so the wallet can call it through
// MoneyFlowLog without having to start a routine.
void DataLogManager::SendOndrelMoneyFlowLog(const std::string& _flowType, const std::string& _moneyType,
                                            const std::string& _moneyValue, const std::string& _beforeValue,
                                            const std::string& _afterValue, const std::string& _actionId) {
  // IssueRecord tests this as well; leaving here spares the clock reading and the field list.
  if (!DBreference) return;
  // Read once and passed on, so that the date, the key and the stamp of a record can't fall on
  // different sides of a second or of midnight.
  const RecordClock clock = RecordClock::Read();
  std::optional<sdk::Task<void>> write = IssueRecord(RecordKinds::money_flow, clock,
                                                     {{"flow_type", _flowType},
                                                      {"action_id", _actionId},
                                                      {"money_type", _moneyType},
                                                      {"money_value", _moneyValue},
                                                      {"before_value", _beforeValue},
                                                      {"after_value", _afterValue}});
  if (!write) return;
  // The continuation captures nothing, so it doesn't matter whether the manager still exists when
  // the write finishes.
  write->Then([](const sdk::TaskState<void>& done) {
    if (done.ok()) {
      Debug::Log(RecordKinds::money_flow.success);
    } else {
      Debug::LogWarning(FailureText(RecordKinds::money_flow, done.error()));
    }
  });
}

// `overrides` is taken by value because the coroutine outlives the call that made the list; a
// reference would dangle after the first suspension. `kind` stays a reference and must be one of
// the RecordKinds objects, since it's compared by address below and used again after the wait.
Coroutine DataLogManager::RecordRoutine(const RecordKind& kind, FieldValues overrides) {
  if (!DBreference) co_return;
  const RecordClock clock = RecordClock::Read();
  if (&kind == &RecordKinds::login) {
    // Stored before IssueRecord, so the login record already carries its own time. It stays stored
    // even if the key turns out unusable and no record is written.
    logingTime = clock.utc7;
    loggedInThisRun_ = true;
  } else if (&kind == &RecordKinds::logout) {
    logoutTime = clock.utc7;
    // Without a login record this run the span would start at the smallest date: the online-time
    // counter says how long this run has been online instead.
    const int64_t seconds = loggedInThisRun_ ? (logoutTime - logingTime).totalMilliseconds / 1000 : time;
    // Added to this routine's own copy of the fields. A login at 10:00:00 and a logout at 10:05:30
    // are 330000 ms apart, which gives "330"; a part of a second is cut off.
    overrides.emplace_back("online_time", std::to_string(seconds));
  }
  std::optional<sdk::Task<void>> write = IssueRecord(kind, clock, overrides);
  if (!write) co_return;
  // Only the task and the kind are used from here on: the manager may have gone meanwhile.
  const sdk::Task<void> issued = *write;
  // The write is already under way here; the wait serves only to log its outcome.
  co_await issued;
  if (issued.ok()) {
    Debug::Log(kind.success);
  } else {
    Debug::LogWarning(FailureText(kind, issued.error()));
  }
}

Coroutine DataLogManager::SendOndrelRegisterLog() { return RecordRoutine(RecordKinds::register_, {}); }
Coroutine DataLogManager::SendOndrelLoginLog() { return RecordRoutine(RecordKinds::login, {}); }
Coroutine DataLogManager::SendOndrelLogoutLog() { return RecordRoutine(RecordKinds::logout, {}); }

// The caller formats the values and decides the status; this method only maps them to field names.
// The in-game currency and the payment channel are the same for each recharge.
Coroutine DataLogManager::SendOndrelRechargeLog(const std::string& _inGameValue, const std::string& _productID,
                                                const std::string& _moneyType, const std::string& _chargeValue,
                                                const std::string& _status, const std::string& _transactionID,
                                                const std::string& _is_first_charge) {
  return RecordRoutine(RecordKinds::recharge, {{"transaction_id", _transactionID},
                                               {"product_id", _productID},
                                               {"money_type", _moneyType},
                                               {"charged_value", _chargeValue},
                                               {"ingame_money_type", "Velk Coin"},
                                               {"ingame_value", _inGameValue},
                                               {"payment_channel", "IAP"},
                                               {"status", _status},
                                               {"is_first_charge", _is_first_charge}});
}

// One item is recorded per call, so its price equals the money spent and `_moneyValue` fills both
// fields.
Coroutine DataLogManager::SendOndrelItemFlowLog(const std::string& _moneyType, const std::string& _moneyValue,
                                                const std::string& _itemID) {
  return RecordRoutine(RecordKinds::item_flow, {{"money_type", _moneyType},
                                                {"money_value", _moneyValue},
                                                {"item_id", _itemID},
                                                {"item_quantity", "1"},
                                                {"item_price", _moneyValue}});
}

// The balances are turned into text when this is called, not when the routine runs, so a later
// wallet change doesn't alter the record. Without a wallet both are "0".
Coroutine DataLogManager::SendOndrelBalanceSnapshotLog() {
  const MoneyDisplayData* money = MoneyDisplayValue.get();
  return RecordRoutine(RecordKinds::balance_snapshot, {{"cash_balance", std::to_string(money ? money->cash : 0)},
                                                       {"coin_balance", std::to_string(money ? money->coin : 0)}});
}

// Only the mission id and the win flag differ between records; the other three fields are
// constant.
Coroutine DataLogManager::SendOndrelMissonLog(const std::string& missionId, const std::string& isWin) {
  return RecordRoutine(RecordKinds::mission, {{"mission_type", "puzzle"},
                                              {"mission_id", missionId},
                                              {"mission_length", "20"},
                                              {"mission_flag", isWin},
                                              {"cost_time", "20"}});
}

// The chapter is derived here so that it can't disagree with the level: level 21 is sent with
// chapter "2". The remaining values go in as the caller formatted them, and `_duration` fills both
// duration fields.
Coroutine DataLogManager::SendOndrelLevelSumaryLog(int _levelID, const std::string& _levelStartTime,
                                                   const std::string& _levelEndTime, const std::string& _duration,
                                                   const std::string& _isWin, const std::string& _starEarn,
                                                   const std::string& _cashEarn, const std::string& _hatID,
                                                   const std::string& _bodyID, const std::string& _vehicleID) {
  return RecordRoutine(RecordKinds::level_summary, {{"game_mode", "Delivery"},
                                                    {"chapter_id", std::to_string(CalculateChapter(_levelID))},
                                                    {"level_id", std::to_string(_levelID)},
                                                    {"level_start_time", _levelStartTime},
                                                    {"level_end_time", _levelEndTime},
                                                    {"level_duration", _duration},
                                                    {"player_duration", _duration},
                                                    {"is_win", _isWin},
                                                    {"total_like", _starEarn},
                                                    {"cash_gain", _cashEarn},
                                                    {"hat_id", _hatID},
                                                    {"body_id", _bodyID},
                                                    {"vehicle_id", _vehicleID}});
}

// Amount and currency are passed on as text, with no conversion, so the two must belong together.
Coroutine DataLogManager::SendOndrelAdvertisingRevenueLog(const std::string& _revenue, const std::string& _currencyCode) {
  return RecordRoutine(RecordKinds::advertising_revenue, {{"revenue", _revenue}, {"currency_code", _currencyCode}});
}

// The currency code goes under "revenue_type" here, while the advertising revenue record names it
// "currency_code".
Coroutine DataLogManager::SendOndrelAdvertisingPerformanceLog(const std::string& _revenue,
                                                              const std::string& _currencyCode,
                                                              const std::string& _adType) {
  return RecordRoutine(RecordKinds::advertising_performance, {{"is_success", "1"},
                                                              {"revenue_type", _currencyCode},
                                                              {"revenue_generate", _revenue},
                                                              {"ad_network", "AdMob"},
                                                              {"ad_type", _adType}});
}

}  // namespace game
