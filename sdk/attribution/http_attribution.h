#pragma once
#include <string>

#include "engine/core/dispatch/main_thread_dispatcher.h"
#include "engine/core/log/log.h"
#include "sdk/attribution/event_record.h"
#include "sdk/http/http_client.h"
#include "sdk/settings/secret.h"

namespace sdk {

// The hosted backend: each call is POSTed as its JSON record to the URL, the key in the
// Authorization header. Sent from the main thread (a call from another thread is handed over);
// a failure is logged as a warning with the URL's query cut and without the key.
class HttpAttribution final : public RecordingAttribution {
 public:
  HttpAttribution(engine::MainThreadDispatcher& mainThread, HttpClient& http, engine::LogSink& log, std::string url,
                  Secret key, std::string installationId);

 protected:
  void Emit(EventRecord record) override;

 private:
  engine::MainThreadDispatcher& mainThread_;
  HttpClient& http_;
  engine::LogSink& log_;
  std::string url_;
  Secret key_;
};

}  // namespace sdk
