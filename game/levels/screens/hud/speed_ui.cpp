/*
 * Reads the vehicle and the driving input afresh each frame and shows their product as a whole
 * km/h, cut toward zero: a top speed of 90 at 0.55 throttle shows 49.
 */
#include "game/levels/screens/hud/speed_ui.h"

#include "game/delivery/following/movement_driver.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

void SpeedUI::LateUpdate() {
  const VehiclesManager* spawner = VehiclesManager::Instance();
  const MovementDriver* input = MovementDriver::Instance();
  const Vehicles* vehicle = spawner ? spawner->spawnedVehicle.get() : nullptr;
  if (!vehicle || !input || !input->canMove) return;
  const int kmh = static_cast<int>(vehicle->maxKmH * input->_GetSpeedValue());
  if (kmh == shown_) return;
  shown_ = kmh;
  if (speedTmp) speedTmp->SetText(std::to_string(kmh));
}

}  // namespace game
