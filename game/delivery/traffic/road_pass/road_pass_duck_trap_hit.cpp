/*
 * Turns a vehicle's entry into the duck's trigger into a crash, provided the player can steer.
 */
#include "game/delivery/traffic/road_pass/road_pass_duck_trap_hit.h"

#include "engine/physics/collider.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

void RoadPassDuckTrapHit::OnTriggerEnter(Collider* other) {
  if (!other || !other->GetComponent<VehicleColliderDetector>()) return;
  const MovementDriver* input = MovementDriver::Instance();
  if (!input || !input->canMove) return;
  const VehiclesManager* spawner = VehiclesManager::Instance();
  // The crash goes to the spawner's current vehicle; the entering collider only shows that a
  // vehicle touched the duck. If the vehicle or its follower is missing, nothing happens.
  Vehicles* vehicle = spawner ? spawner->spawnedVehicle.get() : nullptr;
  if (DeliveryMovement* follower = vehicle ? vehicle->GetComponent<DeliveryMovement>() : nullptr) follower->_SetCrash(transform());
}

}  // namespace game
