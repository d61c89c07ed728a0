/*
 * Writes the player's own entry under Leaderboard and reads the board back into the RankManager. A
 * successful write calls LoadData, which clears the list, sends the query and fills the list when
 * the answer arrives. The callbacks look the managers up again instead of holding pointers, since
 * either may be gone by then.
 */
#include <algorithm>

#include "game/services/data_log_manager.h"
#include "game/services/rank_manager.h"
#include "sdk/database/path.h"

namespace game {

namespace {

RankManager* Ranks(const char* when) {
  RankManager* ranks = RankManager::Instance();
  if (!ranks) Debug::LogWarning(std::string("leaderboard: no RankManager ") + when + "; skipped");
  return ranks;
}

}  // namespace

// Ordering is ascending, so LimitToLast keeps the rows with the highest RankingPoint.
sdk::DatabaseQuery BoardQuery(const sdk::DatabaseReference& root, int rows) {
  return root.Child("Leaderboard").OrderByChild("RankingPoint").LimitToLast(rows);
}

std::vector<Rank> BoardRanks(const sdk::DataSnapshot& board) {
  std::vector<Rank> ranks;
  // Read backwards to put the highest first: points 10, 20, 30 come out as 30, 20, 10.
  const std::vector<sdk::DataSnapshot>& children = board.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    ranks.emplace_back(it->Child("RankingName").Text(), it->Child("Country").Text(), it->Child("RankingPoint").Text());
  }
  return ranks;
}

void DataLogManager::UpdateLeaderboard() {
  if (!DBreference || !UserDataValue) return;
  const std::string& userId = UserDataValue->UserID;
  if (userId.empty() || !sdk::SegmentProblem(userId).empty()) {
    Debug::LogWarning("leaderboard: the user id can't key an entry; skipped");
    return;
  }
  std::string name = UserDataValue->RankingName;
  // substr takes at most five characters, so a shorter id is used whole.
  if (name.empty()) name = userId.substr(0, 5);
  DateTime now = Clock::UtcNow().AddHours(7);
  // Without a MoneyDisplayValue both balances are written as 0.
  sdk::DatabaseValue entry = {
      {"UserID", userId},
      {"RankingName", name},
      {"Coin", MoneyDisplayValue ? MoneyDisplayValue->coin : 0},
      {"Cash", MoneyDisplayValue ? MoneyDisplayValue->cash : 0},
      {"Country", UserDataValue->Country},
      {"DateTime", now.ToString("yyyy-MM-dd HH:mm:ss")},
  };
  // The name is captured by copy because the callback can run after this function has returned.
  DBreference.Child("Leaderboard").Child(userId).UpdateChildrenAsync(std::move(entry)).Then(
      [name](const sdk::TaskState<void>& done) {
        if (!done.ok()) {
          Debug::Log("Leaderboard Error" + done.error());
          return;
        }
        Debug::Log("Saved Leaderboard for " + name + "!");
        if (DataLogManager* log = DataLogManager::Instance()) log->LoadData();
      });
}

void DataLogManager::LoadData() {
  RankManager* ranks = Ranks("at the load");
  if (!ranks) return;
  // Cleared before the query, so a missing database or a failed read leaves an empty list and not
  // old rows.
  ranks->ClearList();
  if (!DBreference) return;
  BoardQuery(DBreference, kBoardRows).GetValueAsync().Then(
      [](const sdk::TaskState<sdk::DataSnapshot>& read) {
        if (!read.ok()) {
          Debug::Log("Error" + read.error());
          return;
        }
        RankManager* ranks = Ranks("at the answer");
        if (!ranks) return;
        // The temporary vector lives until the loop ends, so its ranks can be moved out.
        for (Rank& rank : BoardRanks(read.value())) ranks->AddRankData(std::move(rank));
      });
}

}  // namespace game
