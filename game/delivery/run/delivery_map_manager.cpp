#include "game/delivery/run/delivery_map_manager.h"

#include "game/delivery/run/delivery_controller.h"

namespace game {

void DeliveryMapManager::LoadMapScene() {
  DeliveryController* controller = DeliveryController::Instance();
  const int level = controller && controller->deliveryDataTransferObj ? controller->deliveryDataTransferObj->level : 0;
  Scenes::LoadScene("map" + std::to_string(level / MapDetail::kLevelsPerBlock), LoadSceneMode::Additive);
}

}  // namespace game
