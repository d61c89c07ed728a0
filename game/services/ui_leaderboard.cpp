/*
 * Fills the board screen from the rows RankManager already holds, then asks DataLogManager for a
 * fresh load.
 */
#include "game/services/ui_leaderboard.h"

#include "game/services/data_log_manager.h"
#include "game/services/rank_manager.h"

namespace game {

namespace {

void SetLiteral(const Ref<Text>& label, const std::string& text) {
  if (!label) return;
  label->richText = false;  // a name from the database is shown as written
  label->SetText(text);
}

}  // namespace

void UILeaderboard::Start() {
  RankManager* ranks = RankManager::Instance();
  // Copied by value, so the loop doesn't depend on the manager's list; with no manager the board
  // stays empty.
  const std::vector<Rank> rows = ranks ? ranks->GetRank() : std::vector<Rank>{};
  for (std::size_t i = 0; i < rows.size() && rowUI; ++i) {
    GameObject* copy = Object::Instantiate(rowUI->gameObject(), transform());
    auto* row = copy->GetComponent<LeaderboardRow>();
    if (!row) continue;
    SetLiteral(row->number, std::to_string(i + 1));
    SetLiteral(row->userName, rows[i].name);
    SetLiteral(row->userCountry, rows[i].country);
    SetLiteral(row->userPoint, rows[i].point);
  }
  // Asked for last, so the rows above come from the earlier load.
  if (DataLogManager* log = DataLogManager::Instance()) log->LoadData();
}

}  // namespace game
