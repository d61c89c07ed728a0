/*
 * Builds the company log records as field maps, driven by one table per record kind. BuildRecord
 * walks a kind's field names and takes each value from the caller's overrides, then from the
 * context member that Sources maps to that name, and otherwise writes an empty text. RecordClock
 * supplies matching time texts, and FailureText completes a kind's failure message. Field names
 * are the only link between the kinds, the source map and the overrides, so a renamed field has to
 * change in each of them that uses it.
 */
#include "game/services/company_log_record.h"

#include <unordered_map>

namespace game {
namespace {

// Fields every kind leaves empty.
constexpr std::string_view kEmpty[] = {"role_id",   "role_name",  "role_class",     "role_level",     "role_vip_level",
                                       "server_id", "stage_id",   "mission_name",   "ad_location_id", "login_channel",
                                       "telecom_operator", "transaction_id"};

using Source = std::string RecordContext::*;

// Several names can share one context member: account_id and device_id both read userId, and six
// time names read stamp, so they agree within a record. The map is built on the first call and
// then kept; its string_view keys point at literals, which outlive it.
const std::unordered_map<std::string_view, Source>& Sources() {
  static const std::unordered_map<std::string_view, Source> sources = {
      {"account_id", &RecordContext::userId},
      {"device_id", &RecordContext::userId},
      {"delivery_level", &RecordContext::deliveryLevel},
      {"simulation_level", &RecordContext::simulationLevel},
      {"create_time", &RecordContext::stamp},
      {"recharge_time", &RecordContext::stamp},
      {"transaction_time", &RecordContext::stamp},
      {"event_datetime", &RecordContext::stamp},
      {"last_login_time", &RecordContext::stamp},
      {"date", &RecordContext::stamp},
      {"login_time", &RecordContext::loginTime},
      {"logout_time", &RecordContext::logoutTime},
      {"client_ip", &RecordContext::clientIp},
      {"client_version", &RecordContext::clientVersion},
      {"country_code", &RecordContext::country},
      {"first_login_country_code", &RecordContext::country},
      {"total_online_time", &RecordContext::totalOnlineTime},
      {"os_platform", &RecordContext::osPlatform},
      {"app_platform", &RecordContext::osPlatform},
      {"os_version", &RecordContext::osVersion},
      {"device_name", &RecordContext::deviceName},
      {"device_model", &RecordContext::deviceModel},
      {"appsflyer_id", &RecordContext::appsflyerId},
      {"idfa", &RecordContext::idfa},
      {"idfv", &RecordContext::idfv},
      {"advertising_id", &RecordContext::advertisingId},
      {"app_id", &RecordContext::appId},
      {"app_name", &RecordContext::appName},
  };
  return sources;
}

// Serves only HasSharedSource. BuildRecord doesn't ask it, since a name found in neither the
// overrides nor Sources comes out empty anyway.
bool IsEmptyField(std::string_view field) {
  for (std::string_view e : kEmpty) {
    if (e == field) return true;
  }
  return false;
}

}  // namespace

// The values follow the member order utc7, date, time, stamp. The last three are all strings, so
// swapping them would still compile and put the wrong text in each.
RecordClock RecordClock::At(DateTime utc7) {
  return {utc7, utc7.ToString("dd_MM_yyyy"), utc7.ToString("HH:mm:ss"), RecordStamp(utc7)};
}

RecordClock RecordClock::Read() {
  // The shift can change the day: 18:30 UTC on 31 May becomes 01:30 on 1 June, and all three texts
  // follow the new day.
  DateTime t = Clock::UtcNow().AddHours(7);
  // The shifted value is neither UTC nor the device's local time, so its kind claims neither.
  t.kind = DateTimeKind::Unspecified;
  return At(t);
}

std::string RecordStamp(const DateTime& t) { return t.ToString("yyyy-MM-dd HH:mm:ss"); }

// True for idfa, which the context feeds, and for role_id, which is empty by default; false for
// product_id, which the caller must supply.
bool HasSharedSource(std::string_view field) { return IsEmptyField(field) || Sources().contains(field); }

sdk::DatabaseValue BuildRecord(const RecordKind& kind, const RecordContext& context, const FieldValues& overrides) {
  sdk::DatabaseValue record = sdk::DatabaseValue::object();
  // The kind's list drives the loop, so an override whose name isn't in that list is ignored.
  for (std::string_view field : kind.fields) {
    const std::string* value = nullptr;
    // The first override with the name wins if it is given twice.
    for (const auto& [name, v] : overrides) {
      if (name == field) {
        value = &v;
        break;
      }
    }
    std::string key(field);
    // Tests the pointer and not the text, so an override that is an empty string still beats the
    // shared source.
    if (value) {
      record[key] = *value;
    } else if (auto it = Sources().find(field); it != Sources().end()) {
      record[key] = context.*(it->second);
    } else {
      // Reached by the names in kEmpty, and also by a kind's own field that the caller left out;
      // HasSharedSource tells the two apart.
      record[key] = "";
    }
  }
  return record;
}

std::string FailureText(const RecordKind& kind, const std::string& failure) {
  std::string text(kind.failure);
  // Replaces only the first {0}, 3 being its length; a text without it comes back unchanged. For
  // login, the failure "timeout" gives "login Failed to register task with timeout".
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, failure);
  return text;
}

