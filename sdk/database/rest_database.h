#pragma once
#include <string>

#include "sdk/database/realtime_database.h"
#include "sdk/http/http_client.h"
#include "sdk/settings/secret.h"

namespace sdk {

// The hosted database's REST protocol: PUT (set), PATCH (update) and GET of {url}/{path}.json,
// each segment percent-encoded; a query as orderBy="child" (or "$key") with limitToFirst or
// limitToLast; the token, when set, as the `auth` parameter. An error status fails the task with
// the reply's {"error": ...} text or the status; a timeout or a refused connection with the
// client's text. Query replies come unordered: the children are ordered here. The URL must be
// https, or http to this machine; otherwise the dependency check answers UnavailableInvalid and
// nothing is sent. Uses `http`, which must outlive it.
class RestDatabase final : public RealtimeDatabase {
 public:
  RestDatabase(HttpClient& http, std::string url, Secret token);

  Task<DependencyStatus> CheckDependenciesAsync() override;
  Task<void> Set(const DatabasePath& path, DatabaseValue value) override;
  Task<void> Update(const DatabasePath& path, DatabaseValue children) override;
  Task<DataSnapshot> Get(const DatabasePath& path, const QuerySpec& query) override;
  // The URL without any query: the token never shows.
  std::string Describe() const override;

  // {url}/{encoded path}.json with the query and the token; for the tests of the encoding.
  std::string NodeUrl(const DatabasePath& path, const QuerySpec& query = {}) const;

 private:
  Task<void> Write(HttpMethod method, const DatabasePath& path, const DatabaseValue& value);

  HttpClient& http_;
  std::string url_;
  Secret token_;
  bool trusted_;
};

}  // namespace sdk
