#pragma once
#include <vector>

#include "game/base/game_namespace.h"
#include "game/delivery/road/follow_path.h"

namespace game {

// What the two road-pass walkers (the pedestrian RoadPassTrap and the duck RoadPassDuckTrap)
// share: way points walked back and forth, a body that walks them and turns toward them.
using WayPoints = std::vector<Ref<Transform>>;

inline constexpr float kWalkerTurnDegreesPerSecond = 180;
inline constexpr float kWalkerPointReached = 0.01f;

// Placement: the current walk becomes a copy of the way points and the body takes the first
// one's world position and rotation (the body stays where it is without one).
void PlaceWalker(Transform* body, const WayPoints& movePoints, WayPoints& curMovePoints);
// Every frame while two or more points are left, walking or not: the body turns toward the
// second one, at its own height, by the shared heading rule at 180 degrees per second of frame
// time. `memo` is the walker's own.
void TurnWalker(Transform* body, const WayPoints& curMovePoints, HeadingTurnMemo& memo);
// One frame of a walk: the body moves straight toward the first point by at most `distance`,
// without passing it, and the point is dropped once the body is within 0.01 units. A way point
// that no longer exists is dropped at once.
void WalkStep(Transform* body, WayPoints& curMovePoints, float distance);
// The points of the next walk: the way points in order, or reversed.
void NextWalk(const WayPoints& movePoints, bool reversed, WayPoints& curMovePoints);

}  // namespace game
