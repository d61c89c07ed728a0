/*
 * Scans a map's lane entries once, keeping the nearest that passes both facing tests.
 */
#include "game/delivery/road/lane_pick.h"

#include "game/delivery/road/horizontal_facing.h"
#include "game/delivery/road/map.h"

namespace game {

WayDetector* PickLaneBehind(const Map& map, const Transform& marker) {
  const Vector3 ahead = marker.TransformPoint({0, 0, 0.25f});
  const Vector3 here = marker.position();
  WayDetector* best = nullptr;
  float bestDistance = 0;
  for (const Ref<WayDetector>& lane : map.wayDetectors) {
    if (!lane) continue;
    const Transform& t = *lane->transform();
    // With the marker at the origin facing +z, a lane at (0, 0, -3) facing +z scores 1 and -1 and
    // stays in, at distance 3.
    if (!(HorizontalFacingValue(t, ahead) > 0) || !(HorizontalFacingValue(marker, t.position()) < 0)) continue;
    const float distance = Vector3::Distance(here, t.position());
    if (!best || distance < bestDistance) {
      best = lane.get();
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace game
