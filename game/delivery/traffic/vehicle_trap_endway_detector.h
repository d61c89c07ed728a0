#pragma once
#include <string_view>
#include <vector>

#include "engine/physics/raycast_hit.h"
#include "game/delivery/traffic/vehicle_trap_sensor.h"

namespace game {

// A trigger at a traffic car's front that collects the road barriers ahead: markers whose object's
// name, in lower case, contains "ct01". Two or more of them end the road for the car.
class VehicleTrapEndwayDetector : public VehicleTrapSensor {
 public:
  static constexpr std::string_view kBarrierName = "ct01";

  float radius = 1;               // not read by the code
  std::vector<RaycastHit> hits;   // not read by the code
  TrapHitList trafficBars;

  // The object's name names a road barrier.
  static bool IsBarrierName(std::string_view name);

 protected:
  void _DetectTrap(Collider* col) override;
  void ForgetMarker(const TrapHit* marker) override { RemoveMarker(trafficBars, marker); }
  void ForgetGoneMarkers() override { RemoveGoneMarkers(trafficBars); }
  void ForgetAll() override { ClearMarkers(trafficBars); }
};

}  // namespace game
