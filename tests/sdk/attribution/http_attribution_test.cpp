/*
 * Sends attribution calls through HttpAttribution and a real CurlHttpClient to a local FakeServer,
 * and checks what arrives and what is logged. Sending and answering both depend on the main
 * thread's queue, so the test keeps draining it while the server replies from its own side. The
 * server's handler and the test share the list of requests and the status to reply with, both
 * under one mutex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/attribution/http_attribution.h"
#include "sdk/http/curl_http_client.h"
#include "tests/harness/test_world.h"
#include "tests/sdk/fake_server.h"

namespace sdk {
namespace {

using testing::FakeServer;

// Drains the main thread's queue, as frames would, until `done` or five seconds have passed.
bool DrainUntil(engine::testing::TestWorld& tw, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The condition is tested before the clock and the queue, so one that already holds returns true
  // without draining anything.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    tw->dispatcher().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

struct Received {
  std::string path, authorization, body;
};

TEST(HttpAttributionTest, EachCallIsPostedAsJsonWithTheKeyAndAFailureLogsNoKey) {
  engine::testing::TestWorld tw;
  std::mutex mutex;
  std::vector<Received> received;
  int status = 200;
  FakeServer server([&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    received.push_back({req.path, req.get_header_value("Authorization"), req.body});
    res.status = status;
  });
  CurlHttpClient http(tw->dispatcher(), HttpSettings{true, 1000, 2000, ""});
  // The key is put in the address as well as passed as the Secret, so a log line that quoted the
  // full address would give it away in the last check.
  HttpAttribution events(tw->dispatcher(), http, tw.log(), server.url() + "/events?app=SECRET-KEY", Secret("SECRET-KEY"),
                         "1-1");
  events.SendEvent("open_app", {{"type", "open_app"}, {"country", "VN"}});
  // From another thread: handed to the main thread, then sent.
  std::thread([&] { events.SetCustomerUserId("u1"); }).join();
  auto count = [&] {
    std::lock_guard lock(mutex);
    return received.size();
  };
  ASSERT_TRUE(DrainUntil(tw, [&] { return count() == 2; }));
  {
    std::lock_guard lock(mutex);
    // The two posts travel side by side, so they may arrive in either order.
    std::vector<std::string> bodies;
    for (const Received& r : received) {
      // httplib splits the query off the path, so the "?app=" part is not expected here.
      EXPECT_EQ(r.path, "/events");
      EXPECT_EQ(r.authorization, "Bearer SECRET-KEY");
      bodies.push_back(r.body);
    }
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{
                          R"({"call":"send_event","name":"open_app","parameters":{"type":"open_app","country":"VN"}})",
                          R"({"call":"set_customer_user_id","id":"u1"})"}));
    // Changed under the lock and after both posts have taken their 200, so the 403 can only go to
    // the call that follows.
    status = 403;
  }
  events.StartAdRevenue();
  ASSERT_TRUE(DrainUntil(tw, [&] { return tw.log().Contains("HTTP 403"); }));
  // Looked at only once the failure has been logged; before that the absence of the key would
  // prove nothing.
  EXPECT_FALSE(tw.log().Contains("SECRET-KEY"));
}

}  // namespace
}  // namespace sdk
