/*
 * Turns each attribution call into an ordered JSON object, with the kind of call under "call", and
 * passes it to the backend's Emit on the caller's own thread.
 */
#include "sdk/attribution/event_record.h"

namespace sdk {

nlohmann::ordered_json ParametersObject(const EventParameters& parameters) {
  // Made an object explicitly, so that an empty parameter list gives {} and not null.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 becomes
  // {"a":"3","b":"2"}.
  for (const auto& [key, value] : parameters) object[key] = value;
  return object;
}

void RecordingAttribution::SetCustomerUserId(const std::string& id) {
  // The JSON library reads a braced list made up of pairs that start with a string as an object,
  // so each entry here has to stay such a pair.
  Emit({{"call", "set_customer_user_id"}, {"id", id}});
}

void RecordingAttribution::StartAdRevenue() { Emit({{"call", "start_ad_revenue"}}); }

void RecordingAttribution::SendEvent(const std::string& name, const EventParameters& parameters) {
  Emit({{"call", "send_event"}, {"name", name}, {"parameters", ParametersObject(parameters)}});
}

void RecordingAttribution::LogAdRevenue(const std::string& network, const std::string& mediationNetwork,
                                        double revenue, const std::string& currency,
                                        const EventParameters& parameters) {
  // The revenue stays a JSON number, while the values inside the parameters are texts.
  Emit({{"call", "log_ad_revenue"},
        {"network", network},
        {"mediation_network", mediationNetwork},
        {"revenue", revenue},
        {"currency", currency},
        {"parameters", ParametersObject(parameters)}});
}

void RecordingAttribution::SetAnalyticsUserId(const std::string& id) {
  Emit({{"call", "set_analytics_user_id"}, {"id", id}});
}

void RecordingAttribution::LogSocialAppEvent(const std::string& name, double value, const EventParameters& parameters) {
  Emit({{"call", "log_social_app_event"}, {"name", name}, {"value", value}, {"parameters", ParametersObject(parameters)}});
}

}  // namespace sdk
