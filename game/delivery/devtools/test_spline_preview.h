#pragma once
#include <vector>

#include "engine/extras/spline/bezier_spline.h"
#include "game/base/game_namespace.h"

namespace game {

// Samples its spline about every 0.1 units: when it first runs (and in _GetMoveList) moveList
// becomes trunc(length / 0.1) + 1 points along the whole spline. Without a spline it says so once
// and leaves moveList alone.
class TestSplinePreview : public Behaviour {
 public:
  Ref<BezierSpline> spline;
  std::vector<Vector3> moveList;

  static constexpr float kSpace = 0.1f;

  void _GetMoveList();

 protected:
  void Start() override { _GetMoveList(); }
};

// Marks an object as a block that TestBuildScript builds on and will not build into.
class TestBuildBlock : public Behaviour {};

// A placeholder the test scenes carry; it does nothing.
class MoveAnyWhereCar : public Behaviour {};

}  // namespace game
