/*
 * Derives a road piece's id from its position; height is ignored, so stacked pieces share one.
 */
#include "game/delivery/road/road_path.h"

#include "game/delivery/road/road_id.h"

namespace game {

void RoadPath::_GenID() {
  Vector3 p = transform()->position();
  roadID = RoadCoordinateId({p.x, p.z});
}

}  // namespace game
