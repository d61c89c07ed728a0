/*
 * Gives lane entries their position-based ids and bakes their splines into point lists local to
 * the lane.
 */
#include "game/delivery/road/way_detector.h"

#include "game/delivery/road/road_id.h"
#include "game/delivery/road/road_path.h"
#include "game/delivery/road/spline_point_tools.h"

namespace game {

void WayDetector::_GenID() {
  Vector3 own = transform()->position();
  if (!roadPath) {
    wayID = RoadCoordinateId({own.x, own.z});
    return;
  }
  Vector3 road = roadPath->transform()->position();
  // A piece at x 10, z 20 with an entry at x 12, z 20 gives "10_20_12_20".
  wayID = RoadCoordinateId({road.x, road.z, own.x, own.z});
}

namespace {
void Bake(const std::vector<Ref<BezierSpline>>& splines, int count, const Transform* lane, std::vector<MovePathInfo>& out) {
  for (const Ref<BezierSpline>& spline : splines) {
    if (!spline) continue;
    // Points are stored relative to the lane, so they follow it when it is moved or rotated after
    // baking.
    out.push_back({SplinePointTools::_ConvertPosToLocal(SplinePointTools::GetPointsOnSpline(spline.get(), count), lane)});
  }
}
}  // namespace

void WayDetector::_GenerateInfos() {
  if (!genInfos) return;
  genInfos = false;
  // Bake only appends, so without clearing a second bake would double the paths.
  straightLocalInfos.clear();
  turnLocalInfos.clear();
  Bake(straightBeziers, curveStraight ? kCurvedPoints : kStraightPoints, transform(), straightLocalInfos);
  Bake(turnBeziers, kCurvedPoints, transform(), turnLocalInfos);
}

}  // namespace game
