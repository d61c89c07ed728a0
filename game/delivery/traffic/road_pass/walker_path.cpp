/*
 * Holds walking steps that keep no state of their own: the caller's curMovePoints is the progress
 * and shrinks from the front. PlaceWalker and NextWalk fill it, WalkStep consumes it and
 * TurnWalker only reads it.
 */
#include "game/delivery/traffic/road_pass/walker_path.h"

#include "game/delivery/road/follow_path.h"

namespace game {

void PlaceWalker(Transform* body, const WayPoints& movePoints, WayPoints& curMovePoints) {
  curMovePoints = movePoints;
  if (!body || movePoints.empty() || !movePoints.front()) return;
  body->SetPositionAndRotation(movePoints.front()->position(), movePoints.front()->rotation());
}

void TurnWalker(Transform* body, const WayPoints& curMovePoints, HeadingTurnMemo& memo) {
  // On the last leg a single point is left, so the body keeps the heading it has.
  if (!body || curMovePoints.size() < 2 || !curMovePoints[1]) return;
  Vector3 target = curMovePoints[1]->position();
  target.y = body->position().y;
  TurnTowardHeading(*body, target, kWalkerTurnDegreesPerSecond * Time::deltaTime(), memo);
}

void WalkStep(Transform* body, WayPoints& curMovePoints, float distance) {
  if (!body || curMovePoints.empty()) return;
  if (!curMovePoints.front()) {
    curMovePoints.erase(curMovePoints.begin());
    return;
  }
  const Vector3 target = curMovePoints.front()->position();
  const Vector3 at = Vector3::MoveTowards(body->position(), target, distance);
  body->SetPosition(at);
  // A step longer than the way left lands on the point and loses the surplus: with 0.02 to go and
  // a step of 0.033, the other 0.013 is not carried over.
  if (Vector3::Distance(at, target) < kWalkerPointReached) curMovePoints.erase(curMovePoints.begin());
}

void NextWalk(const WayPoints& movePoints, bool reversed, WayPoints& curMovePoints) {
  curMovePoints.assign(movePoints.begin(), movePoints.end());
  if (reversed) curMovePoints.assign(movePoints.rbegin(), movePoints.rend());
}

}  // namespace game
