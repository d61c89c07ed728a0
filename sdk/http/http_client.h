#pragma once
#include <string>
#include <utility>
#include <vector>

#include "sdk/task/task.h"

namespace sdk {

enum class HttpMethod { Get, Put, Patch, Post };
const char* HttpMethodName(HttpMethod method);

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // 0: the client's settings.
  int connectTimeoutMs = 0;
  int timeoutMs = 0;
};

// Any status: what an error status means is for the caller to say.
struct HttpResponse {
  int status = 0;
  std::string body;
  bool success() const { return status >= 200 && status < 300; }
};

// The HTTP client. A request runs on the client's own thread and its task turns done on the main
// thread; a transport failure (offline, refused, timed out, bad TLS) fails the task with a text
// that names the method and the URL without its query, so no token reaches a log.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual Task<HttpResponse> Send(HttpRequest request) = 0;

  Task<HttpResponse> Get(std::string url) { return Send({HttpMethod::Get, std::move(url), {}, {}}); }
  Task<HttpResponse> Put(std::string url, std::string body, std::string contentType = "application/json");
  Task<HttpResponse> Patch(std::string url, std::string body, std::string contentType = "application/json");
  Task<HttpResponse> Post(std::string url, std::string body, std::string contentType = "application/json");
};

// The default: no network. Every request fails at once with "offline".
class OfflineHttpClient final : public HttpClient {
 public:
  Task<HttpResponse> Send(HttpRequest request) override;
};

}  // namespace sdk
