#include "game/delivery/vehicle/animator_reset.h"

namespace game {

void ResetAnimator(Animator* animator) {
  if (!animator) return;
  // Fetched first, because after SetController(nullptr) the animator can no longer supply it; with
  // no controller set, the switching around it still runs.
  AnimatorControllerPtr controller = animator->runtimeAnimatorController();
  animator->SetEnabled(true);
  animator->SetController(nullptr);
  animator->SetEnabled(false);
  animator->SetController(std::move(controller));
  animator->SetEnabled(true);
}

}  // namespace game
