/*
 * Samples a spline into evenly spaced points and converts point lists between spaces. GetPointNum
 * turns a spacing into a count that GetPointsOnSpline accepts.
 */
#include "game/delivery/road/spline_point_tools.h"

#include <cmath>

namespace game {

int SplinePointTools::GetPointNum(const BezierSpline* spline, float space) {
  // Written as a negated test so that NaN is refused as well.
  if (!spline || !(space > 0)) return 0;
  // A length of 10 with a space of 3 gives 3 whole gaps, hence 4 points.
  float count = std::trunc(spline->length() / space);
  // Checked before the cast, since converting a float outside int's range is undefined.
  if (!std::isfinite(count) || count > 1e7f) return 0;
  return static_cast<int>(count) + 1;
}

std::vector<Vector3> SplinePointTools::GetPointsOnSpline(const BezierSpline* spline, int count) {
  std::vector<Vector3> points;
  if (!spline || count < 1) return points;
  points.reserve(static_cast<size_t>(count));
  if (count > 1) {
    // `count` points enclose count - 1 gaps: 5 points on a length of 12 are 3 apart.
    float step = spline->length() / static_cast<float>(count - 1);
    float t = 0;
    for (int i = 0; i < count - 1; ++i) {
      points.push_back(spline->GetPoint(t));
      spline->MoveAlongSpline(t, step, 3);
    }
  }
  // The end is read at exactly 1, so errors gathered while stepping cannot shift it.
  points.push_back(spline->GetPoint(1));
  return points;
}

std::vector<Vector3> SplinePointTools::_ConvertPosToWorld(const std::vector<Vector3>& localVecs, const Transform* convertTrans) {
  if (!convertTrans) return localVecs;
  std::vector<Vector3> out;
  out.reserve(localVecs.size());
  for (const Vector3& v : localVecs) out.push_back(convertTrans->TransformPoint(v));
  return out;
}

std::vector<Vector3> SplinePointTools::_ConvertPosToLocal(const std::vector<Vector3>& worldVecs, const Transform* convertTrans) {
  if (!convertTrans) return worldVecs;
  std::vector<Vector3> out;
  out.reserve(worldVecs.size());
  for (const Vector3& v : worldVecs) out.push_back(convertTrans->InverseTransformPoint(v));
  return out;
}

}  // namespace game
