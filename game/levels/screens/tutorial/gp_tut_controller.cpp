/*
 * Walks through the steps by index and keeps the done flag in the preferences. _NextStep both
 * advances and ends: with 3 steps curStep runs 0, 1, 2, and the call that makes it 3 hides them
 * all and finishes the tutorial.
 */
#include "game/levels/screens/tutorial/gp_tut_controller.h"

#include "game/services/data_log_manager.h"

namespace game {

int GPTutController::_GetTutStats() const { return Prefs::GetInt(tut, 0); }

void GPTutController::_SetTutStats() {
  Prefs::SetInt(tut, 1);
  Prefs::Save();
}

void GPTutController::_SetActiveTut() {
  if (_GetTutStats() == 1) {
    gameObject()->SetActive(false);
    return;
  }
  // _NextStep adds one before showing, so -1 brings up step 0.
  curStep = -1;
  _NextStep();
}

void GPTutController::_NextStep() {
  curStep += 1;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    if (steps[i]) steps[i]->SetActive(i == curStep);
  }
  if (curStep < static_cast<int>(steps.size())) return;
  // The event goes with the storing of the flag, so once.
  const bool wasDone = _GetTutStats() == 1;
  _SetTutStats();
  if (DataLogManager* log = DataLogManager::Instance(); log && !wasDone) log->SendTutorialCompletedEvent();
  gameObject()->SetActive(false);
}

}  // namespace game
