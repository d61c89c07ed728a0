/*
 * Ties a sensor's marker lists to its enabled life: enabling empties them and registers with the
 * spawner, trigger events fill and trim them, and disabling unregisters.
 */
#include "game/delivery/traffic/vehicle_trap_sensor.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/delivery/traffic/vehicle_trap.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"

namespace game {

void VehicleTrapSensor::OnEnable() {
  // Entries from before the sensor was disabled may have left without an exit event, so they are
  // not carried over.
  ForgetAll();
  VehicleTrapsManager* spawner = VehicleTrapsManager::Instance();
  if (spawner) spawner->AddSensor(this);
  sweeper_ = spawner;
  // A spawner that exists but is not active still gets the sensor registered, yet the sensor also
  // starts its own clean-up.
  if (!spawner || !spawner->isActiveAndEnabled()) StartCoroutine(CleanUpEachFrame());
}

void VehicleTrapSensor::OnDisable() {
  if (VehicleTrapsManager* spawner = VehicleTrapsManager::Instance()) spawner->RemoveSensor(this);
  sweeper_ = nullptr;
}

void VehicleTrapSensor::MarkerTaken() {
  if (VehicleTrapsManager* spawner = sweeper_.get()) spawner->MarkerTaken();
}

void VehicleTrapSensor::OnTriggerExit(Collider* other) {
  if (const TrapHit* marker = other ? other->GetComponent<TrapHit>() : nullptr) ForgetMarker(marker);
}

bool VehicleTrapSensor::IsOwnCollider(const Collider* collider) const {
  // Without a car set, no collider counts as its own.
  if (!vehicleTrap) return false;
  const auto& own = vehicleTrap->seftColliders;
  return std::any_of(own.begin(), own.end(), [collider](const Ref<Collider>& c) { return c.get() == collider; });
}

Coroutine VehicleTrapSensor::CleanUpEachFrame() {
  for (;;) {
    co_await WaitForEndOfFrame{};
    ForgetGoneMarkers();
  }
}

}  // namespace game
