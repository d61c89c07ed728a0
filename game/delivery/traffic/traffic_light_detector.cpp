/*
 * Decides by the sign of the horizontal facing value, measured from this object's own transform.
 */
#include "game/delivery/traffic/traffic_light_detector.h"

#include "game/delivery/road/horizontal_facing.h"

namespace game {

bool TrafficLightDetector::_CheckPositionIsFacing(Vector3 checkPos) const {
  return HorizontalFacingValue(*transform(), checkPos) >= 0;
}

}  // namespace game
