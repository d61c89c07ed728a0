#pragma once
#include "game/delivery/delivery_data_transfer_obj.h"
#include "game/foundation/money_display_data.h"
#include "game/foundation/static_instance.h"

namespace game {

// The delivery run's counters and its set-up once the map has found its start lane.
class DeliveryController : public StaticInstance<DeliveryController> {
 public:
  Ref<MoneyDisplayData> moneyDisplayDataObj;
  Ref<DeliveryDataTransferObj> deliveryDataTransferObj;
  bool isPlaying = false;  // not used
  int deliveryInBag = 0;
  int deliveryDoneCount = 0;
  int crashCount = 0;
  float playTime = 0;
  int puzzleCash = 0;

  // The run's set-up, called by the map: spawns the vehicle and driver, resets the throttle and
  // clears the hand-over record's saved state.
  void _SpawnedMapGamePlaysetup();
};

}  // namespace game
