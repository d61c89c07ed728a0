#pragma once
#include <optional>
#include <string>
#include <unordered_map>

#include "game/base/static_instance.h"
#include "game/foundation/money_display_data.h"
#include "game/foundation/money_flow_log.h"
#include "game/services/company_log_record.h"
#include "game/services/user_data_scriptable_object.h"
#include "sdk/attribution/attribution.h"
#include "sdk/database/realtime_database.h"

namespace game {

// The persistent analytics manager on the "DataLog" object: the player's identity and country,
// the realtime database, the attribution and analytics ids, the advertising id and the online-time
// counter; the attribution events; the company log records. It reaches the services of its World
// (sdk::Services); every answer of theirs comes back on the main thread.
//
// Start-up, when the component starts:
//   1. country lookup: the public IP, then its geolocation; Country = line 3 of the answer. A failed
//      lookup, or an IP answer that is not an IPv4 or IPv6 literal (trimmed), logs "Error" and the
//      reason and takes the country of the device language.
//   2. the database check: DBreference = the root when the status is 0, "Firebase initialized "
//      and the root's text (never a token); else the error with the status, and no records this run.
//   3. logVersion "3";  4. RankingName = pref "Ranking Name", or none;  5. UserID = the device id;
//   6. attribution: customer user id, ad-revenue start;  7. analytics user id;  8. osPlatform;
//   9, 10. one advertising-id request on a worker: AAID stays "" until it answers, on an error and
//      while tracking is limited;  11. IDFV, IDFA "null".
// Every frame: `timer` += the scaled step; `time` = the whole seconds of `timer`.
// Focus gained: `time` = 0 and, with the database, a login record (its total online time "0").
// Focus lost: LeaveApplication(time, the active scene's name).
class DataLogManager : public StaticInstance<DataLogManager>, public MoneyFlowLog {
 public:
  Ref<UserDataScriptableObject> UserDataValue;
  Ref<MoneyDisplayData> MoneyDisplayValue;
  // The public IP as the lookup gave it; "" until it answers (and when it failed).
  std::string ipAddress;
  std::string osPlatform;
  // The online-time counter: whole seconds of `timer`.
  int time = 0;
  float timer = 0;
  // The database's root once its check passed; none before, and all run when it failed.
  sdk::DatabaseReference DBreference;
  std::string AAID;
  std::string IDFA;
  std::string IDFV;
  std::string logVersion;
  // UTC+7 times of the last login and logout record; the smallest date until then.
  DateTime logingTime;
  DateTime logoutTime;

  // Attribution events, sent and forgotten; parameters in their order. The first two, and
  // LeaveApplication, then start their records on this manager.
  virtual void SendAOEvent(const std::string& countryCode);
  virtual void SendFOAEvent(const std::string& countryCode);
  virtual void SendRegistrationEvent(const std::string& _channel);
  virtual void SendTutorialCompletedEvent();
  // On the main thread (the ad manager hands the paid callback over): the event, the ad revenue
  // with the same parameters, then the advertising performance and revenue records.
  virtual void SendAdMonitizedEvent(const std::string& _adValue, const std::string& _code,
                                    const std::string& _adType, const std::string& _location,
                                    float _revenue);
  virtual void SendPurchaseEvent(const std::string& _id, const std::string& _revenue,
                                 const std::string& _currency);
  virtual void SendLevelAchievedEvent(int level);
  virtual void SendAchievedLevelEvent(int level);
  virtual void SendGamePlaySelectionEvent(const std::string& mode);

  // Company log records at OndrelLog/3/{dd_MM_yyyy}/{kind}/{UserID}_{HH:mm:ss}, fields in their
  // order (company_log_record.h), all times from one UTC+7 reading. A later record of this run
  // with the same date, kind and key gets "_1", "_2", ... after its time instead of replacing.
  // Without the database, or with a UserID that can't key a record (a warning), nothing is
  // written. The money flow is issued at once, its outcome logged by a main-thread continuation;
  // every other writer returns a routine that its caller starts at once on a component of its
  // own: its first step issues the write, the second logs the outcome.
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
  // The level's chapter: _level / 20 rounded up (1 to 20 give 1, 21 gives 2, 0 gives 0).
  static int CalculateChapter(int _level);

  // The leaderboard at "Leaderboard/{UserID}". UpdateLeaderboard updates the entry's six children
  // ("UserID", "RankingName" or the id's first five characters, "Coin", "Cash", "Country",
  // "DateTime" in UTC+7), keeping its "RankingPoint", then reloads. LoadData clears RankManager
  // and reads the 50 highest "RankingPoint"s into it, highest first. Without the database (or a
  // RankManager, a warning) they skip.
  virtual void UpdateLeaderboard();
  virtual void LoadData();
  static constexpr int kBoardRows = 50;

 protected:
  // The creation step: the one Instance, and the wallet's money-flow writer.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // Starts the one advertising-id request and gives what AAID holds until it answers ("").
  std::string GetAndroidAdvertiserId();
  void ResumeApplication();
  void LeaveApplication(int _time, const std::string& _screen);

  void StartCountryLookup();
  void LookupFailed(const std::string& reason);
  void StartDatabase();
  std::string Country() const;
  void SendEvent(const std::string& name, sdk::EventParameters parameters);

  // The record's write, issued now; none without the database or a usable key.
  std::optional<sdk::Task<void>> IssueRecord(const RecordKind& kind, const RecordClock& clock, const FieldValues& overrides);
  RecordContext Context(const RecordClock& clock) const;
  // The routine of every kind but money_flow.
  Coroutine RecordRoutine(const RecordKind& kind, FieldValues overrides);

  bool loggedInThisRun_ = false;
  // Records of this run by date/kind/key, for the suffix of a later one in the same second.
  std::unordered_map<std::string, int> keysUsed_;
};

}  // namespace game
