#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/game_namespace.h"
#include "sdk/database/value.h"

namespace game {

// One reading of the clock for a record: the UTC+7 time and its three texts, so that the date
// node, the key's time and every time field agree.
struct RecordClock {
  DateTime utc7;
  std::string date;   // "dd_MM_yyyy"
  std::string time;   // "HH:mm:ss"
  std::string stamp;  // "yyyy-MM-dd HH:mm:ss"

  // The engine clock's UTC time, read once.
  static RecordClock Read();
  static RecordClock At(DateTime utc7);
};

// "yyyy-MM-dd HH:mm:ss".
std::string RecordStamp(const DateTime& t);

// Where the fields that every kind shares take their values from, read when a record is built.
struct RecordContext {
  std::string userId;
  std::string country;
  std::string stamp;  // the record's time
  std::string loginTime;
  std::string logoutTime;
  std::string clientIp;
  std::string clientVersion;
  std::string totalOnlineTime;
  std::string osPlatform;
  std::string osVersion;
  std::string deviceName;
  std::string deviceModel;
  std::string appsflyerId;
  std::string idfa;
  std::string idfv;
  std::string advertisingId;
  std::string appId;
  std::string appName;
  std::string deliveryLevel;
  std::string simulationLevel;
};

// The fields a kind sets itself (its parameters and fixed texts), by name.
using FieldValues = std::vector<std::pair<std::string_view, std::string>>;

// A kind of company log record: its node name, its fields in order, and its outcome texts (the
// failure text takes the failure in place of {0}).
struct RecordKind {
  std::string_view name;
  std::vector<std::string_view> fields;
  std::string_view success;
  std::string_view failure;
};

namespace RecordKinds {
extern const RecordKind register_;
extern const RecordKind login;
extern const RecordKind logout;
extern const RecordKind recharge;
extern const RecordKind money_flow;
extern const RecordKind item_flow;
extern const RecordKind balance_snapshot;
extern const RecordKind mission;
extern const RecordKind level_summary;
extern const RecordKind advertising_revenue;
extern const RecordKind advertising_performance;
const std::vector<const RecordKind*>& All();
}  // namespace RecordKinds

// The record's map: every field of the kind in order, from `overrides` when named there, else
// from the shared source of that field name in `context`.
sdk::DatabaseValue BuildRecord(const RecordKind& kind, const RecordContext& context, const FieldValues& overrides);

// Whether a field name has a shared source (the others must come from the kind's overrides).
bool HasSharedSource(std::string_view field);

// The failure text with the failure in place of {0}.
std::string FailureText(const RecordKind& kind, const std::string& failure);

}  // namespace game
