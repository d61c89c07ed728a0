/*
 * Both components stay subscribed until OnDestroy, not merely until disabled, because
 * DeliverToPuzzleController switches off its own object and must still hear the puzzle's end to
 * show it again.
 */
#include "game/levels/screens/hud/puzzle_hiders.h"

#include "game/levels/flow/level_controller.h"

namespace game {

void DeliverToPuzzleController::Awake() { LevelController::OnPuzzleTrigger.Add(this, &DeliverToPuzzleController::SetPuzzle); }

void DeliverToPuzzleController::OnDestroy() {
  LevelController::OnPuzzleTrigger.Remove(this, &DeliverToPuzzleController::SetPuzzle);
}

void UIDeliveryLoadControl::Start() { LevelController::OnPuzzleTrigger.Add(this, &UIDeliveryLoadControl::Hide); }

void UIDeliveryLoadControl::OnDestroy() { LevelController::OnPuzzleTrigger.Remove(this, &UIDeliveryLoadControl::Hide); }

}  // namespace game
