#include "sdk/lookups/lookups.h"

#include "sdk/http/url.h"

namespace sdk {

Task<std::string> Lookups::Text(std::string url) {
  return http_.Get(std::move(url)).Transform<std::string>([](const TaskState<HttpResponse>& reply) {
    if (!reply.ok()) return Outcome<std::string>::Fail(reply.error());
    if (!reply.value().success()) return Outcome<std::string>::Fail("HTTP " + std::to_string(reply.value().status));
    return Outcome<std::string>{reply.value().body, {}};
  });
}

Task<std::string> Lookups::PublicIp() {
  if (settings_.ipUrl.empty()) return Task<std::string>::Failed("offline");
  return Text(settings_.ipUrl);
}

Task<std::string> Lookups::Geolocation(const std::string& ip) {
  if (settings_.geolocationUrl.empty()) return Task<std::string>::Failed("offline");
  if (!IsIpLiteral(ip)) return Task<std::string>::Failed("not an IP address");
  return Text(JoinUrl(settings_.geolocationUrl, "/line/" + ip));
}

}  // namespace sdk
