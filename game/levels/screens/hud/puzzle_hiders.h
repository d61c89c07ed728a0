#pragma once
#include "game/base/game_namespace.h"

namespace game {

// Hides its object while a puzzle scene runs over the level and shows it again when the puzzle
// ends (LevelController::OnPuzzleTrigger); it listens from creation to destruction, hidden or not.
class DeliverToPuzzleController : public Behaviour {
 public:
  void SetPuzzle(bool isPuzzleStart) { gameObject()->SetActive(!isPuzzleStart); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// A hint that goes for good at the first puzzle start or end.
class UIDeliveryLoadControl : public Behaviour {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Hide(bool) { gameObject()->SetActive(false); }
};

}  // namespace game
