/*
 * Crashes the spawned vehicle depending on the lane and branch it holds at the moment of contact.
 */
#include "game/delivery/triggers/way3_trap.h"

#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

void Way3Trap::_SetVehicleCrash() {
  VehiclesManager* spawner = VehiclesManager::Instance();
  Vehicles* vehicle = spawner ? spawner->spawnedVehicle.get() : nullptr;
  DeliveryMovement* follower = vehicle ? vehicle->GetComponent<DeliveryMovement>() : nullptr;
  // Without a current lane there is no junction to judge, so the contact does nothing here.
  if (!follower || !follower->curWayDetector) return;
  const WayDetector& lane = *follower->curWayDetector;
  // Counts must match exactly: one straight and two turn lists pass, one and one do not.
  const bool threeWay = lane.straightLocalInfos.size() == 1 && lane.turnLocalInfos.size() == 2;
  if (threeWay && follower->waySelected == WayEnum::straight) follower->_SetCrash(transform());
}

}  // namespace game
