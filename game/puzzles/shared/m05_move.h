#pragma once
#include <vector>

#include "game/base/game_namespace.h"

namespace game {

// A puzzle figure that moves along waypoints once its puzzle has started. Every mover's start
// step lowers the class-wide start flag, places its object on waypoint 0 and, unless told
// otherwise, takes the last waypoint as the end point that its users test. Each physics step,
// while the flag stands, it moves straight towards waypoint `i` by at most `_speed` x the step:
//   loop mode  - on reaching waypoint i (closer than kArrival) it heads for i + 1 facing x scale
//                -1, and from the last back to 0 facing x scale 1, for ever;
//   one-way    - it heads for the next waypoint on reaching one, and stays on the last.
// A figure reaches a waypoint in one step and turns to the next in the following one. A mover
// without waypoints does nothing.
class m05_move : public Behaviour {
 public:
  std::vector<Ref<GameObject>> _points;
  bool _isMoveLoop = false;
  bool _theLastPointIsAnotherPoint = false;  // keep `_thatPointIs` as set
  int _thatPointIs = 0;  // the end point for the mover's users; the mover never reads it
  float _speed = 0;      // world units per second
  int i = 0;             // the waypoint it is heading for

  // The movers' start flag; raised by a puzzle once it has started.
  static inline bool _gameStart = false;

  static constexpr float kArrival = 0.01f;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  Vector3 PointAt(int index) const;
  int pointCount() const { return static_cast<int>(_points.size()); }
};

}  // namespace game
