#pragma once
#include "game/base/static_instance.h"
#include "game/delivery/run/run_screens.h"

namespace game {

// Holds the delivery scene's puzzle offer and win screen, and hides both at each run's set-up.
class DeliveryUIManager : public StaticInstance<DeliveryUIManager> {
 public:
  Ref<PuzzleOfferScreen> puzzleUI;
  Ref<EndGameScreen> endGameUI;

  // The offer's popup and the win screen's object become inactive.
  void _GameplaySetup();
  // Shows or hides the win screen's object.
  void _ActiveEndGameUI(bool active);
};

}  // namespace game
