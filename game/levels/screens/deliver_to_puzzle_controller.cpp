/*
 * Turns the puzzle event into its object's active flag; subscribing in Awake, not on enable, keeps
 * the handler while the object is hidden, so the end event can show it again.
 */
#include "game/levels/screens/deliver_to_puzzle_controller.h"

#include "game/levels/flow/level_controller.h"

namespace game {

void DeliverToPuzzleController::Awake() {
  LevelController::OnPuzzleTrigger.Add(this, &DeliverToPuzzleController::SetPuzzle);
}

void DeliverToPuzzleController::OnDestroy() {
  LevelController::OnPuzzleTrigger.Remove(this, &DeliverToPuzzleController::SetPuzzle);
}

void DeliverToPuzzleController::SetPuzzle(bool isPuzzleStart) { gameObject()->SetActive(!isPuzzleStart); }

}  // namespace game
