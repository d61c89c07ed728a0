#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/attribution/attribution.h"

namespace sdk {

// One attribution call as a JSON object, the form both backends send: {"call": "send_event",
// "name": ..., "parameters": {...in order...}, ...}. The lines of the event file are these.
using EventRecord = nlohmann::ordered_json;

nlohmann::ordered_json ParametersObject(const EventParameters& parameters);

// The calls of Attribution, made into records and handed to `Emit`. A backend derives and emits.
class RecordingAttribution : public Attribution {
 public:
  explicit RecordingAttribution(std::string installationId) : installationId_(std::move(installationId)) {}

  void SetCustomerUserId(const std::string& id) override;
  void StartAdRevenue() override;
  void SendEvent(const std::string& name, const EventParameters& parameters) override;
  void LogAdRevenue(const std::string& network, const std::string& mediationNetwork, double revenue,
                    const std::string& currency, const EventParameters& parameters) override;
  void SetAnalyticsUserId(const std::string& id) override;
  void LogSocialAppEvent(const std::string& name, double value, const EventParameters& parameters) override;
  std::string InstallationId() override { return installationId_; }

 protected:
  virtual void Emit(EventRecord record) = 0;

 private:
  std::string installationId_;
};

}  // namespace sdk
