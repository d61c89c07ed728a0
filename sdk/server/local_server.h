#pragma once
#include <memory>
#include <string>
#include <thread>

#include "sdk/database/sqlite_store.h"
#include "sdk/settings/secret.h"

namespace httplib {
class Server;
}

namespace sdk {

// A REST server on this machine over a SQLite store, for running the game against "hosted"
// services without any: the database subset that RestDatabase speaks, and the two lookups.
//   GET|PUT|PATCH /{path}.json   the node; ?orderBy="child"|"$key" &limitToFirst=N|&limitToLast=N
//                                for a query; ?auth=TOKEN, checked when a token is set
//   GET /                        the caller's IP address, as text
//   GET /line/{ip}               "success", a name, the country code (line 3), one per line
// Errors answer {"error": "..."} with a 4xx status. It never logs a request's query.
class LocalServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 8765;  // 0: any free port (see port())
    std::string country = "ZZ";
    Secret token;
  };

  LocalServer(std::shared_ptr<SqliteStore> store, Options options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;

  // Binds and serves on a thread of its own. False, with why, when the address can't be bound.
  bool Start(std::string* error);
  // The bound port, once started.
  int port() const { return port_; }
  std::string url() const;
  // Ends serving and joins the thread; also on destruction.
  void Stop();

 private:
  void Route();

  std::shared_ptr<SqliteStore> store_;
  Options options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace sdk
