#pragma once
#include "game/base/static_instance.h"
#include "game/delivery/road/map.h"

namespace game {

// Holds the map scene's root component once the map has set up a level.
class DeliveryMapManager : public StaticInstance<DeliveryMapManager> {
 public:
  Ref<Map> spawnedMap;

  void _GameplaySetup() {}  // nothing to do: the map registers itself

 private:
  // Loads "map<level / 40>" over the open scenes. Unused: the level flow loads maps by its table.
  void LoadMapScene();
};

}  // namespace game
