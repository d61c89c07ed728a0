#pragma once
#include <vector>

#include "engine/extras/vcam/virtual_camera.h"
#include "game/delivery/vehicles.h"
#include "game/foundation/static_instance.h"

namespace game {

// Switches between the camera that follows the vehicle and a customer's camera.
class DeliveryCameraManager : public StaticInstance<DeliveryCameraManager> {
 public:
  Ref<VirtualCamera> vehicleFollowCam;
  std::vector<Ref<VirtualCamera>> otherCams;

  // The follow camera follows and looks at the vehicle (called by the spawner).
  void _SetFollowVehicle(Vehicles* vehicles);
};

}  // namespace game
