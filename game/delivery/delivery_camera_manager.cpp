/*
 * Makes a vehicle's transform both the follow and look-at target, leaving the camera unchanged
 * when either is missing.
 */
#include "game/delivery/delivery_camera_manager.h"

namespace game {

void DeliveryCameraManager::_SetFollowVehicle(Vehicles* vehicles) {
  if (!vehicleFollowCam || !vehicles) return;
  vehicleFollowCam->SetFollow(vehicles->transform());
  vehicleFollowCam->SetLookAt(vehicles->transform());
}

}  // namespace game
