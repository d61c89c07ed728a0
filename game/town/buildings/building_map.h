#pragma once
#include <string>

#include "engine/core/clock/date_time.h"
#include "game/base/game_namespace.h"
#include "game/town/buildings/my_tower_building_so.h"

namespace game {

class BuildingInteractionsButton;

// One building of the town: its id (also the prefix of its preference keys), its type and
// block, and its state.
struct BuildingMap {
  std::string buildingId;
  bool isUnlocked = false;
  DateTime lastCollectTime;  // UTC: when the earnings were last collected, or the unlock
  Ref<MyTowerBuildingSO> buildingRef;
  Ref<GameObject> targetBuildingBlock;
  int totalEarnByHours = 0;  // cash waiting to be collected
  int currentLevel = 0;      // 0 while locked
  Ref<BuildingInteractionsButton> buildingInteractButton;
};

}  // namespace game
