/*
 * Collects the lights of a built map's lamp group and hands them to a night switch on a level
 * detail.
 */
#include "content/maps/night_lamps.h"

#include "game/delivery/run/delivery_map_manager.h"

namespace content::maps {

std::vector<engine::Ref<engine::Light>> StreetLamps(const game::Map& map) {
  std::vector<engine::Ref<engine::Light>> lamps;
  engine::Transform* root = map.transform();
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject* group = root->GetChild(i)->gameObject();
    // Only direct children of the root are compared by name; the lights themselves may sit deeper
    // in the group.
    if (group->name() != kStreetLampsName) continue;
    for (engine::Light* light : group->GetComponentsInChildren<engine::Light>(true)) lamps.emplace_back(light);
  }
  return lamps;
}

game::SetLightOnNight* AddStreetLampSwitch(engine::GameObject& detailRoot) {
  auto* lampSwitch = detailRoot.AddComponent<game::SetLightOnNight>();
  game::DeliveryMapManager* manager = game::DeliveryMapManager::Instance();
  // The list is filled once, here, so the map must already be spawned by then.
  if (manager && manager->spawnedMap) lampSwitch->objectLights = StreetLamps(*manager->spawnedMap);
  return lampSwitch;
}

}  // namespace content::maps
