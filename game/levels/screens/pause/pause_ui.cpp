/*
 * Ties the clock and the run's hold to the panel being enabled, so showing or hiding the object is
 * all a caller has to do. The two buttons hand over to the level flow and do nothing without one.
 */
#include "game/levels/screens/pause/pause_ui.h"

#include "game/levels/flow/level_controller.h"
#include "game/levels/screens/run_hold.h"

namespace game {

void PauseUI::OnEnable() {
  Time::SetTimeScale(0);
  RunHold::Hold(this);
}

void PauseUI::OnDisable() {
  Time::SetTimeScale(1);
  // Only the panel's own switching off asks for driving again; if it is still active itself, as
  // when a parent is hidden, the gate stays shut.
  RunHold::Release(this, !gameObject()->activeSelf());
}

void PauseUI::RestartLevel() {
  if (LevelController* flow = LevelController::Instance()) flow->LoadDeliverySceneMain();
}

void PauseUI::ToMainMenu() {
  if (LevelController* flow = LevelController::Instance()) flow->ToMainMenu();
}

const NamedOperations* PauseUI::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<PauseUI>({
      {"RestartLevel", &PauseUI::RestartLevel},
      {"ToMainMenu", &PauseUI::ToMainMenu},
  });
  return &ops;
}

}  // namespace game
