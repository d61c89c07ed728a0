/*
 * Picks the map scene by integer division, so with 40 levels per block level 85 gives map 2.
 */
#include "game/delivery/run/delivery_map_manager.h"

#include "game/delivery/run/delivery_controller.h"
#include "game/levels/flow/map_scene_name.h"

namespace game {

void DeliveryMapManager::LoadMapScene() {
  const int level = DeliveryController::CurrentLevel();
  Scenes::LoadScene(MapSceneName(level / MapDetail::kLevelsPerBlock), LoadSceneMode::Additive);
}

}  // namespace game
