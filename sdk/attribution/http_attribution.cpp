/*
 * Posts each attribution record to one URL from the main thread and logs failures without retrying
 * or telling the caller.
 */
#include "sdk/attribution/http_attribution.h"

#include "sdk/http/url.h"

namespace sdk {

HttpAttribution::HttpAttribution(engine::MainThreadDispatcher& mainThread, HttpClient& http, engine::LogSink& log,
                                 std::string url, Secret key, std::string installationId)
    : RecordingAttribution(std::move(installationId)),
      mainThread_(mainThread),
      http_(http),
      log_(log),
      url_(std::move(url)),
      key_(std::move(key)) {}

void HttpAttribution::Emit(EventRecord record) {
  HttpRequest request{HttpMethod::Post, url_, {{"Content-Type", "application/json"}},
                      record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
  // With an empty key the request goes out without an Authorization header.
  if (!key_.empty()) request.headers.emplace_back("Authorization", "Bearer " + key_.Reveal());
  auto send = [this, request = std::move(request)]() mutable {
    // Taken before the request is moved into Send, because the reply handler needs it for the log.
    const std::string where = RedactUrl(request.url);
    http_.Send(std::move(request)).Then([this, where](const TaskState<HttpResponse>& reply) {
      // No usable reply and a reply with an unsuccessful status are separate cases; only the
      // second has a status to log.
      if (!reply.ok()) {
        log_.Warning("attribution: " + reply.error());
      } else if (!reply.value().success()) {
        log_.Warning("attribution: POST " + where + ": HTTP " + std::to_string(reply.value().status));
      }
    });
  };
  // A call on the main thread sends at once, so it can overtake records that other threads have
  // queued.
  if (mainThread_.IsMainThread()) {
    send();
  } else {
    mainThread_.Enqueue(std::move(send));
  }
}

}  // namespace sdk