namespace RecordKinds {

// Fields every kind but the advertising revenue ends with, in their order.
#define KS_DEVICE_FIELDS "os_platform", "os_version", "device_id", "device_name", "device_model"
// Expands to plain list items inside the braces below. Of these four only account_id has a context
// source; the three role fields are empty unless overridden.
#define KS_ROLE_FIELDS "account_id", "role_id", "role_name", "role_class"

// The trailing underscore avoids the C++ keyword, while the node name stays "register". Each field
// is shared or empty by default, so this kind needs no overrides.
const RecordKind register_{
    "register",
    {KS_ROLE_FIELDS, "create_time", "client_ip", "client_version", "country_code", "server_id", KS_DEVICE_FIELDS,
     "login_channel", "appsflyer_id", "idfa", "idfv", "advertising_id", "telecom_operator"},
    "Register Ondrel log event successfully.",
    "register Failed to register task with {0}"};

// Needs no overrides either; login_time has its own context member and doesn't follow stamp.
const RecordKind login{
    "login",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "login_time", "client_ip", "client_version", "country_code",
     "first_login_country_code", "server_id", "total_online_time", KS_DEVICE_FIELDS, "login_channel", "appsflyer_id",
     "idfa", "idfv", "advertising_id", "telecom_operator"},
    "Login Ondrel log event successfully.",
    "login Failed to register task with {0}"};

// online_time must come from an override; unlike total_online_time it has no shared source.
const RecordKind logout{
    "logout",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "login_time", "logout_time", "client_ip", "client_version",
     "country_code", "first_login_country_code", "server_id", "total_online_time", "online_time", KS_DEVICE_FIELDS,
     "appsflyer_id", "idfa", "idfv", "advertising_id", "telecom_operator"},
    "Logout Ondrel log event successfully.",
    "logout Failed to register task with {0}"};

// The eight fields from product_id to is_first_charge must come from overrides; transaction_id is
// empty unless one names it.
const RecordKind recharge{
    "recharge",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "recharge_time", "transaction_id", "product_id",
     "money_type", "charged_value", "ingame_money_type", "ingame_value", "payment_channel", "status",
     "is_first_charge", "client_version", "country_code", "first_login_country_code", "server_id",
     "total_online_time", KS_DEVICE_FIELDS, "appsflyer_id", "idfa", "idfv", "advertising_id", "telecom_operator"},
    "recharge Ondrel log event successfully.",
    "recharge Failed to register task with {0}"};

// The six fields from flow_type to after_value must come from overrides.
const RecordKind money_flow{
    "money_flow",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "transaction_time", "transaction_id", "flow_type",
     "action_id", "money_type", "money_value", "before_value", "after_value", "country_code", "client_version",
     "first_login_country_code", "server_id", "total_online_time", KS_DEVICE_FIELDS, "appsflyer_id", "idfa", "idfv",
     "advertising_id", "telecom_operator"},
    "Saved money_flow!",
    "money_flow Error{0}"};

