#pragma once
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// A row of the board screen. Its labels show their texts as they are, never as markup.
class LeaderboardRow : public Behaviour {
 public:
  Ref<Text> number;
  Ref<Text> userName;
  Ref<Text> userCountry;
  Ref<Text> userPoint;
};

// The board screen: on start, one row from `rowUI` per stored row (those of the previous load),
// under its own object, numbered from 1; then a new load for the next time it opens.
class UILeaderboard : public Behaviour {
 public:
  Ref<LeaderboardRow> rowUI;

 protected:
  void Start() override;
};

}  // namespace game
