#pragma once
#include "game/base/game_namespace.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The HUD's menu object; it only carries the hand-over record for the scene's wiring.
class UIHUDMenu : public Behaviour {
 public:
  Ref<DeliveryDataTransferObj> m_gameData;
};

}  // namespace game
