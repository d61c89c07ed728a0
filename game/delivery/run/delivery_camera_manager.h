#pragma once
#include <vector>

#include "engine/extras/vcam/virtual_camera.h"
#include "game/base/static_instance.h"
#include "game/shared/vehicles.h"

namespace game {

// Switches between the camera that follows the vehicle and a customer's camera by virtual-camera
// priorities: kLivePriority for the live camera, kIdlePriority for every other.
class DeliveryCameraManager : public StaticInstance<DeliveryCameraManager> {
 public:
  Ref<VirtualCamera> vehicleFollowCam;
  std::vector<Ref<VirtualCamera>> otherCams;  // customer cameras raised since the last return

  static constexpr int kLivePriority = 10;
  static constexpr int kIdlePriority = 0;

  // The customer's camera goes live: the follow camera and every other camera are lowered
  // first, then `cam` is raised and remembered once, so a repeated camera stays the live one.
  // Without a camera nothing changes.
  void _SetCamToNPC(VirtualCamera* cam);
  // The follow camera goes live again, the customer cameras are lowered and forgotten.
  void _BackToFollowCam();
  // The follow camera follows and looks at the vehicle (called by the spawner).
  void _SetFollowVehicle(Vehicles* vehicles);
};

}  // namespace game
