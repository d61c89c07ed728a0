/*
 * Keeps the driving gate and the driver's record of holding screens in step; without a movement
 * driver both calls do nothing.
 */
#include "game/levels/screens/run_hold.h"

#include "game/delivery/following/movement_driver.h"

namespace game {

void RunHold::Hold(Object* screen) {
  MovementDriver* input = MovementDriver::Instance();
  if (!input) return;
  input->canMove = false;
  input->_HoldRun(screen, true);
}

void RunHold::Release(Object* screen, bool reopen) {
  MovementDriver* input = MovementDriver::Instance();
  if (!input) return;
  // Let go first, or this screen's own hold would keep the gate shut.
  input->_HoldRun(screen, false);
  input->canMove = reopen && !input->_IsRunHeld() && input->crashDir == 0;
}

}  // namespace game
