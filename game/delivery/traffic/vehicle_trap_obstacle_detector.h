#pragma once
#include "game/delivery/traffic/vehicle_trap_sensor.h"

namespace game {

// A trigger on one side of a traffic car's front. It sorts the hazard markers inside it: other
// traffic cars (markers on objects tagged "vehicleTrap") into vehicleTrapList, every other
// obstacle into trapHitList. The car swerves left for an obstacle in its right sensor when the
// left one is clear, and waits behind a car in its right sensor.
class VehicleTrapObstacleDetector : public VehicleTrapSensor {
 public:
  static constexpr const char* kVehicleTrapTag = "vehicleTrap";

  float dist = 4;  // not read by the code
  TrapHitList trapHitList;
  TrapHitList vehicleTrapList;

 protected:
  // A marker not tagged "vehicleTrap" joins trapHitList, one tagged so joins vehicleTrapList,
  // each once.
  void _DetectTrap(Collider* col) override;
  void ForgetMarker(const TrapHit* marker) override;
  void ForgetGoneMarkers() override;
  void ForgetAll() override;
};

}  // namespace game
