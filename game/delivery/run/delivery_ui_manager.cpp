/*
 * Hides the run's two screens through checked references, so set-up also works with either one
 * unassigned.
 */
#include "game/delivery/run/delivery_ui_manager.h"

namespace game {

void DeliveryUIManager::_GameplaySetup() {
  if (puzzleUI) puzzleUI->HidePopup();
  _ActiveEndGameUI(false);
}

void DeliveryUIManager::_ActiveEndGameUI(bool active) {
  if (endGameUI) endGameUI->gameObject()->SetActive(active);
}

}  // namespace game
