#pragma once
#include <vector>

#include "engine/extras/spline/bezier_spline.h"
#include "game/base/game_namespace.h"

namespace game {

// Samples splines at equal arc steps and moves point lists between local and world space.
struct SplinePointTools {
  // length / space, truncated, plus 1; 0 for a space of 0 or less (or a missing spline).
  static int GetPointNum(const BezierSpline* spline, float space);
  // `count` points at equal arc steps from the start, the last one at the end; empty for a
  // count below 1 (or a missing spline); with 1, only the end point.
  static std::vector<Vector3> GetPointsOnSpline(const BezierSpline* spline, int count);
  static std::vector<Vector3> _ConvertPosToWorld(const std::vector<Vector3>& localVecs, const Transform* convertTrans);
  static std::vector<Vector3> _ConvertPosToLocal(const std::vector<Vector3>& worldVecs, const Transform* convertTrans);
};

}  // namespace game
