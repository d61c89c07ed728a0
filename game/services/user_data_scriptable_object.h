#pragma once
#include <string>

#include "game/base/game_namespace.h"

namespace game {

// The player's user data, shared by every scene: filled by the analytics manager at start-up,
// read by the loading screen, the records and the leaderboard.
class UserDataScriptableObject : public DataAsset {
 public:
  std::string DateTime;
  std::string UserID;
  std::string RankingName;
  std::string Country;
};

}  // namespace game
