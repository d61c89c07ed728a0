#include "game/levels/screens/end_game_ui.h"

#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_controller.h"

namespace game {

int EndGameUI::StarsFor(int crashCount) {
  switch (crashCount) {
    case 0: return 3;
    case 1:
    case 2: return 2;
    case 3:
    case 4: return 1;
    default: return 0;
  }
}

int EndGameUI::CashFor(int stars) {
  switch (stars) {
    case 3: return 4000;
    case 2: return 2000;
    case 1: return 1000;
    default: return 0;
  }
}

void EndGameUI::OnEnable() {
  setup = true;
  if (MovementDriver* input = MovementDriver::Instance()) {
    input->canMove = !gameObject()->activeSelf();
    input->_HoldRun(this, true);
  }
}

void EndGameUI::OnDisable() {
  if (MovementDriver* input = MovementDriver::Instance()) {
    input->_HoldRun(this, false);
    input->canMove = gameObject()->activeSelf();  // a hidden end-game object leaves driving off
  }
}

void EndGameUI::Update() {
  if (setup) _Setup();
}

void EndGameUI::_CaculateStar() {
  DeliveryController* controller = DeliveryController::Instance();
  star = StarsFor(controller ? controller->crashCount : 0);
}

void EndGameUI::_Setup() {
  bonusCash = 0;
  setup = false;
  _CaculateStar();
  _CaculateCash();
}

}  // namespace game
