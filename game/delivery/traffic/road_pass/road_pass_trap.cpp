/*
 * Alternates walking and waiting, with waitingAtEnd_ kept apart from move so that a pedestrian
 * stopped from outside is not taken for one resting.
 */
#include "game/delivery/traffic/road_pass/road_pass_trap.h"

namespace game {

void RoadPassTrap::Update() {
  if (defaultSet) _Default();
  _LookFollowPath();
  _MoveFollowPath();
  _TimeCount();
}

void RoadPassTrap::_Default() {
  defaultSet = false;
  move = true;
  curDelay = 0;
  // Left true from before a re-enable, this would let _TimeCount restart a pedestrian hit on its
  // first walk.
  waitingAtEnd_ = false;
  PlaceWalker(meshContainer.get(), movePoints, curMovePoints);
}

void RoadPassTrap::_LookFollowPath() { TurnWalker(meshContainer.get(), curMovePoints, turnMemo_); }

void RoadPassTrap::_MoveFollowPath() {
  if (!move) return;
  if (!curMovePoints.empty()) {
    WalkStep(meshContainer.get(), curMovePoints, speed * Time::deltaTime());
    return;
  }
  move = false;
  curDelay = delayTime;
  waitingAtEnd_ = true;
  isMoveBack = !isMoveBack;
  NextWalk(movePoints, isMoveBack, curMovePoints);
}

void RoadPassTrap::_TimeCount() {
  if (!waitingAtEnd_) return;
  if (trafficLight && !trafficLight->isRed) return;
  if (curDelay > 0) curDelay -= Time::deltaTime();
  // With 0.01 s left and a 0.016 s frame, the wait falls to -0.006 and ends now.
  if (curDelay > 0) return;
  move = true;
  curDelay = 0;
  waitingAtEnd_ = false;
}

}  // namespace game
