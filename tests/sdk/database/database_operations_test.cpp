/*
 * Runs one set of database operations against two backends, SqliteDatabase directly and
 * RestDatabase talking to a LocalServer, so that both must give the same answers. The fixture's
 * SetUp builds the chosen backend and a root reference; the tests go through that reference and
 * the helpers Set, Get and Keys. Each operation returns a Task, which Done completes by running
 * the test's world. A last test, outside the fixture, checks the addresses RestDatabase builds
 * without sending anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/database/rest_database.h"
#include "sdk/database/sqlite_database.h"
#include "sdk/http/curl_http_client.h"
#include "sdk/server/local_server.h"
#include "tests/harness/test_world.h"
#include "tests/harness/task_wait.h"
#include "tests/harness/temp_dir.h"

namespace sdk {
namespace {

using engine::testing::Await;
using Json = DatabaseValue;

enum class Backend { Sqlite, Rest };

// One database of either backend in a fresh World: SQLite in a temporary folder, or the REST
// client against the local server on 127.0.0.1 over a store of its own.
class DatabaseOperationsTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Sqlite) {
      db_ = std::make_shared<SqliteDatabase>(tw_->dispatcher(), (dir_ / "realtime.db").string());
    } else {
      std::string error;
      std::shared_ptr<SqliteStore> store = SqliteStore::Open((dir_ / "server.db").string(), &error);
      // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs on a
      // half-built backend.
      ASSERT_TRUE(store) << error;
      server_ = std::make_unique<LocalServer>(store, LocalServer::Options{"127.0.0.1", 0, "ZZ", {}});
      ASSERT_TRUE(server_->Start(&error)) << error;
      http_ = std::make_unique<CurlHttpClient>(tw_->dispatcher(), HttpSettings{true, 2000, 5000, ""});
      // The address is asked for after Start has succeeded, as the server is given no fixed one
      // that the test could write down.
      db_ = std::make_shared<RestDatabase>(*http_, server_->url(), Secret());
    }
    root_ = DatabaseReference(db_);
  }

  template <class T>
  Task<T> Done(Task<T> task) {
    // A task that does not finish is recorded as a failure here, but whether it succeeded is left
    // to the caller, since some tests look at the error. ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(Await(tw_.world(), task));
    return task;
  }
  // The ASSERT leaves only this helper: after a failed write the calling test is marked failed but
  // goes on.
  void Set(const std::string& path, Json value) { ASSERT_TRUE(Done(root_.Child(path).SetValueAsync(value)).ok()); }
  DataSnapshot Get(const DatabaseQuery& q) {
    Task<DataSnapshot> read = Done(q.GetValueAsync());
    EXPECT_TRUE(read.ok()) << read.error();
    return read.value();
  }
  DataSnapshot Get(const std::string& path) {
    // An empty path reads the root itself instead of passing an empty text to Child.
    Task<DataSnapshot> read = Done((path.empty() ? root_ : root_.Child(path)).GetValueAsync());
    EXPECT_TRUE(read.ok()) << read.error();
    return read.value();
  }
  static std::vector<std::string> Keys(const DataSnapshot& s) {
    std::vector<std::string> keys;
    for (const DataSnapshot& child : s.Children()) keys.push_back(child.Key());
    return keys;
  }

  // Members are destroyed from the last to the first, and the order matters: the reference and the
  // database go before the HTTP client they use, the client before the server, and the server
  // before the folder that holds its file.
  engine::testing::TestWorld tw_;
  engine::testing::TempDir dir_;
  std::unique_ptr<LocalServer> server_;
  std::unique_ptr<CurlHttpClient> http_;
  std::shared_ptr<RealtimeDatabase> db_;
  DatabaseReference root_;
};

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseOperationsTest, ::testing::Values(Backend::Sqlite, Backend::Rest),
                         [](const auto& info) { return info.param == Backend::Sqlite ? "Sqlite" : "Rest"; });

TEST_P(DatabaseOperationsTest, SetReplacesTheNodeAndKeepsTheOrderOfItsFields) {
  Set("r/u_1", Json{{"x", "1"}, {"y", "2"}});
  // None of the first value's fields may survive. The names are not in alphabetical order, so a
  // backend that sorted them would fail the text comparison.
  Set("r/u_1", Json{{"zeta", "3"}, {"alpha", "4"}, {"mid", "5"}});
  EXPECT_EQ(DumpJson(Get("r/u_1").Value()), R"({"zeta":"3","alpha":"4","mid":"5"})");
  // A leaf on the way becomes a node, and a null removes.
  Set("leaf", "text");
  Set("leaf/below", 7);
  EXPECT_EQ(DumpJson(Get("leaf").Value()), R"({"below":7})");
  Set("leaf", nullptr);
  EXPECT_FALSE(Get("leaf").Exists());
  // Removing "leaf" must leave other branches alone, and the node written at the start is still
  // found through a path of two segments.
  EXPECT_TRUE(Get("r").Child("u_1/alpha").Exists());
}

TEST_P(DatabaseOperationsTest, UpdateSetsItsChildrenAndKeepsTheOthers) {
  Set("a", Json{{"x", 1}, {"y", 2}, {"deep", {{"k", "v"}, {"j", "w"}}}});
  // The key "deep/k" is a path, so only k changes and its sibling j stays; a plain key such as "y"
  // replaces that child, and "z" is added.
  Task<void> update = Done(root_.Child("a").UpdateChildrenAsync(Json{{"y", 5}, {"deep/k", "new"}, {"z", true}}));
  ASSERT_TRUE(update.ok()) << update.error();
  // Both sides are parsed into the json type that sorts its keys, so the order of the fields is
  // not part of this check.
  EXPECT_EQ(nlohmann::json::parse(DumpJson(Get("a").Value())),
            nlohmann::json::parse(R"({"x":1,"y":5,"z":true,"deep":{"k":"new","j":"w"}})"));
}

TEST_P(DatabaseOperationsTest, QueriesOrderChildrenByAChildThenLimit) {
  // Ordered by "p" this gives k3, which has none, then the boolean k7, then the numbers 1.5 and 3,
  // then the texts "a" and "b". The three children with 3 follow their keys: k0, k2, k5.
  Set("board", Json{{"k1", {{"p", "b"}}}, {"k2", {{"p", 3}}}, {"k3", {{"q", 1}}}, {"k4", {{"p", 1.5}}},
                    {"k5", {{"p", 3}}}, {"k6", {{"p", "a"}}}, {"k0", {{"p", 3}}}, {"k7", {{"p", true}}}});
  const DatabaseReference board = root_.Child("board");
  struct Case {
    const char* name;
    DatabaseQuery query;
    std::vector<std::string> keys;
  };
  // LimitToLast takes from the end but still answers in ascending order. The last 4 cut through
  // the tie at 3: k2 and k5 stay, and k0, the lowest key, falls out.
  const std::vector<Case> cases = {
      {"all", board.OrderByChild("p"), {"k3", "k7", "k4", "k0", "k2", "k5", "k6", "k1"}},
      {"first 3", board.OrderByChild("p").LimitToFirst(3), {"k3", "k7", "k4"}},
      {"last 2", board.OrderByChild("p").LimitToLast(2), {"k6", "k1"}},
      {"last 4: the ties by key", board.OrderByChild("p").LimitToLast(4), {"k2", "k5", "k6", "k1"}},
      {"more than there are", board.OrderByChild("p").LimitToFirst(50), {"k3", "k7", "k4", "k0", "k2", "k5", "k6", "k1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Keys(Get(c.query)), c.keys) << c.name;

  // Without a child, by key: 32-bit integer keys first, numerically, then the texts.
  Set("keys", Json{{"b", 1}, {"10", 1}, {"a", 1}, {"9", 1}, {"09", 1}});
  // "09" is not how the integer 9 is written, so it counts as a text and comes after 10. The limit
  // of 4 leaves out "b".
  EXPECT_EQ(Keys(Get(root_.Child("keys").LimitToFirst(4))), (std::vector<std::string>{"9", "10", "09", "a"}));
  // A query of a missing node is empty.
  EXPECT_TRUE(Get(root_.Child("nothing").OrderByChild("p").LimitToFirst(3)).Children().empty());
}

TEST_P(DatabaseOperationsTest, TheLastFiftyFollowAnUpdateAcrossTheirBoundary) {
  Json board = Json::object();
  // Child u0 has 0 points and u59 has 59, so the last fifty are those with 10 to 59 and begin at
  // u10.
  for (int i = 0; i < 60; ++i) board["u" + std::to_string(i)] = {{"name", "n"}, {"p", i}};
  Set("board", board);
  const DatabaseQuery top = root_.Child("board").OrderByChild("p").LimitToLast(50);
  std::vector<std::string> keys = Keys(Get(top));
  ASSERT_EQ(keys.size(), 50u);
  EXPECT_EQ(keys.front(), "u10");
  // Rising from 3 to 99 brings u3 in at the top. The count stays at fifty, so u10 is pushed out
  // and u11 becomes the lowest.
  ASSERT_TRUE(Done(root_.Child("board/u3").UpdateChildrenAsync(Json{{"p", 99}, {"name", "up"}})).ok());
  keys = Keys(Get(top));
  ASSERT_EQ(keys.size(), 50u);
  EXPECT_EQ(keys.front(), "u11");
  EXPECT_EQ(keys.back(), "u3");
  EXPECT_EQ(Get(top).Children().back().Child("name").Text(), "up");
}

TEST_P(DatabaseOperationsTest, EveryBadSegmentIsRefusedBeforeAnyIo) {
  struct Case {
    const char* name;
    std::function<Task<void>(const DatabaseReference&)> op;
    const char* error;
  };
  // Each operation gets the root and returns its task unawaited. The list covers single
  // characters, the length limit, and keys inside a value or an update, which are checked like
  // path segments.
  const std::vector<Case> cases = {
      {"empty", [](auto& r) { return r.Child("a//b").SetValueAsync(1); }, "empty path segment"},
      {"dot", [](auto& r) { return r.Child("a.b").SetValueAsync(1); }, "holds '.'"},
      {"dollar", [](auto& r) { return r.Child("$a").SetValueAsync(1); }, "holds '$'"},
      {"hash", [](auto& r) { return r.Child("a#").SetValueAsync(1); }, "holds '#'"},
      {"brackets", [](auto& r) { return r.Child("a[0]").SetValueAsync(1); }, "holds '['"},
      {"close bracket", [](auto& r) { return r.Child("a]").SetValueAsync(1); }, "holds ']'"},
      {"control", [](auto& r) { return r.Child("a\x01z").SetValueAsync(1); }, "control character"},
      {"delete", [](auto& r) { return r.Child("a\x7f").SetValueAsync(1); }, "control character"},
      {"not UTF-8", [](auto& r) { return r.Child("a\xff").SetValueAsync(1); }, "not UTF-8"},
      {"769 bytes", [](auto& r) { return r.Child(std::string(769, 'x')).SetValueAsync(1); }, "longer than 768"},
      {"key in the value", [](auto& r) { return r.Child("ok").SetValueAsync(Json{{"a.b", 1}}); }, "bad key"},
      {"key in an update", [](auto& r) { return r.Child("ok").UpdateChildrenAsync(Json{{"x/y#", 1}}); }, "holds '#'"},
  };
  // The error is searched for a part of its text, so the wording around it is free to change.
  for (const Case& c : cases) {
    Task<void> task = c.op(root_);
    // Answered at once, with no frame run: nothing was sent or queued.
    ASSERT_TRUE(task.isDone()) << c.name;
    EXPECT_NE(task.error().find(c.error), std::string::npos) << c.name << ": " << task.error();
  }
  Task<DataSnapshot> read = root_.Child("board").OrderByChild("p.q").GetValueAsync();
  // The child named in a query is checked as well, and a limit of zero is also answered without a
  // frame being run.
  EXPECT_TRUE(read.isDone() && !read.ok());
  EXPECT_TRUE(root_.Child("a").LimitToFirst(0).GetValueAsync().isDone());
  // The refused writes all lay below the root, so an empty root shows that none got through. This
  // must come before the write of the 768-byte segment.
  EXPECT_FALSE(Get("").Exists()) << "nothing was written";
  // 768 bytes is still a segment.
  Set(std::string(768, 'x'), 1);
}

TEST_P(DatabaseOperationsTest, SegmentsWithSpacesColonsPercentsAndNonAsciiRoundTrip) {
  // Holds spaces, a colon, a percent sign and UTF-8 sequences of two and three bytes, but no
  // slash, which would split it into two segments.
  const std::string odd = "player one: 100% \xc3\xa9t\xc3\xa9 \xe2\x9c\x93";
  Set("users/" + odd, Json{{"name", odd}});
  EXPECT_EQ(Get("users/" + odd).Child("name").Text(), odd);
  // The key has to come back decoded, exactly as it was given, and not in the form used in an
  // address or in storage.
  EXPECT_EQ(Keys(Get("users")), std::vector<std::string>{odd});
}

TEST(RestDatabaseTest, EachSegmentIsPercentEncodedAndTheQueryGoesAsParameters) {
  // NodeUrl only builds text, so a client that is offline is enough.
  OfflineHttpClient http;
  RestDatabase db(http, "https://db.example.test/", Secret("s3cret"));
  // The slash that ends the base address is not doubled. The dot in "x.y" is encoded too, although
  // a URL would allow it, which keeps it apart from the ".json" ending.
  EXPECT_EQ(db.NodeUrl({"a b", "c:d%", "\xc3\xa9", "x.y"}),
            "https://db.example.test/a%20b/c%3Ad%25/%C3%A9/x%2Ey.json?auth=s3cret");
  EXPECT_EQ(db.NodeUrl({}), "https://db.example.test/.json?auth=s3cret");
  QuerySpec q;
  q.orderByChild = "RankingPoint";
  q.limitToFirst = 50;
  // The child's name goes as JSON text, so its quotes appear as %22, and the token follows the
  // query's own parameters.
  EXPECT_EQ(db.NodeUrl({"Leaderboard"}, q),
            "https://db.example.test/Leaderboard.json?orderBy=%22RankingPoint%22&limitToFirst=50&auth=s3cret");
  // The description is the bare address, without the token.
  EXPECT_EQ(db.Describe(), "https://db.example.test/");
}

}  // namespace
}  // namespace sdk
