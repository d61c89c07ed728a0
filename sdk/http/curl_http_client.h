#pragma once
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "sdk/http/http_client.h"
#include "sdk/settings/service_settings.h"

namespace sdk {

// The HTTP client on libcurl: one thread drives every request at once (curl's multi interface).
// TLS peers and host names are always verified; only http and https are spoken and redirects are
// not followed. Replies above 16 MiB fail. Destroying the client ends its thread; requests still
// running are dropped with it.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient(engine::MainThreadDispatcher& mainThread, HttpSettings settings);
  ~CurlHttpClient() override;

  Task<HttpResponse> Send(HttpRequest request) override;

 private:
  struct Transfer;
  void Run();

  engine::MainThreadDispatcher& mainThread_;
  HttpSettings settings_;
  void* multi_ = nullptr;  // CURLM*
  std::mutex mutex_;
  std::deque<std::unique_ptr<Transfer>> incoming_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace sdk
