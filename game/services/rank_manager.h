#pragma once
#include <string>
#include <vector>

#include "game/base/static_instance.h"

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
