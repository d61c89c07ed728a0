#pragma once
#include "game/base/game_namespace.h"

namespace game {

// The defeat panel's play again: the press shows the skip rewarded ad when it has loaded; its
// reward has the level flow reload this puzzle's own scene, which starts afresh at its start
// button. No event, no record, no mission log: the delivery objects stay hidden. A scene
// reloads once, however many rewards come.
class playAgain : public Behaviour {
 public:
  void _playAgain_btnDown();

  const NamedOperations* Operations() const override;

 private:
  void _showRewardAds_playAgain();
  void _rewardDone_playAgain();

  bool reloaded_ = false;
};

}  // namespace game
