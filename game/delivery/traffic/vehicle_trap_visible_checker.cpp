/*
 * Turns a renderer's visibility callbacks into the car's showed flag, which decides whether losing
 * sight calls _Deactive.
 */
#include "game/delivery/traffic/vehicle_trap_visible_checker.h"

namespace game {

void VehicleTrapVisibleChecker::OnBecameVisible() {
  if (vehicleTrap && !vehicleTrap->defaultSet) vehicleTrap->showed = true;
}

void VehicleTrapVisibleChecker::OnBecameInvisible() {
  if (!vehicleTrap || !vehicleTrap->showed) return;
  vehicleTrap->showed = false;
  vehicleTrap->_Deactive();
}

}  // namespace game
