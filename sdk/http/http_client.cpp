/*
 * Builds the requests that carry a body: Put, Patch and Post share one helper and hand its result
 * to the virtual Send, so an implementation of the client supplies only that.
 */
#include "sdk/http/http_client.h"

namespace sdk {
namespace {

// Both timeouts stay 0, so the client's settings apply; Content-Type is the only header.
HttpRequest WithBody(HttpMethod method, std::string url, std::string body, std::string contentType) {
  HttpRequest r{method, std::move(url), {}, std::move(body)};
  r.headers.emplace_back("Content-Type", std::move(contentType));
  return r;
}

}  // namespace

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Patch: return "PATCH";
    case HttpMethod::Post: return "POST";
  }
  // Reached only by a value outside the enum; the result is never null.
  return "GET";
}

Task<HttpResponse> HttpClient::Put(std::string url, std::string body, std::string contentType) {
  return Send(WithBody(HttpMethod::Put, std::move(url), std::move(body), std::move(contentType)));
}
Task<HttpResponse> HttpClient::Patch(std::string url, std::string body, std::string contentType) {
  return Send(WithBody(HttpMethod::Patch, std::move(url), std::move(body), std::move(contentType)));
}
Task<HttpResponse> HttpClient::Post(std::string url, std::string body, std::string contentType) {
  return Send(WithBody(HttpMethod::Post, std::move(url), std::move(body), std::move(contentType)));
}

Task<HttpResponse> OfflineHttpClient::Send(HttpRequest) { return Task<HttpResponse>::Failed("offline"); }

}  // namespace sdk
