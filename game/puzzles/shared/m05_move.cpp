/*
 * Moves an object along its waypoints, one bounded step per physics step, choosing the target
 * before moving.
 */
#include "game/puzzles/shared/m05_move.h"

namespace game {

Vector3 m05_move::PointAt(int index) const {
  const Ref<GameObject>& point = _points[static_cast<size_t>(index)];
  // An empty waypoint counts as the object's own position, so it is reached at once.
  return point ? point->transform()->position() : transform()->position();
}

void m05_move::Start() {
  _gameStart = false;
  if (_points.empty()) return;
  transform()->SetPosition(PointAt(0));
  if (!_theLastPointIsAnotherPoint) _thatPointIs = pointCount() - 1;
}

void m05_move::FixedUpdate() {
  if (!_gameStart || _points.empty()) return;
  // `i` is public, so an index out of range restarts at waypoint 0.
  if (i < 0 || i >= pointCount()) i = 0;
  Transform* t = transform();
  Vector3 scale = t->localScale();
  if (_isMoveLoop) {
    if (Vector3::Distance(t->position(), PointAt(i)) < kArrival) {
      ++i;
      t->SetLocalScale({-1, scale.y, scale.z});
      // With three waypoints, leaving index 2 makes `i` 3, which wraps to 0 and replaces the -1
      // facing just set.
      if (i == pointCount()) {
        i = 0;
        t->SetLocalScale({1, scale.y, scale.z});
      }
    }
  } else if (i < pointCount() - 1 && Vector3::Distance(t->position(), PointAt(i)) < kArrival) {
    ++i;
  }
  t->SetPosition(Vector3::MoveTowards(t->position(), PointAt(i), _speed * Time::deltaTime()));
}

}  // namespace game
