#pragma once
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// Text parameters of an event, in the order they were given.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// The attribution and analytics services: who the player is, the events of the game, ad revenue.
// Sent and forgotten; nothing is read back but this installation's id. Any thread.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void LogAdRevenue(const std::string& network, const std::string& mediationNetwork, double revenue,
                            const std::string& currency, const EventParameters& parameters) = 0;
  // The analytics service's user id.
  virtual void SetAnalyticsUserId(const std::string& id) = 0;
  // The social network's app event (name, value, parameters).
  virtual void LogSocialAppEvent(const std::string& name, double value, const EventParameters& parameters) = 0;
  // This installation's id with the attribution service, stable across runs.
  virtual std::string InstallationId() = 0;
};

}  // namespace sdk
