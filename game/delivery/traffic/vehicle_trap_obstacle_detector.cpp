/*
 * Sorts each marker met in the trigger into one of two lists by its object's tag, so the car can
 * tell what to swerve around from what to wait behind.
 */
#include "game/delivery/traffic/vehicle_trap_obstacle_detector.h"

#include "engine/physics/collider.h"

namespace game {

void VehicleTrapObstacleDetector::_DetectTrap(Collider* col) {
  if (!col || IsOwnCollider(col)) return;
  TrapHit* marker = col->GetComponent<TrapHit>();
  if (!marker) return;
  TrapHitList& list = marker->gameObject()->CompareTag(kVehicleTrapTag) ? vehicleTrapList : trapHitList;
  if (ContainsMarker(list, marker)) return;
  list.emplace_back(marker);
  MarkerTaken();
}

void VehicleTrapObstacleDetector::ForgetMarker(const TrapHit* marker) {
  // Tries both lists instead of reading the tag again; removing a marker that is not in a list
  // changes nothing.
  RemoveMarker(trapHitList, marker);
  RemoveMarker(vehicleTrapList, marker);
}

void VehicleTrapObstacleDetector::ForgetGoneMarkers() {
  RemoveGoneMarkers(trapHitList);
  RemoveGoneMarkers(vehicleTrapList);
}

void VehicleTrapObstacleDetector::ForgetAll() {
  ClearMarkers(trapHitList);
  ClearMarkers(vehicleTrapList);
}

}  // namespace game
