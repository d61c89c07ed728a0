#pragma once
#include <httplib.h>

#include <string>
#include <thread>

namespace sdk::testing {

// A server on 127.0.0.1 that answers every GET, PUT and POST with what the test says.
class FakeServer {
 public:
  explicit FakeServer(httplib::Server::Handler handler) {
    server_.set_keep_alive_timeout(1);
    server_.Get(".*", handler);
    server_.Put(".*", handler);
    server_.Post(".*", handler);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~FakeServer() {
    server_.stop();
    thread_.join();
  }
  FakeServer(const FakeServer&) = delete;
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace sdk::testing
