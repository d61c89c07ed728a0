#pragma once
#include <string>

#include "game/base/static_instance.h"
#include "game/shared/player.h"
#include "game/shared/vehicles.h"

namespace game {

class DeliveryDataTransferObj;

// Puts the chosen vehicle (the hand-over record's vehicleID) on the map's start lane and seats
// the chosen driver (playerID) in it, taking them from the pool (UnusedManager) or creating them
// from the record's tables. Spawned vehicles are children of this object.
class VehiclesManager : public StaticInstance<VehiclesManager> {
 public:
  Ref<Vehicles> spawnedVehicle;
  Ref<Player> spawnedPlayer;

  // The spawn set-up: the vehicles below go to the pool, then the vehicle is placed and the
  // driver seated, then the vehicle's follower is set on the start lane and the follow camera
  // pointed at it. A vehicle or driver that is neither pooled nor in the tables logs "Vehicle
  // prefab not found", leaves both spawned references none and stops there: no driver step, no
  // follower set-up, so the run does not start. Nothing is left driving: a vehicle placed before
  // its driver was found goes back to the pool, and the driving gate shuts.
  void _GameplaySetup();
  // Sets isImmortal of the first VehicleColliderDetector among this object's active children.
  void _SetPuzzle(bool setPuzzle);

 private:
  void _ClearVehicle();
  bool _SpawnVehicle();
  bool _SpawnPlayer();
  void StartVehicle();
  void Fail(Vehicles* placed);
  // The first table row whose template carries that id; none if there is none.
  TemplateRef<Vehicles> _GetVehiclePrefab(const std::string& vehiID) const;
  TemplateRef<Player> _GetPlayerPrefab(const std::string& playerID) const;
  static DeliveryDataTransferObj* Record();
};

}  // namespace game
