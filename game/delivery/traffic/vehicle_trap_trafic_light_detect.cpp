/*
 * Sets the car's move flag on each stay event from the light's colour and the body's place
 * relative to the line.
 */
#include "game/delivery/traffic/vehicle_trap_trafic_light_detect.h"

#include "engine/physics/collider.h"
#include "game/delivery/traffic/traffic_light_detector.h"
#include "game/delivery/traffic/vehicle_trap.h"

namespace game {

void VehicleTrapTraficLightDetect::OnTriggerStay(Collider* other) {
  const TrafficLightDetector* line = other ? other->GetComponent<TrafficLightDetector>() : nullptr;
  if (!line || !vehicleTrap || vehicleTrap->onEndWay || vehicleTrap->rotBack) return;
  const Transform* body = vehicleTrap->meshContainer ? vehicleTrap->meshContainer.get() : vehicleTrap->transform();
  const bool red = line->trafficLight && line->trafficLight->isRed;
  // A line with no light assigned counts as not red. The facing test matters only on red.
  vehicleTrap->move = !red || line->_CheckPositionIsFacing(body->position());
}

}  // namespace game
