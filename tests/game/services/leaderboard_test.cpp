/*
 * Checks the leaderboard's way from the database to the screen. Board places a DataLogManager on
 * an in-memory database with a RankManager beside it; LoadData() clears the manager's list and
 * fills it when the read answers, and UpdateLeaderboard() writes the player's entry and then loads
 * again. The screen draws the list it finds and afterwards starts a new load. Since answers come
 * from a worker, tests call Settle() before looking at the results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "game/services/data_log_manager.h"
#include "game/services/rank_manager.h"
#include "game/services/ui_leaderboard.h"
#include "sdk/services.h"
#include "tests/harness/task_wait.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// With Start emptied nothing looks for a database or a profile, so Board assigns both by hand.
class BoardLog : public DataLogManager {
 protected:
  void Start() override {}
  void Update() override {}
};

// The analytics manager on the in-memory SQLite database, with a RankManager beside it.
struct Board {
  engine::testing::TestWorld tw;
  BoardLog* log = nullptr;
  RankManager* ranks = nullptr;
  Ref<UserDataScriptableObject> user;

  explicit Board(bool withRanks = true) {
    tw->assets().Register("User", [] { return std::make_unique<UserDataScriptableObject>(); });
    user = tw->assets().Load<UserDataScriptableObject>("User");
    user->UserID = "a1b2c3d4e5";
    user->Country = "VN";
    GameObject* go = GameObject::Create("DataLog");
    log = go->AddComponent<BoardLog>();
    if (withRanks) ranks = go->AddComponent<RankManager>();
    log->UserDataValue = user;
    log->DBreference = sdk::DatabaseReference(sdk::Services::Current().database());
  }
  // Waits for the write, so entries are in place before the next step. A failed ASSERT_TRUE leaves
  // this helper only, not the calling test.
  void Put(const std::string& key, sdk::DatabaseValue value) {
    ASSERT_TRUE(engine::testing::Await(tw.world(), log->DBreference.Child("Leaderboard").Child(key).SetValueAsync(value)));
  }
  sdk::DatabaseValue Entry(const std::string& key) {
    auto read = log->DBreference.Child("Leaderboard").Child(key).GetValueAsync();
    EXPECT_TRUE(engine::testing::Await(tw.world(), read));
    return read.value().Value();
  }
  // LoadData() and UpdateLeaderboard() hand these tests nothing to wait on, so this gives the
  // worker at least 40 ms in 20 rounds and runs its answers on this thread.
  void Settle() {
    for (int i = 0; i < 20; ++i) {
      tw->dispatcher().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const Rank& r : ranks->GetRank()) rows.push_back(r.name + "|" + r.country + "|" + r.point);
    return rows;
  }
};

TEST(LeaderboardTest, TheBoardHoldsTheFiftyHighestHighestFirst) {
  Board b;
  // Points run from 10 to 600. The top fifty are 600 down to 110, so the last row is p11 and the
  // ten lowest fall out.
  for (int i = 1; i <= 60; ++i) b.Put("u" + std::to_string(i), {{"RankingName", "p" + std::to_string(i)}, {"Country", "VN"}, {"RankingPoint", i * 10}});
  b.log->LoadData();
  ASSERT_TRUE(b.ranks->GetRank().empty()) << "cleared at once";
  b.Settle();
  std::vector<std::string> rows = b.Rows();
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows.front(), "p60|VN|600");
  EXPECT_EQ(rows.back(), "p11|VN|110");
}

TEST(LeaderboardTest, RowsReadMissingChildrenAsEmptyAndNumbersAsText) {
  Board b;
  b.Put("x", {{"RankingPoint", 12.5}});
  b.Put("y", {{"RankingName", "<b>Mai</b>"}, {"Country", "JP"}, {"RankingPoint", 7}});
  b.Put("z", {{"RankingName", "NoPoints"}});
  b.log->LoadData();
  b.Settle();
  // Highest first again: 12.5, then 7, then the entry without points. The two literals join to
  // "||12.5", an empty name and country, and markup in a name comes through unchanged.
  EXPECT_EQ(b.Rows(), (std::vector<std::string>{"|" "|12.5", "<b>Mai</b>|JP|7", "NoPoints||"}));
}

TEST(LeaderboardTest, AnUpdateWritesItsSixChildrenAndKeepsTheRankingPoint) {
  Board b;
  b.Put(b.user->UserID, {{"RankingName", "old"}, {"RankingPoint", 420}});
  // The entry already holds 420 points. The write must merge its children into it, as replacing
  // the entry would lose them.
  b.log->UpdateLeaderboard();
  b.Settle();
  sdk::DatabaseValue e = b.Entry(b.user->UserID);
  EXPECT_EQ(e["RankingPoint"], 420);
  EXPECT_EQ(e["RankingName"], "a1b2c") << "no ranking name: the id's first five characters";
  EXPECT_EQ(e["UserID"], "a1b2c3d4e5");
  EXPECT_EQ(e["Country"], "VN");
  EXPECT_TRUE(e.contains("Coin") && e.contains("Cash") && e.contains("DateTime"));
  EXPECT_TRUE(b.tw.log().Contains("Saved Leaderboard for a1b2c!"));
  EXPECT_EQ(b.Rows(), std::vector<std::string>{"a1b2c|VN|420"}) << "reloaded after the write";
}

TEST(LeaderboardTest, TheScreenDrawsThePreviousLoadLiterallyThenLoadsAgain) {
  Board b;
  // Put straight into the list, these rows play the result of an earlier load.
  b.ranks->AddRankData(Rank("<color=red>Mai</color>", "VN", "10"));
  b.ranks->AddRankData(Rank("Lan", "TH", "5"));
  GameObject* templ = GameObject::Create("Row");
  auto* row = templ->AddComponent<LeaderboardRow>();
  // Gives each of the four label references its own Text under the template.
  for (Ref<Text>* label : {&row->number, &row->userName, &row->userCountry, &row->userPoint}) {
    *label = GameObject::Create("Label", templ->transform())->AddComponent<Text>();
  }
  GameObject* screen = GameObject::Create("Board");
  // Inactive until rowUI is set, because becoming active is what draws the rows.
  screen->SetActive(false);
  screen->AddComponent<UILeaderboard>()->rowUI = row;
  screen->SetActive(true);
  b.tw.Step();
  // One child per rank; the template lives outside the screen and is not counted.
  ASSERT_EQ(screen->transform()->childCount(), 2);
  auto* first = screen->transform()->GetChild(0)->GetComponent<LeaderboardRow>();
  EXPECT_EQ(first->number->text(), "1");
  EXPECT_EQ(first->userName->plainText(), "<color=red>Mai</color>");
  // Drawing has to come before the load, which empties the list at once.
  EXPECT_TRUE(b.Rows().empty()) << "the new load started (an empty board)";
}

TEST(LeaderboardTest, WithoutARankManagerTheLoadWarnsAndSkips) {
  Board b(false);
  b.log->LoadData();
  b.Settle();
  EXPECT_TRUE(b.tw.log().Contains("no RankManager at the load", LogLevel::Warning));
  // Gone while the read was on its way.
  Board c;
  c.log->LoadData();
  // Destroyed after the read was asked for and before Settle() delivers the answer, so the check
  // at the answer is reached, not the one at the load.
  Object::DestroyImmediate(c.ranks);
  c.Settle();
  EXPECT_TRUE(c.tw.log().Contains("no RankManager at the answer", LogLevel::Warning));
}

}  // namespace
}  // namespace game
