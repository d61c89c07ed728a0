/*
 * Brings a vehicle and its driver into play as a chain of steps, each of which tries the pool
 * before the record's prefabs. _SpawnVehicle stores spawnedVehicle, which _SpawnPlayer and
 * StartVehicle use without a null check, so the order of the steps and the stop at the first false
 * result have to stay. Both spawn steps report failure through Fail, which clears the shared
 * references.
 */
#include "game/delivery/vehicle/vehicles_manager.h"

#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_camera_manager.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/vehicle/unused_manager.h"
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"

namespace game {

namespace {
constexpr const char* kNotFound = "Vehicle prefab not found";

// None while there is no map or the map has no start detector; the vehicle is then placed at the
// origin without rotation.
const Transform* StartLane() {
  DeliveryMapManager* manager = DeliveryMapManager::Instance();
  if (!manager || !manager->spawnedMap || !manager->spawnedMap->startWayDetector) return nullptr;
  return manager->spawnedMap->startWayDetector->transform();
}

// The local values are set after the parent change, so they are relative to the seat and replace
// whatever pose the driver had before.
void Seat(Transform* driver, Transform* seat) {
  driver->SetParent(seat);
  driver->SetLocalScale(Vector3::one());
  driver->SetLocalPosition(Vector3::zero());
  driver->SetLocalRotation(Quaternion::identity());
}
}  // namespace

// Looked up anew on each call; callers treat none as an empty id or as a table without rows.
DeliveryDataTransferObj* VehiclesManager::Record() {
  DeliveryController* controller = DeliveryController::Instance();
  return controller ? controller->deliveryDataTransferObj.get() : nullptr;
}

void VehiclesManager::_GameplaySetup() {
  // Has to run before the spawn: a vehicle placed earlier would be found among the children and
  // pooled with the old ones.
  _ClearVehicle();
  // The short circuit keeps the driver step from running without a vehicle, and StartVehicle from
  // running without both.
  if (_SpawnVehicle() && _SpawnPlayer()) StartVehicle();
}

void VehiclesManager::_ClearVehicle() {
  UnusedManager* pool = UnusedManager::Instance();
  // Without a pool the old vehicles stay where they are.
  if (!pool) return;
  for (Vehicles* vehicle : GetComponentsInChildren<Vehicles>()) pool->_AddVehicleToUnused(vehicle);
}

void VehiclesManager::Fail(Vehicles* placed) {
  Debug::Log(kNotFound);
  // The gate may still be open from the run before; a placed vehicle without its driver would
  // drive off on its old path where no trap can crash it.
  if (placed) {
    if (UnusedManager* pool = UnusedManager::Instance()) {
      pool->_AddVehicleToUnused(placed);
    } else {
      placed->gameObject()->SetActive(false);
    }
  }
  if (MovementDriver* input = MovementDriver::Instance()) input->canMove = false;
  spawnedVehicle = nullptr;
  spawnedPlayer = nullptr;
}

bool VehiclesManager::_SpawnVehicle() {
  DeliveryDataTransferObj* record = Record();
  const std::string id = record ? record->vehicleID : std::string();
  const Transform* lane = StartLane();
  const Vector3 position = lane ? lane->position() : Vector3::zero();
  const Quaternion rotation = lane ? lane->rotation() : Quaternion::identity();

  Vehicles* vehicle = UnusedManager::Instance() ? UnusedManager::Instance()->_GetVehicle(id) : nullptr;
  if (vehicle) {
    vehicle->transform()->SetPositionAndRotation(position, rotation);
    vehicle->transform()->SetParent(transform());
  } else {
    TemplateRef<Vehicles> prefab = _GetVehiclePrefab(id);
    GameObject* copy = prefab ? Object::Instantiate(prefab.tmpl, position, rotation, transform()) : nullptr;
    vehicle = copy ? copy->GetComponent<Vehicles>() : nullptr;
    // A copy that lacks the Vehicles component fails in the same way as a missing prefab.
    if (!vehicle) {
      Fail(nullptr);
      return false;
    }
  }
  spawnedVehicle = vehicle;
  // A pooled vehicle is still inactive here, so its follower is switched on before the object
  // becomes active below.
  if (DeliveryMovement* follower = vehicle->GetComponent<DeliveryMovement>()) follower->SetEnabled(true);
  vehicle->gameObject()->SetActive(true);
  return true;
}

bool VehiclesManager::_SpawnPlayer() {
  DeliveryDataTransferObj* record = Record();
  const std::string id = record ? record->playerID : std::string();
  const DeliveryMovement* follower = spawnedVehicle->GetComponent<DeliveryMovement>();
  // Without a seat container the driver sits at the vehicle's own origin.
  Transform* seat = follower && follower->playerContainer ? follower->playerContainer.get() : spawnedVehicle->transform();

  Player* player = UnusedManager::Instance() ? UnusedManager::Instance()->_GetPlayer(id) : nullptr;
  if (player) {
    // Seated while still inactive, so the driver doesn't show up at its old place under the pool.
    Seat(player->transform(), seat);
    player->gameObject()->SetActive(true);
  } else {
    TemplateRef<Player> prefab = _GetPlayerPrefab(id);
    GameObject* copy = prefab ? Object::Instantiate(prefab.tmpl, seat) : nullptr;
    player = copy ? copy->GetComponent<Player>() : nullptr;
    if (!player) {
      // The vehicle is already active at this point, so it is handed over to be taken out of play;
      // _SpawnVehicle has placed nothing when it fails and passes null.
      Fail(spawnedVehicle.get());
      return false;
    }
    // Replaces the local pose and scale that the prefab brought with it.
    Seat(player->transform(), seat);
  }
  spawnedPlayer = player;
  // A crash moves the driver under the vehicle's parent: room for it there now, not in the crash.
  if (Transform* parent = spawnedVehicle->transform()->parent()) parent->ReserveChildren(parent->childCount() + 1);
  // A reused driver may still have its ragdoll on; this makes the bones passive and restarts the
  // animator.
  if (auto* look = player->GetComponent<VehiclePlayerAnimationsController>()) look->_SetRagdoll(false);
  return true;
}

void VehiclesManager::StartVehicle() {
  if (DeliveryMovement* follower = spawnedVehicle->GetComponent<DeliveryMovement>()) follower->_SpawnSet();
  if (DeliveryCameraManager* cameras = DeliveryCameraManager::Instance()) cameras->_SetFollowVehicle(spawnedVehicle.get());
}

TemplateRef<Vehicles> VehiclesManager::_GetVehiclePrefab(const std::string& vehiID) const {
  if (DeliveryDataTransferObj* record = Record()) {
    for (const auto& row : record->vehicleSkins) {
      // The id is compared on the prefab's component, and rows whose prefab gives none are passed
      // over.
      if (const Vehicles* v = row.vehiclePrefab.Get(); v && v->vehicleID == vehiID) return row.vehiclePrefab;
    }
  }
  return {};
}

TemplateRef<Player> VehiclesManager::_GetPlayerPrefab(const std::string& playerID) const {
  if (DeliveryDataTransferObj* record = Record()) {
    for (const TemplateRef<Player>& prefab : record->playerPrefabs) {
      if (const Player* p = prefab.Get(); p && p->playerID == playerID) return prefab;
    }
  }
  // An empty result tests false in _SpawnPlayer, which then fails the spawn.
  return {};
}

void VehiclesManager::_SetPuzzle(bool setPuzzle) {
  // The detector is looked up at the time of the call, so the flag reaches the vehicle active now
  // and isn't carried over to one spawned later.
  if (auto* detector = GetComponentInChildren<VehicleColliderDetector>()) detector->isImmortal = setPuzzle;
}

}  // namespace game
