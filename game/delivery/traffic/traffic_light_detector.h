#pragma once
#include "game/base/game_namespace.h"
#include "game/delivery/traffic/traffic_light.h"

namespace game {

// A traffic light's stop line: a trigger across the lane before the light, its forward along the
// driving direction past the line. The traffic cars' stop-line sensor (VehicleTrapTraficLightDetect)
// asks it whether a car is still before the line.
class TrafficLightDetector : public Behaviour {
 public:
  Ref<TrafficLight> trafficLight;

  // The point is level with the line or past it in the driving direction: the line's horizontal
  // facing value toward it is 0 or more (a point exactly abreast counts as past).
  bool _CheckPositionIsFacing(Vector3 checkPos) const;
};

}  // namespace game