// The five fields from money_type to item_price must come from overrides.
const RecordKind item_flow{
    "item_flow",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "transaction_time", "transaction_id", "money_type",
     "money_value", "item_id", "item_quantity", "item_price", "client_version", "country_code",
     "first_login_country_code", "server_id", "total_online_time", KS_DEVICE_FIELDS, "appsflyer_id", "idfa", "idfv",
     "advertising_id", "telecom_operator"},
    "item_flow Ondrel log event successfully.",
    "item_flowFailed to register task with {0}"};

// Has no device or client fields; cash_balance and coin_balance are the two values the caller must
// pass.
const RecordKind balance_snapshot{
    "balance_snapshot",
    {KS_ROLE_FIELDS, "role_level", "role_vip_level", "delivery_level", "simulation_level",
     "first_login_country_code", "server_id", "cash_balance", "coin_balance", "last_login_time", "total_online_time"},
    "balance_snapshot Ondrel log event successfully.",
    "balance_snapshot Failed to register task with {0}"};

// mission_type, mission_id, mission_length, mission_flag and cost_time need overrides, while
// mission_name among them defaults to empty.
const RecordKind mission{
    "mission",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "event_datetime", "mission_type", "mission_id",
     "mission_length", "mission_name", "mission_flag", "cost_time", "client_version", "country_code",
     "first_login_country_code", "server_id", "total_online_time", KS_DEVICE_FIELDS, "appsflyer_id", "idfa", "idfv",
     "advertising_id", "telecom_operator"},
    "mission Ondrel log event successfully.",
    "mission Failed to register task with {0}"};

// level_start_time and level_end_time aren't shared time names, so they don't follow the record's
// stamp and must be passed with the rest of the level's results.
const RecordKind level_summary{
    "level_summary",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "game_mode", "chapter_id", "stage_id", "level_id",
     "level_start_time", "level_end_time", "level_duration", "player_duration", "is_win", "total_like", "cash_gain",
     "hat_id", "body_id", "vehicle_id", "client_version", "country_code", "first_login_country_code", "server_id",
     "total_online_time", KS_DEVICE_FIELDS, "appsflyer_id", "idfa", "idfv", "advertising_id", "telecom_operator"},
    "level_summary Ondrel log event successfully.",
    "level_summary Failed to register task with {0}"};

// The one kind without the role fields. Only revenue and currency_code need overrides; date is
// filled from the context's stamp, not from RecordClock's date text.
const RecordKind advertising_revenue{
    "advertising_revenue",
    {"app_platform", "app_id", "app_name", "revenue", "currency_code", "client_version", "country_code", "date"},
    "advertising_revenue Ondrel log event successfully.",
    "advertising_revenue Failed to register task with {0}"};

// is_success, revenue_type, revenue_generate, ad_network and ad_type need overrides;
// ad_location_id is empty unless one names it.
const RecordKind advertising_performance{
    "advertising_performance",
    {KS_ROLE_FIELDS, "delivery_level", "simulation_level", "event_datetime", "is_success", "revenue_type",
     "revenue_generate", "ad_network", "ad_location_id", "ad_type", "client_version", "country_code",
     "first_login_country_code", "server_id", KS_DEVICE_FIELDS, "appsflyer_id", "idfa", "idfv", "advertising_id"},
    "advertising_performance Ondrel log event successfully.",
    "advertising_performance Failed to register task with {0}"};

#undef KS_DEVICE_FIELDS
#undef KS_ROLE_FIELDS

// Points at the constants above, which last for the whole run, so the list owns nothing. A new
// kind must be added here too, or code that walks this list will miss it.
const std::vector<const RecordKind*>& All() {
  static const std::vector<const RecordKind*> all = {&register_, &login,     &logout,        &recharge,
                                                     &money_flow, &item_flow, &balance_snapshot, &mission,
                                                     &level_summary, &advertising_revenue, &advertising_performance};
  return all;
}

}  // namespace RecordKinds
}  // namespace game
