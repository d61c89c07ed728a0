#pragma once
#include <string>
#include <vector>

#include "game/base/static_instance.h"
#include "sdk/database/realtime_database.h"

namespace game {

// One row of the board, as the database gave it (a missing child is "").
class Rank {
 public:
  Rank(std::string name, std::string country, std::string point)
      : name(std::move(name)), country(std::move(country)), point(std::move(point)) {}
  std::string name;
  std::string country;
  std::string point;
};

class RankData {
 public:
  std::vector<Rank> ranks;
};

// The board's read: the "Leaderboard" children with the 50 highest "RankingPoint"s (the last 50 in
// the database's ascending order), and its rows highest first, each child read as its text.
sdk::DatabaseQuery BoardQuery(const sdk::DatabaseReference& root, int rows = 50);
std::vector<Rank> BoardRanks(const sdk::DataSnapshot& board);

// The board's rows of the last load, on the persistent "DataLog" object.
class RankManager : public StaticInstance<RankManager> {
 public:
  RankData _rankData;

  void ClearList() { _rankData.ranks.clear(); }
  void AddRankData(Rank _rank) { _rankData.ranks.push_back(std::move(_rank)); }
  const std::vector<Rank>& GetRank() const { return _rankData.ranks; }

 protected:
  void Awake() override {
    StaticInstance<RankManager>::Awake();
    _rankData = RankData{};
  }
};

}  // namespace game
