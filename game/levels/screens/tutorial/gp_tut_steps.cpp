/*
 * Passes a tap on unless the step was enabled in this same frame; otherwise one tap could run
 * through several steps.
 */
#include "game/levels/screens/tutorial/gp_tut_steps.h"

#include "game/levels/screens/screen_input.h"

namespace game {

void GpTutStep::Update() {
  if (Time::frameCount() == shownFrame_ || !TappedThisFrame()) return;
  if (gPTutController) gPTutController->_NextStep();
}

}  // namespace game
