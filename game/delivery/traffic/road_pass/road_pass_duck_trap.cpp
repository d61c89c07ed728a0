/*
 * Cycles the duck between walking and waiting, with curMovePoints as the progress of the walk.
 * WalkStep empties that list, the next frame refills it and starts the wait, and _TimeCount ends
 * the wait.
 */
#include "game/delivery/traffic/road_pass/road_pass_duck_trap.h"

namespace game {

void RoadPassDuckTrap::Update() {
  if (defaultSet) _Default();
  _LookFollowPath();
  _MoveFollowPath();
  _SetAnimations();
  _TimeCount();
}

void RoadPassDuckTrap::_Default() {
  defaultSet = false;
  move = true;
  curDelay = 0;
  PlaceWalker(meshContainer.get(), movePoints, curMovePoints);
}

void RoadPassDuckTrap::_LookFollowPath() { TurnWalker(meshContainer.get(), curMovePoints, turnMemo_); }

void RoadPassDuckTrap::_MoveFollowPath() {
  if (!move) return;
  if (curMovePoints.empty()) {
    _GetMovePoints();
    return;
  }
  WalkStep(meshContainer.get(), curMovePoints, speed * Time::deltaTime());
}

void RoadPassDuckTrap::_GetMovePoints() {
  move = false;
  curDelay = followTarget ? followTarget->curDelay : delayTime;
  isMoveBack = !isMoveBack;
  // Refilled before the wait, so _LookFollowPath can already turn the standing duck toward its way
  // back.
  NextWalk(movePoints, isMoveBack, curMovePoints);
}

void RoadPassDuckTrap::_SetAnimations() {
  if (animator) animator->SetBool(kMoveHash, move);
}

void RoadPassDuckTrap::_TimeCount() {
  if (curDelay >= 0) curDelay -= Time::fixedDeltaTime();
  // While walking, curDelay drops from 0 to just below and stays there; testing move limits the
  // restart to a standing duck.
  if (curDelay < 0 && !move) {
    move = true;
    curDelay = 0;
  }
}

}  // namespace game
