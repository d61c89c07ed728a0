/*
 * Switches a group of lights by the current level's night flag, read through the registered map.
 */
#include "game/delivery/road/set_light_on_night.h"

#include "game/delivery/run/delivery_map_manager.h"

namespace game {

void SetLightOnNight::SetLight() {
  DeliveryMapManager* manager = DeliveryMapManager::Instance();
  if (!manager || !manager->spawnedMap || !manager->spawnedMap->spawnedMapDetail) return;
  const bool night = manager->spawnedMap->spawnedMapDetail->isNight;
  for (const Ref<Light>& light : objectLights) {
    // Day levels switch the lights off, even ones authored as enabled.
    if (light) light->SetEnabled(night);
  }
}

}  // namespace game
