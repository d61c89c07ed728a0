#pragma once
#include "game/base/game_namespace.h"

namespace game {

// On the delivery scene's managers root: hides its object while a puzzle plays and shows it
// again when the puzzle ends, so the run controller under it hears the return in its enable
// step. It listens from its creation to its destruction, hidden or not.
class DeliverToPuzzleController : public Behaviour {
 public:
  void SetPuzzle(bool isPuzzleStart);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
