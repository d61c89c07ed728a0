#pragma once
#include "game/base/game_namespace.h"

namespace game {

class VehicleTrap;

// A traffic car's stop-line sensor. While a stop line (TrafficLightDetector) stays in its trigger,
// and the car is neither at a road end nor turning back: a green light, or a body level with the
// line or past it, lets the car drive (move true); a red light with the body still before the
// line stops it. So a stopped car drives on as soon as its light turns green, and a car that has
// crossed the line keeps going.
class VehicleTrapTraficLightDetect : public Behaviour {
 public:
  Ref<VehicleTrap> vehicleTrap;

  void OnTriggerStay(Collider* other) override;
};

}  // namespace game
