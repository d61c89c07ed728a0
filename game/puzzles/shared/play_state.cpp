/*
 * Compares state names before playing; a null animator is ignored.
 */
#include "game/puzzles/shared/play_state.h"

namespace game {

void PlayState(Animator* animator, const char* state) {
  if (animator && !animator->GetCurrentStateInfo().IsName(state)) animator->Play(state);
}

}  // namespace game
