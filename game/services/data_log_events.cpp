// The attribution events of the analytics manager, each with its parameters in their order.
#include "game/services/data_log_manager.h"
#include "sdk/services.h"

namespace game {

// Looks the attribution service up on each call, so no pointer to it is kept between events.
void DataLogManager::SendEvent(const std::string& name, sdk::EventParameters parameters) {
  sdk::Services::Current().attribution().SendEvent(name, parameters);
}

// The country comes from the argument here and in SendFOAEvent; the other events ask Country().
void DataLogManager::SendAOEvent(const std::string& countryCode) {
  SendEvent("open_app", {{"type", "open_app"}, {"country", countryCode}});
  StartCoroutine(SendOndrelLoginLog());
}

// Starts only the register record; the login record is started by SendAOEvent.
void DataLogManager::SendFOAEvent(const std::string& countryCode) {
  SendEvent("first_open_app", {{"type", "first_open_app"}, {"country", countryCode}});
  StartCoroutine(SendOndrelRegisterLog());
}

// Sends the attribution event alone; the company's register record is started by SendFOAEvent.
void DataLogManager::SendRegistrationEvent(const std::string& _channel) {
  SendEvent("registration", {{"type", "registration"}, {"country", Country()}, {"channel", _channel}});
}

// The event name has the af_ prefix but its type doesn't, unlike af_purchase, where both have it.
void DataLogManager::SendTutorialCompletedEvent() {
  SendEvent("af_tutorial_completion", {{"type", "tutorial_completion"}, {"country", Country()}});
}

// Reports one ad payment as an event, a revenue entry and two company records. The amount arrives
// twice, as text for the parameters and records and as a number for LogAdRevenue, so the caller
// must keep them equal, such as "0.001234000" with 0.001234.
void DataLogManager::SendAdMonitizedEvent(const std::string& _adValue, const std::string& _code,
                                          const std::string& _adType, const std::string& _location, float _revenue) {
  // Built once so that the event and the revenue entry carry the same parameters.
  const sdk::EventParameters parameters = {{"type", "ad_monitized"}, {"ad_type", _adType},  {"ad_location", _location},
                                           {"af_currency", _code},   {"content", "AdMob"},  {"af_revenue", _adValue},
                                           {"country", Country()}};
  sdk::Attribution& attribution = sdk::Services::Current().attribution();
  attribution.SendEvent("ad_monitized", parameters);
  attribution.LogAdRevenue("AdMob", "GoogleAdMob", _revenue, _code, parameters);
  StartCoroutine(SendOndrelAdvertisingPerformanceLog(_adValue, _code, _location));
  StartCoroutine(SendOndrelAdvertisingRevenueLog(_adValue, _code));
}

// The unnamed third argument is accepted but not read.
void DataLogManager::SendPurchaseEvent(const std::string& _id, const std::string& _revenue, const std::string&) {
  // Always in USD: the store's prices are.
  SendEvent("af_purchase", {{"type", "af_purchase"},
                            {"af_currency", "USD"},
                            {"af_content", _id},
                            {"af_revenue", _revenue},
                            {"country", Country()}});
}

// Puts the level in the event name, so level 12 sends "level_achieved_12"; SendAchievedLevelEvent
// keeps one name and tells levels apart by the parameter.
void DataLogManager::SendLevelAchievedEvent(int level) {
  SendEvent("level_achieved_" + std::to_string(level), {{"level", std::to_string(level)}, {"country", Country()}});
}

void DataLogManager::SendAchievedLevelEvent(int level) {
  SendEvent("level_achieved", {{"level", std::to_string(level)}, {"country", Country()}});
}

// The mode becomes part of the name, so each distinct text is a separate event.
void DataLogManager::SendGamePlaySelectionEvent(const std::string& mode) {
  SendEvent("gameplay_selection_" + mode, {{"mode", mode}, {"country", Country()}});
}

// One number fills both time fields: 95 sends "95" as time_screen and as playing_time.
void DataLogManager::LeaveApplication(int _time, const std::string& _screen) {
  SendEvent("last_screen", {{"scene", _screen},
                            {"country", Country()},
                            {"time_screen", std::to_string(_time)},
                            {"playing_time", std::to_string(_time)}});
  StartCoroutine(SendOndrelLogoutLog());
  StartCoroutine(SendOndrelBalanceSnapshotLog());
}

}  // namespace game
