#pragma once
#include "engine/anim/animator.h"
#include "game/base/game_namespace.h"

namespace game {

// Enters the state unless the animator is already in it: figures that hold a result pose ask for
// it every frame, and a state entered again starts over.
void PlayState(Animator* animator, const char* state);

}  // namespace game
