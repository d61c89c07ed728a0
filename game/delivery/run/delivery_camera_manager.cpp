/*
 * Moves the live view by priorities alone, with otherCams as the list of cameras that must be
 * lowered again.
 */
#include "game/delivery/run/delivery_camera_manager.h"

#include <algorithm>

namespace game {

void DeliveryCameraManager::_SetCamToNPC(VirtualCamera* cam) {
  if (!cam) return;  // no camera to raise: the view stays where it is
  if (vehicleFollowCam) vehicleFollowCam->SetPriority(kIdlePriority);
  for (const Ref<VirtualCamera>& other : otherCams) {
    if (other) other->SetPriority(kIdlePriority);
  }
  // Raising comes after the loop, because a camera already in otherCams has just been lowered to 0
  // there.
  cam->SetPriority(kLivePriority);
  const bool known = std::any_of(otherCams.begin(), otherCams.end(), [cam](const Ref<VirtualCamera>& c) { return c.get() == cam; });
  if (!known) otherCams.emplace_back(cam);
}

void DeliveryCameraManager::_BackToFollowCam() {
  if (vehicleFollowCam) vehicleFollowCam->SetPriority(kLivePriority);
  for (const Ref<VirtualCamera>& other : otherCams) {
    if (other) other->SetPriority(kIdlePriority);
  }
  // Emptied only after the lowering loop, since this list is how the class finds the cameras it
  // raised.
  otherCams.clear();
}

void DeliveryCameraManager::_SetFollowVehicle(Vehicles* vehicles) {
  if (!vehicleFollowCam || !vehicles) return;
  vehicleFollowCam->SetFollow(vehicles->transform());
  vehicleFollowCam->SetLookAt(vehicles->transform());
}

}  // namespace game
