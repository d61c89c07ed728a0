#include "sdk/server/local_server.h"

#include <httplib.h>

#include <charconv>

#include "sdk/database/value.h"
#include "sdk/http/url.h"

namespace sdk {
namespace {

constexpr size_t kMaxBodyBytes = 16u << 20;

void Reply(httplib::Response& res, int status, const DatabaseValue& body) {
  res.status = status;
  res.set_content(DumpJson(body), "application/json");
}

void ReplyError(httplib::Response& res, int status, const std::string& error) {
  Reply(res, status, DatabaseValue{{"error", error}});
}

// The node's path from the raw target "/a/b%20c.json?...": each segment decoded on its own, so an
// encoded '/' stays inside its segment (and is then refused by the check).
std::optional<DatabasePath> NodePath(const std::string& target, std::string* problem) {
  std::string_view path(target);
  path = path.substr(0, path.find('?'));
  if (path.size() < 6 || path.substr(path.size() - 5) != ".json" || path.front() != '/') return std::nullopt;
  path = path.substr(1, path.size() - 6);
  DatabasePath out;
  if (path.empty()) return out;
  for (const std::string& raw : SplitPath(path)) {
    std::optional<std::string> segment = PercentDecode(raw);
    if (!segment) {
      *problem = "bad path: a bad percent escape";
      return out;
    }
    out.push_back(std::move(*segment));
  }
  *problem = PathProblem(out);
  return out;
}

std::optional<int> Limit(const httplib::Request& req, const char* name, std::string* problem) {
  if (!req.has_param(name)) return std::nullopt;
  const std::string text = req.get_param_value(name);
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) *problem = std::string(name) + " must be a number";
  return n;
}

}  // namespace

LocalServer::LocalServer(std::shared_ptr<SqliteStore> store, Options options)
    : store_(std::move(store)), options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
  Route();
}

LocalServer::~LocalServer() { Stop(); }

std::string LocalServer::url() const {
  const bool v6 = options_.host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port_);
}

bool LocalServer::Start(std::string* error) {
  if (thread_.joinable()) return true;
  port_ = options_.port == 0 ? server_->bind_to_any_port(options_.host)
                             : (server_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  if (port_ <= 0) {
    if (error) *error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
    port_ = 0;
    return false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  return true;
}

void LocalServer::Stop() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

void LocalServer::Route() {
  server_->set_payload_max_length(kMaxBodyBytes);
  // Stopping waits for idle kept-alive connections; keep that short.
  server_->set_keep_alive_timeout(1);

  // Whether a request names a node; one refused for its token or path is answered here.
  enum class Node { None, Answered, Ready };
  auto node = [this](const httplib::Request& req, httplib::Response& res, DatabasePath& path) {
    std::string problem;
    std::optional<DatabasePath> found = NodePath(req.target, &problem);
    if (!found) return Node::None;
    path = std::move(*found);
    if (!options_.token.empty() && !options_.token.Matches(req.get_param_value("auth"))) {
      ReplyError(res, 401, "Permission denied");
      return Node::Answered;
    }
    if (!problem.empty()) {
      ReplyError(res, 400, problem);
      return Node::Answered;
    }
    return Node::Ready;
  };

  server_->Get(".*", [=, this](const httplib::Request& req, httplib::Response& res) {
    DatabasePath path;
    if (Node n = node(req, res, path); n != Node::None) {
      if (n == Node::Answered) return;
      QuerySpec query;
      std::string problem;
      if (req.has_param("orderBy")) {
        DatabaseValue by = DatabaseValue::parse(req.get_param_value("orderBy"), nullptr, false);
        if (!by.is_string()) return ReplyError(res, 400, "orderBy must be a JSON string");
        const std::string child = by.get<std::string>();
        if (child.empty() || (child.front() == '$' && child != "$key")) {
          return ReplyError(res, 400, "orderBy takes a child or \"$key\"");
        }
        query.orderByChild = child == "$key" ? "" : child;
      }
      query.limitToFirst = Limit(req, "limitToFirst", &problem);
      query.limitToLast = Limit(req, "limitToLast", &problem);
      if (problem.empty()) problem = QueryProblem(query);
      if (!problem.empty()) return ReplyError(res, 400, problem);
      std::string error;
      if (!query.active()) {
        DatabaseValue value = store_->Get(path, &error);
        if (!error.empty()) return ReplyError(res, 500, error);
        return Reply(res, 200, value);
      }
      SqliteStore::Children children = store_->Query(path, query, &error);
      if (!error.empty()) return ReplyError(res, 500, error);
      DatabaseValue ordered = DatabaseValue::object();
      for (auto& [key, child] : children) ordered[key] = std::move(child);
      return Reply(res, 200, ordered);
    }
    if (req.path == "/") return res.set_content(req.remote_addr, "text/plain");
    if (req.path.rfind("/line/", 0) == 0) {
      const std::string ip = req.path.substr(6);
      if (!IsIpLiteral(ip)) {
        res.status = 400;
        return res.set_content("fail\ninvalid query\n", "text/plain");
      }
      return res.set_content("success\nLocal network\n" + options_.country + "\n", "text/plain");
    }
    ReplyError(res, 404, "Not found");
  });

  auto write = [=, this](const httplib::Request& req, httplib::Response& res, bool update) {
    DatabasePath path;
    const Node n = node(req, res, path);
    if (n == Node::None) return ReplyError(res, 404, "Not found");
    if (n == Node::Answered) return;
    DatabaseValue body = DatabaseValue::parse(req.body, nullptr, false);
    if (body.is_discarded()) return ReplyError(res, 400, "Invalid data; couldn't parse JSON object.");
    if (update && !body.is_object()) return ReplyError(res, 400, "An update takes an object of children.");
    // An update's keys are paths ("a/b") below the node; a set's are single segments.
    std::string problem = update ? std::string() : ValueKeyProblem(body);
    if (update) {
      for (const auto& [key, child] : body.items()) {
        if (problem.empty()) problem = PathProblem(SplitPath(key));
        if (problem.empty()) problem = ValueKeyProblem(child);
      }
    }
    if (!problem.empty()) return ReplyError(res, 400, problem);
    std::string error = update ? store_->Update(path, body) : store_->Set(path, body);
    if (!error.empty()) return ReplyError(res, 500, error);
    Reply(res, 200, body);
  };
  server_->Put(".*", [=](const httplib::Request& req, httplib::Response& res) { write(req, res, false); });
  server_->Patch(".*", [=](const httplib::Request& req, httplib::Response& res) { write(req, res, true); });
}

}  // namespace sdk
