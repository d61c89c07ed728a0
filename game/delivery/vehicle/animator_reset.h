#pragma once
#include "engine/anim/animator.h"
#include "game/base/game_namespace.h"

namespace game {

// Puts an animation state machine back to its default state and parameter values: its
// controller is taken off and put back around a disable, and it ends enabled.
void ResetAnimator(Animator* animator);

}  // namespace game
