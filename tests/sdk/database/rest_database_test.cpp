/*
 * Checks how RestDatabase turns bad tokens, error replies, timeouts and refused connections into
 * failed tasks, and that the token stays out of the messages. RestFixture supplies the world and
 * the HTTP client, and its SetError makes one write and returns the resulting error. The servers
 * are either a LocalServer over a real store or FakeServers with fixed replies. The last test
 * checks which addresses are accepted at all.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "sdk/database/rest_database.h"
#include "sdk/http/curl_http_client.h"
#include "sdk/server/local_server.h"
#include "tests/sdk/fake_server.h"
#include "tests/harness/test_world.h"
#include "tests/harness/task_wait.h"
#include "tests/harness/temp_dir.h"

namespace sdk {
namespace {

using engine::testing::Await;
using testing::FakeServer;

struct RestFixture {
  engine::testing::TestWorld tw;
  // Built from the world's dispatcher, so it must be declared after the world and is destroyed
  // before it.
  CurlHttpClient http{tw->dispatcher(), HttpSettings{true, 1000, 400, ""}};

  std::string SetError(RestDatabase& db) {
    // The shared_ptr gets a deleter that does nothing, because the database belongs to the caller,
    // usually on its stack. That holds only while the caller's object outlives the task, hence the
    // wait before returning.
    Task<void> task = DatabaseReference(std::shared_ptr<RealtimeDatabase>(&db, [](auto*) {})).Child("a").SetValueAsync(1);
    EXPECT_TRUE(Await(tw.world(), task));
    // Empty when the write succeeded, which is what the case with the right token expects.
    return task.error();
  }
};

TEST(RestDatabaseTest, TheServersTokenIsCheckedAndNeverShowsInAFailure) {
  engine::testing::TempDir dir;
  std::string error;
  std::shared_ptr<SqliteStore> store = SqliteStore::Open((dir / "server.db").string(), &error);
  LocalServer server(store, {"127.0.0.1", 0, "ZZ", Secret("right-token")});
  ASSERT_TRUE(server.Start(&error)) << error;
  RestFixture f;
  struct Case {
    const char* name;
    const char* token;
    const char* error;
  };
  for (const Case& c : {Case{"missing", "", "HTTP 401: Permission denied"},
                        Case{"wrong", "wrong-token", "HTTP 401: Permission denied"},
                        Case{"right", "right-token", ""}}) {
    RestDatabase db(f.http, server.url(), Secret(c.token));
    const std::string failure = f.SetError(db);
    EXPECT_EQ(failure, c.error) << c.name;
    // Both tokens contain the word "token", so one search would find either of them in the
    // message.
    EXPECT_EQ(failure.find("token"), std::string::npos) << c.name;
  }
  // Read straight from the store, past the server, to show that an accepted write really arrived.
  EXPECT_EQ(store->Get({"a"}), DatabaseValue(1));
}

TEST(RestDatabaseTest, ErrorRepliesRefusedConnectionsAndTimeoutsFailTheTask) {
  FakeServer errors([](const httplib::Request&, httplib::Response& res) {
    res.status = 400;
    res.set_content(R"({"error":"Invalid data; couldn't parse JSON object."})", "application/json");
  });
  FakeServer unavailable([](const httplib::Request&, httplib::Response& res) {
    res.status = 503;
    res.set_content("down for maintenance", "text/plain");
  });
  FakeServer slow([](const httplib::Request&, httplib::Response& res) {
    // Longer than the client is set to wait, so it gives up before this reply is sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    res.set_content("null", "application/json");
  });
  struct Case {
    const char* name;
    std::string url;
    const char* error;
  };
  RestFixture f;  // after the servers: the client goes first and closes its connections
  // A JSON reply contributes its "error" text, while the plain-text body of the 503 is left out
  // and only the status is named. For the refused connection the text after the colon is left
  // open; the address before it ends at "a.json", with no token parameter.
  const std::vector<Case> cases = {
      {"error reply", errors.url(), "HTTP 400: Invalid data; couldn't parse JSON object."},
      {"status without JSON", unavailable.url(), "HTTP 503"},
      {"timeout", slow.url(), "timed out"},
      {"refused", "http://127.0.0.1:1", "PUT http://127.0.0.1:1/a.json: "},
  };
  for (const Case& c : cases) {
    RestDatabase db(f.http, c.url, Secret("tok-123"));
    const std::string failure = f.SetError(db);
    EXPECT_NE(failure.find(c.error), std::string::npos) << c.name << ": " << failure;
    EXPECT_EQ(failure.find("tok-123"), std::string::npos) << c.name << ": " << failure;
  }
}

TEST(RestDatabaseTest, OnlyHttpsOrLoopbackHttpIsUsed) {
  RestFixture f;
  RestDatabase plain(f.http, "http://db.example.test", Secret("t"));
  Task<DependencyStatus> check = plain.CheckDependenciesAsync();
  // The answer must be there without a frame being run, so it can come from the address alone.
  ASSERT_TRUE(check.isDone());
  EXPECT_EQ(check.value(), DependencyStatus::UnavailableInvalid);
  // A write through the refused address fails as well, so skipping the dependency check does not
  // get round the rule.
  EXPECT_NE(f.SetError(plain).find("https"), std::string::npos);
  for (const char* url : {"https://db.example.test", "http://127.0.0.1:9", "http://localhost:9", "http://[::1]:9"}) {
    RestDatabase db(f.http, url, Secret());
    // The value is read without waiting and nothing needs to be listening at these addresses,
    // because only the scheme and the host are judged.
    EXPECT_EQ(db.CheckDependenciesAsync().value(), DependencyStatus::Available) << url;
  }
}

}  // namespace
}  // namespace sdk
