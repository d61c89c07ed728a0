/*
 * Turns each database operation into one HTTP request, and its reply into the outcome of a task.
 * NodeUrl() builds the address for reads and writes alike, while Set() and Update() differ only in
 * the verb they hand to Write(). The URL is judged once, in the constructor, and Write() and Get()
 * test that verdict before building a request. Their reply handlers capture no `this`, so they
 * need nothing of this object when the answer arrives.
 */
#include "sdk/database/rest_database.h"

#include "sdk/http/url.h"

namespace sdk {
namespace {

// The failure of a reply with an error status: the service's {"error": "..."} text, else the status.
std::string StatusFailure(const HttpResponse& reply) {
  // Parsing without exceptions turns a body that is not JSON into a discarded value, which is no
  // object, so the status stands alone. A 401 with {"error": "denied"} gives "HTTP 401: denied".
  std::string text = "HTTP " + std::to_string(reply.status);
  DatabaseValue body = DatabaseValue::parse(reply.body, nullptr, false);
  if (body.is_object() && body.contains("error")) {
    const DatabaseValue& e = body["error"];
    text += ": " + (e.is_string() ? e.get<std::string>() : DumpJson(e));
  }
  return text;
}

}  // namespace

// trusted_ is computed from the member url_, as the parameter has been moved from by then; it must
// stay declared after url_.
RestDatabase::RestDatabase(HttpClient& http, std::string url, Secret token)
    : http_(http), url_(std::move(url)), token_(std::move(token)), trusted_(IsTrustedServiceUrl(url_)) {}

Task<DependencyStatus> RestDatabase::CheckDependenciesAsync() {
  // No request is made: Available means the URL is acceptable, not that the host answers.
  return Task<DependencyStatus>::Completed(trusted_ ? DependencyStatus::Available : DependencyStatus::UnavailableInvalid);
}

std::string RestDatabase::Describe() const { return RedactUrl(url_); }

std::string RestDatabase::NodeUrl(const DatabasePath& path, const QuerySpec& query) const {
  std::string url = JoinUrl(RedactUrl(url_), "");
  for (const std::string& segment : path) url += "/" + PercentEncode(segment);
  url += path.empty() ? "/.json" : ".json";
  std::string params;
  auto add = [&](const std::string& name, const std::string& value) {
    params += (params.empty() ? "?" : "&") + name + "=" + PercentEncode(value);
  };
  if (query.active()) {
    // The value is a JSON string, so its quotes are added before the encoding: score goes out as
    // %22score%22.
    add("orderBy", DumpJson(query.orderByChild.empty() ? std::string("$key") : query.orderByChild));
    if (query.limitToFirst) add("limitToFirst", std::to_string(*query.limitToFirst));
    if (query.limitToLast) add("limitToLast", std::to_string(*query.limitToLast));
  }
  if (!token_.empty()) add("auth", token_.Reveal());
  return url + params;
}

Task<void> RestDatabase::Write(HttpMethod method, const DatabasePath& path, const DatabaseValue& value) {
  if (!trusted_) return Task<void>::Failed("the database URL must use https (http only to this machine)");
  HttpRequest request{method, NodeUrl(path), {{"Content-Type", "application/json"}}, DumpJson(value)};
  return http_.Send(std::move(request)).Transform<void>([](const TaskState<HttpResponse>& reply) {
    if (!reply.ok()) return Outcome<void>::Fail(reply.error());
    if (!reply.value().success()) return Outcome<void>::Fail(StatusFailure(reply.value()));
    return Outcome<void>{};
  });
}

Task<void> RestDatabase::Set(const DatabasePath& path, DatabaseValue value) { return Write(HttpMethod::Put, path, value); }

Task<void> RestDatabase::Update(const DatabasePath& path, DatabaseValue children) {
  return Write(HttpMethod::Patch, path, children);
}

Task<DataSnapshot> RestDatabase::Get(const DatabasePath& path, const QuerySpec& query) {
  if (!trusted_) return Task<DataSnapshot>::Failed("the database URL must use https (http only to this machine)");
  const std::string key = path.empty() ? std::string() : path.back();
  // The handler runs after this call may have returned, so it holds copies of the key and the
  // query.
  return http_.Get(NodeUrl(path, query)).Transform<DataSnapshot>([key, query](const TaskState<HttpResponse>& reply) {
    if (!reply.ok()) return Outcome<DataSnapshot>::Fail(reply.error());
    if (!reply.value().success()) return Outcome<DataSnapshot>::Fail(StatusFailure(reply.value()));
    DatabaseValue value = DatabaseValue::parse(reply.value().body, nullptr, false);
    // A body of null is valid JSON and passes, giving a snapshot whose Exists() is false.
    if (value.is_discarded()) return Outcome<DataSnapshot>::Fail("the database's reply is not JSON");
    if (query.active()) return Outcome<DataSnapshot>{DataSnapshot(key, OrderChildren(value, query)), {}};
    return Outcome<DataSnapshot>{DataSnapshot(key, std::move(value)), {}};
  });
}

}  // namespace sdk
