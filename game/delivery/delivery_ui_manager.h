#pragma once
#include "game/delivery/end_game_ui.h"
#include "game/delivery/puzzle_ui.h"
#include "game/foundation/static_instance.h"

namespace game {

// Holds the delivery scene's puzzle offer and win screen, and hides both at each run's set-up.
class DeliveryUIManager : public StaticInstance<DeliveryUIManager> {
 public:
  Ref<PuzzleUI> puzzleUI;
  Ref<EndGameUI> endGameUI;

  // The offer's popup and the win screen's object become inactive.
  void _GameplaySetup();
  // Shows or hides the win screen's object.
  void _ActiveEndGameUI(bool active);
};

}  // namespace game
