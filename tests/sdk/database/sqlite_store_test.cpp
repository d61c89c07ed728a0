/*
 * Tests SqliteStore on real files: the order its queries give, the upkeep of the index behind
 * them, and how it treats files of other layouts. The fixture's Query compares each answer with
 * the same node read whole and sorted by OrderChildren, so the quick way and the plain way must
 * agree. The file tests open raw SQLite connections beside the store, to prepare older files, look
 * at its tables, hold a lock or make a commit fail. Those connections bypass SqliteStore, so they
 * see what is really in the file.
 */
#include "sdk/database/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/harness/temp_dir.h"

namespace sdk {
namespace {

using Json = DatabaseValue;

std::vector<std::string> Keys(const SqliteStore::Children& children) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : children) keys.push_back(key);
  return keys;
}

// The answer is still in ascending order, so the highest entry is at the back.
QuerySpec Last(const std::string& child, int n) {
  QuerySpec q;
  q.orderByChild = child;
  q.limitToLast = n;
  return q;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store_ = Open(); }
  // Opens the fixture's one file; a failure is recorded here and the returned pointer is then
  // null.
  std::unique_ptr<SqliteStore> Open() {
    std::string error;
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(file_, &error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  // The query's answer, which must equal the order of the whole node read and sorted in memory.
  SqliteStore::Children Query(const std::string& node, const QuerySpec& q) {
    std::string error;
    SqliteStore::Children children = store_->Query(SplitPath(node), q, &error);
    EXPECT_EQ(error, "");
    // This second check is made on every call, so a case also fails when its expected keys are
    // right but the values or the order differ from the whole node's.
    EXPECT_EQ(children, OrderChildren(store_->Get(SplitPath(node)), q)) << "query differs from the whole node's order";
    return children;
  }
  void Set(const std::string& path, const Json& value) { ASSERT_EQ(store_->Set(SplitPath(path), value), ""); }

  // The folder comes first because the file's path is made from it, and the store last so that it
  // closes the file before the folder is destroyed.
  engine::testing::TempDir dir_;
  std::string file_ = (dir_ / "realtime.db").string();
  std::unique_ptr<SqliteStore> store_;
};

TEST_F(SqliteStoreTest, LastByAChildMatchesTheInMemoryOrder) {
  // Ascending: without "p" (g, k), false, true, numbers (ties by key: integer keys first), texts
  // by bytes, objects.
  Set("board", Json{{"a", {{"p", 3}}},
                    {"b", {{"p", 3}}},
                    {"10", {{"p", 3}}},
                    {"9", {{"p", 3}}},
                    {"c", {{"p", "x"}}},
                    {"d", {{"p", "X"}}},
                    {"e", {{"p", true}}},
                    {"f", {{"p", false}}},
                    {"g", {{"q", 1}}},
                    {"h", {{"p", {{"deep", 1}}}}},
                    {"i", {{"p", 1e9}}},
                    {"j", {{"p", -2.5}}},
                    {"k", 5}});
  struct Case {
    const char* name;
    QuerySpec query;
    std::vector<std::string> keys;
  };
  QuerySpec first3;
  first3.orderByChild = "p";
  first3.limitToFirst = 3;
  // The tie at 3 runs 9, 10, a, b, and a limit of 6 cuts it after 10. Eleven children hold "p";
  // asking for 12 has to add k, the higher key of the two without it. For "q" only g holds it, so
  // k is again filled in, below g.
  const std::vector<Case> cases = {
      {"an object child tops", Last("p", 1), {"h"}},
      {"texts by bytes below it", Last("p", 3), {"d", "c", "h"}},
      {"a tie cut at the limit", Last("p", 6), {"a", "b", "i", "d", "c", "h"}},
      {"every child holding it", Last("p", 11), {"f", "e", "j", "9", "10", "a", "b", "i", "d", "c", "h"}},
      {"one without it", Last("p", 12), {"k", "f", "e", "j", "9", "10", "a", "b", "i", "d", "c", "h"}},
      {"more than there are", Last("p", 50), {"g", "k", "f", "e", "j", "9", "10", "a", "b", "i", "d", "c", "h"}},
      {"the lowest first", first3, {"g", "k", "f"}},
      {"a child only one holds", Last("q", 2), {"k", "g"}},
      {"a deeper child", Last("p/deep", 1), {"h"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Keys(Query("board", c.query)), c.keys) << c.name;
  // The entries come whole.
  EXPECT_EQ(Query("board", Last("p", 1)).front().second, (Json{{"p", {{"deep", 1}}}}));
  // A missing node, a leaf and the root.
  EXPECT_TRUE(Query("nothing", Last("p", 3)).empty());
  // "board/k" is the number 5, which has no children to order.
  EXPECT_TRUE(Query("board/k", Last("p", 3)).empty());
  // The root's only child has no "p" of its own, yet it is listed, since children without the
  // ordering value sort lowest and are not left out.
  EXPECT_EQ(Keys(Query("", Last("p", 3))), std::vector<std::string>{"board"});
}

TEST_F(SqliteStoreTest, WritesMoveEntriesAcrossTheTopBoundary) {
  Json board = Json::object();
  for (int i = 0; i < 60; ++i) board["u" + std::to_string(i)] = {{"RankingName", "n"}, {"RankingPoint", i}};
  Set("Leaderboard", board);
  // Queries anew on each call, so it shows the state after the latest write.
  auto top = [&] { return Keys(Query("Leaderboard", Last("RankingPoint", 50))); };
  auto in = [&](const std::string& key) {
    const std::vector<std::string> keys = top();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  ASSERT_EQ(top().front(), "u10");
  struct Step {
    const char* name;
    const char* path;
    Json value;
    const char* lowest;   // the 50th
    const char* highest;  // the first
  };
  // The steps build on each other. With u5 at 100, the fifty are u5 and u11 to u59; back at 0 it
  // drops out and u10 returns. Removing u30 leaves a gap that u9 fills. The text "7" lifts u0
  // above the numbers, and the object lifts u1 above that text. Once the object's only leaf is
  // gone, u1 has no point at all, and the same then happens to u0.
  const std::vector<Step> steps = {
      {"up from below", "Leaderboard/u5/RankingPoint", 100, "u11", "u5"},
      {"down out of it", "Leaderboard/u5/RankingPoint", 0, "u10", "u59"},
      {"an entry gone lets one in", "Leaderboard/u30", nullptr, "u9", "u59"},
      {"a text is above every number", "Leaderboard/u0/RankingPoint", "7", "u10", "u0"},
      {"an object above that", "Leaderboard/u1/RankingPoint", Json{{"x", 1}}, "u11", "u1"},
      {"the object emptied", "Leaderboard/u1/RankingPoint/x", nullptr, "u10", "u0"},
      {"the child removed", "Leaderboard/u0/RankingPoint", nullptr, "u9", "u59"},
      {"a new entry at the top", "Leaderboard/new", Json{{"RankingPoint", 1000}}, "u10", "new"},
  };
  for (const Step& s : steps) {
    Set(s.path, s.value);
    const std::vector<std::string> keys = top();
    // There are never fewer than 59 entries, so the limit is always filled.
    ASSERT_EQ(keys.size(), 50u) << s.name;
    EXPECT_EQ(keys.front(), s.lowest) << s.name;
    EXPECT_EQ(keys.back(), s.highest) << s.name;
  }
  // Without a point u0 sorts below the entries that have one, and those alone fill the fifty.
  EXPECT_FALSE(in("u0"));
  // An update of an entry's other children keeps its point and its place.
  ASSERT_EQ(store_->Update({"Leaderboard", "new"}, Json{{"RankingName", "Me"}, {"Coin", 3}}), "");
  EXPECT_EQ(Query("Leaderboard", Last("RankingPoint", 1)).back().second,
            (Json{{"RankingPoint", 1000}, {"RankingName", "Me"}, {"Coin", 3}}));
}

TEST_F(SqliteStoreTest, ALeafRewrittenKeepsItsPlaceAmongItsSiblings) {
  Set("r", Json{{"x", 1}, {"y", 2}, {"z", 3}});
  // Rewriting x must not move it to the end, where a deleted and newly inserted row would go; only
  // the new child w is appended.
  ASSERT_EQ(store_->Update({"r"}, Json{{"x", 9}, {"w", 0}}), "");
  EXPECT_EQ(DumpJson(store_->Get({"r"})), R"({"x":9,"y":2,"z":3,"w":0})");
}

// A file written before the order columns: its rows as the older store wrote them.
void WriteOldFile(const std::string& file, int version) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql =
      "CREATE TABLE nodes (path TEXT NOT NULL UNIQUE, value TEXT NOT NULL);"
      "INSERT INTO nodes VALUES ('Leaderboard/b/RankingName', '\"Bo\"');"
      "INSERT INTO nodes VALUES ('Leaderboard/b/RankingPoint', '20');"
      "INSERT INTO nodes VALUES ('Leaderboard/a/RankingPoint', '30');"
      "INSERT INTO nodes VALUES ('Leaderboard/a/RankingName', '\"Al\"');"
      "INSERT INTO nodes VALUES ('Leaderboard/c/RankingPoint', '10');"
      "INSERT INTO nodes VALUES ('top', '\"leaf\"');"
      "PRAGMA user_version = " +
      std::to_string(version) + ";";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

int UserVersion(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr);
  // Gives -1 when no row comes back, which no test expects as a version.
  const int version = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return version;
}

TEST(SqliteStoreFileTest, AnOlderFileIsGivenTheIndexAndReadsAsBefore) {
  engine::testing::TempDir dir;
  const std::string file = (dir / "old.db").string();
  WriteOldFile(file, 0);
  std::string error;
  std::unique_ptr<SqliteStore> store = SqliteStore::Open(file, &error);
  ASSERT_TRUE(store) << error;
  // Children and fields come back in the order of the inserted rows: b before a, and a's point
  // before its name.
  EXPECT_EQ(DumpJson(store->Get({})),
            R"({"Leaderboard":{"b":{"RankingName":"Bo","RankingPoint":20},"a":{"RankingPoint":30,"RankingName":"Al"},)"
            R"("c":{"RankingPoint":10}},"top":"leaf"})");
  // The points are 20, 30 and 10, so the top two are b and a. The old rows must have been indexed
  // on opening for this to be found.
  EXPECT_EQ(Keys(store->Query({"Leaderboard"}, Last("RankingPoint", 2))), (std::vector<std::string>{"b", "a"}));
  // Moves c from 10 to 40, past both others, which shows that a converted row is also kept up to
  // date by later writes.
  ASSERT_EQ(store->Set({"Leaderboard", "c", "RankingPoint"}, 40), "");
  EXPECT_EQ(Keys(store->Query({"Leaderboard"}, Last("RankingPoint", 2))), (std::vector<std::string>{"a", "c"}));
  // The store is closed before its version is read and before the file is opened again below.
  store.reset();
  EXPECT_EQ(UserVersion(file), 1);
  // Opened again, nothing is redone.
  store = SqliteStore::Open(file, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(Keys(store->Query({"Leaderboard"}, Last("RankingPoint", 3))), (std::vector<std::string>{"b", "a", "c"}));
}

// A statement run on the file as an older build would run it; its error text, "" when it ran.
std::string OlderBuildRuns(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* message = nullptr;
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  std::string error = message ? message : "";
  // SQLite allocates the message, so it is copied above and freed here; freeing a null one does
  // nothing.
  sqlite3_free(message);
  sqlite3_close(db);
  return error;
}

TEST(SqliteStoreFileTest, AnOlderBuildMayReadAndDeleteButNotAddRowsTheIndexWouldMiss) {
  engine::testing::TempDir dir;
  const std::string file = (dir / "shared.db").string();
  std::string error;
  std::unique_ptr<SqliteStore> store = SqliteStore::Open(file, &error);
  ASSERT_TRUE(store) << error;
  ASSERT_EQ(store->Set({"board"}, Json{{"a", {{"p", 1}}}, {"b", {{"p", {{"x", 2}}}}}, {"c", {{"p", 3}}}}), "");
  // This connection runs none of SqliteStore's code, so the refusal has to come from something
  // kept in the file itself.
  EXPECT_NE(OlderBuildRuns(file, "INSERT INTO nodes (path, value) VALUES ('board/d/p', '9')").find("newer build"),
            std::string::npos);
  // Its delete leaves b listed as holding an object "p": the query still finds it gone.
  EXPECT_EQ(OlderBuildRuns(file, "DELETE FROM nodes WHERE path = 'board/b/p/x'"), "");
  // As an object, b would rank above both numbers. With its only leaf deleted it no longer exists,
  // so the two places go to a and c.
  EXPECT_EQ(Keys(store->Query({"board"}, Last("p", 2))), (std::vector<std::string>{"a", "c"}));
}

TEST_F(SqliteStoreTest, TheObjectNodesListedAreThoseThatHoldALeaf) {
  // A branch left listed would send the board's read to the whole node.
  auto branches = [&] {
    std::vector<std::string> paths;
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    // The lambda captures nothing, as SQLite wants a plain function pointer, so the vector travels
    // through the void pointer. Returning 0 makes SQLite go on to the next row.
    sqlite3_exec(
        db, "SELECT path FROM branches ORDER BY path",
        [](void* out, int, char** row, char**) {
          static_cast<std::vector<std::string>*>(out)->push_back(row[0]);
          return 0;
        },
        &paths, nullptr);
    sqlite3_close(db);
    return paths;
  };
  Set("a", Json{{"b", {{"c", 1}, {"d", Json::object()}}}, {"e", 2}});
  EXPECT_EQ(branches(), (std::vector<std::string>{"a", "a/b"})) << "an empty object holds nothing";
  // Takes the last leaf out of "a/b", which must then leave the list, while "a" stays because it
  // still holds e.
  Set("a/b/c", nullptr);
  EXPECT_EQ(branches(), std::vector<std::string>{"a"});
  // Here e was the number 2 and has to give way, so both it and the new f become listed objects.
  Set("a/e/f/g", 3);
  EXPECT_EQ(branches(), (std::vector<std::string>{"a", "a/e", "a/e/f"})) << "a leaf on the way became an object";
  // A leaf written over the whole branch must clear every object listed at or below it.
  Set("a", 5);
  EXPECT_TRUE(branches().empty());
}

TEST(SqliteStoreFileTest, ANewerLayoutIsRefusedAndLeftAsItIs) {
  engine::testing::TempDir dir;
  const std::string file = (dir / "newer.db").string();
  // One above the version 1 that the store leaves in a file it has converted.
  WriteOldFile(file, 2);
  std::string error;
  EXPECT_FALSE(SqliteStore::Open(file, &error));
  EXPECT_NE(error.find("newer version"), std::string::npos) << error;
  // A refused file must keep its version, so that the build it belongs to can still open it.
  EXPECT_EQ(UserVersion(file), 2);
}

TEST(SqliteStoreFileTest, ACurrentFileOpensAndReadsWhileAnotherConnectionIsWriting) {
  engine::testing::TempDir dir;
  const std::string file = (dir / "busy.db").string();
  std::string error;
  // This store is a temporary that is closed at the end of the statement, leaving a file in the
  // current layout.
  ASSERT_TRUE(SqliteStore::Open(file, &error)) << error;
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without anything being written, so any write from the
  // open below would meet a busy database.
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // The deleter rolls back and closes, so the lock is released even when an ASSERT leaves the test
  // early.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> writing(writer, [](sqlite3* db) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return sqlite3_close(db);
  });
  std::unique_ptr<SqliteStore> reader = SqliteStore::Open(file, &error);
  ASSERT_TRUE(reader) << error;
  EXPECT_TRUE(reader->Get({}, &error).is_null());
  EXPECT_EQ(error, "");
  // Ends the other transaction before the write below, which needs the lock itself.
  writing.reset();
  EXPECT_EQ(reader->Set({"a"}, 1), "") << "and writes once the other is done";
}

// Refuses every COMMIT on the connections opened while it is registered, while set.
bool refuseCommit = false;
// SQLite asks this while it compiles a statement, and names the transaction step in the first text
// argument, which can be null for other actions. ROLLBACK is still allowed, so the store can clean
// up after the refusal.
int RefuseCommit(void*, int action, const char* what, const char*, const char*, const char*) {
  return action == SQLITE_TRANSACTION && refuseCommit && std::string(what ? what : "") == "COMMIT" ? SQLITE_DENY
                                                                                                  : SQLITE_OK;
}
int InstallCommitRefusal(sqlite3* db, char**, const sqlite3_api_routines*) {
  // A result other than SQLITE_OK would make opening the connection fail.
  return sqlite3_set_authorizer(db, RefuseCommit, nullptr);
}

TEST(SqliteStoreFileTest, AQueryWhoseCommitFailsReportsItAndLeavesNoTransactionOpen) {
  using Entry = int (*)(sqlite3*, char**, const sqlite3_api_routines*);
  // Must come before the store is opened, since the hook is run only for connections opened after
  // it is registered. The cast is needed because SQLite declares the parameter as a function
  // without arguments but calls it as an Entry.
  ASSERT_EQ(sqlite3_auto_extension(reinterpret_cast<void (*)()>(static_cast<Entry>(InstallCommitRefusal))), SQLITE_OK);
  engine::testing::TempDir dir;
  std::string error;
  std::unique_ptr<SqliteStore> store = SqliteStore::Open((dir / "commit.db").string(), &error);
  ASSERT_TRUE(store) << error;
  ASSERT_EQ(store->Set({"board"}, Json{{"a", {{"p", 1}}}, {"b", {{"p", 2}}}}), "");
  // Set for this one query only; the writes before and after it have to commit.
  refuseCommit = true;
  const SqliteStore::Children refused = store->Query({"board"}, Last("p", 1), &error);
  refuseCommit = false;
  EXPECT_NE(error, "");
  // No entries are handed out together with an error, even though the rows could have been read
  // before the commit.
  EXPECT_TRUE(refused.empty());
  // SQLite refuses to begin a transaction inside another, so one left open by the failed query
  // would show here.
  EXPECT_EQ(store->Set({"board", "c", "p"}, 3), "") << "a later write still has its own transaction";
  // Still holds the refused query's text, which must not be mistaken for a result of the next one.
  error.clear();
  EXPECT_EQ(Keys(store->Query({"board"}, Last("p", 1), &error)), std::vector<std::string>{"c"});
  EXPECT_EQ(error, "");
  store.reset();
  // The registration is process-wide, so it is removed for the tests that follow.
  sqlite3_reset_auto_extension();
}

}  // namespace
}  // namespace sdk
