#pragma once
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// The victory panel's double cash: each press shows the puzzle's rewarded ad when it has loaded,
// and each reward of that ad adds `cashReward` to the run's puzzle cash (while a run controller
// lives) and writes "x4,000" on `resultText`. The button stays usable, so rewards add up.
class x2Cash : public Behaviour {
 public:
  Ref<Text> resultText;
  int cashReward = 2000;

  static constexpr const char* kResultText = "x4,000";

  void _x2RewardPuzzle_btnDown();

  const NamedOperations* Operations() const override;

 private:
  void _showRewardAds_x2();
  void _rewardDone_x2();
};

}  // namespace game
