/*
 * Sets up a delivery run in a fixed order, vehicles first, then the driver, then the hand-over
 * record, skipping whichever of them is absent.
 */
#include "game/delivery/delivery_controller.h"

#include "game/delivery/movement_driver.h"
#include "game/delivery/vehicles_manager.h"

namespace game {

void DeliveryController::_SpawnedMapGamePlaysetup() {
  if (VehiclesManager* spawner = VehiclesManager::Instance()) spawner->_GameplaySetup();
  if (MovementDriver* driver = MovementDriver::Instance()) driver->_GameplaySetup();
  if (deliveryDataTransferObj) deliveryDataTransferObj->_ResetDelivery();
}

}  // namespace game
