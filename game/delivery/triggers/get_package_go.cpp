/*
 * Uses get as a latch: set before the bag count rises, it turns repeat calls away until OnEnable
 * clears it.
 */
#include "game/delivery/triggers/get_package_go.h"

#include "game/delivery/run/delivery_controller.h"

namespace game {

void GetPackageGO::OnEnable() {
  get = false;
  if (meshContainer) meshContainer->SetActive(true);
}

void GetPackageGO::_GetPackage() {
  if (get) return;
  get = true;
  if (DeliveryController* controller = DeliveryController::Instance()) ++controller->deliveryInBag;
  if (meshContainer) meshContainer->SetActive(false);
}

}  // namespace game
