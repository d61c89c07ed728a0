#pragma once
#include <string>

#include "sdk/http/http_client.h"
#include "sdk/settings/service_settings.h"

namespace sdk {

// The two address lookups: the public IP (a GET of the IP URL, whose body is the address as text)
// and the geolocation of an address (a GET of {geolocation URL}/line/{ip}, answered in plain
// lines, the country code on line 3). Unset URLs are offline: the task fails with "offline". An
// error status fails it with "HTTP {status}". Uses `http`, which must outlive it.
class Lookups {
 public:
  Lookups(HttpClient& http, LookupSettings settings) : http_(http), settings_(std::move(settings)) {}

  Task<std::string> PublicIp();
  // `ip` must be an address literal; anything else fails without a request.
  Task<std::string> Geolocation(const std::string& ip);

 private:
  Task<std::string> Text(std::string url);

  HttpClient& http_;
  LookupSettings settings_;
};

}  // namespace sdk
