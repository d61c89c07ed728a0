#pragma once
#include <string>
#include <vector>

#include "game/base/static_instance.h"
#include "game/shared/player.h"
#include "game/shared/vehicles.h"

namespace game {

// The pool of inactive vehicles and drivers, by id, so that a replayed set-up reuses them.
// Pooled objects are inactive children of the pool's object.
class UnusedManager : public StaticInstance<UnusedManager> {
 public:
  std::vector<Ref<Vehicles>> unusedVehicles;
  std::vector<Ref<Player>> unusedPlayers;

  // Deactivates the vehicle and moves it under the pool; the driver seated in it is pooled too.
  void _AddVehicleToUnused(Vehicles* vehicles);
  void _AddPlayerToUnused(Player* player);
  // Takes the earliest pooled one of that id out of the pool; none if there is none.
  Vehicles* _GetVehicle(const std::string& vehiID);
  Player* _GetPlayer(const std::string& playerID);
};

}  // namespace game
