/*
 * Arms a hazard's collider through a pending flag and passes a contact on to the spawned vehicle's
 * DeliveryMovement.
 */
#include "game/delivery/triggers/trap_hit.h"

#include "engine/physics/collider.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

void TrapHit::_SetUP() {
  if (!setup) return;
  // Dropped so that later frames do not switch a collider back on after a crash has hidden it.
  setup = false;
  if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(true);
}

void TrapHit::_SetVehicleCrash() {
  VehiclesManager* spawner = VehiclesManager::Instance();
  Vehicles* vehicle = spawner ? spawner->spawnedVehicle.get() : nullptr;
  if (DeliveryMovement* follower = vehicle ? vehicle->GetComponent<DeliveryMovement>() : nullptr) {
    follower->_SetCrash(transform());
  }
  // Reached even when there was no vehicle to crash.
  if (!hideCollider) return;
  if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

}  // namespace game
