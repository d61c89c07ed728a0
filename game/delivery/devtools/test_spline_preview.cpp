/*
 * Derives a point count from the spline and the spacing, then samples that many points, replacing
 * the earlier list.
 */
#include "game/delivery/devtools/test_spline_preview.h"

#include "game/delivery/devtools/dev_log.h"
#include "game/delivery/road/spline_point_tools.h"

namespace game {

void TestSplinePreview::_GetMoveList() {
  if (!spline) {
    DevLog::MissingField(*this, "TestSplinePreview", "spline");
    return;
  }
  moveList = SplinePointTools::GetPointsOnSpline(spline.get(), SplinePointTools::GetPointNum(spline.get(), kSpace));
}

}  // namespace game
