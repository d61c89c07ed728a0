#include "game/delivery/traffic/vehicle_traps_manager.h"

namespace game {

void VehicleTrapsManager::_GameplaySetup() {
  startTime = Clock::UtcNow().AddHours(kStartTimeOffsetHours);
  curSpawnDelay = 0;
  activeSpawn = true;
}

}  // namespace game
