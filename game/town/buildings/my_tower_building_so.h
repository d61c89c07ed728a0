#pragma once
#include <string>
#include <vector>

#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"
#include "game/base/game_namespace.h"
#include "game/foundation/number_format.h"

namespace game {

// One level of a building type. Entry k of a type's table belongs to level k + 1: its stars and
// cash are the price of reaching that level (entry 0 is the unlock), its look and earnings are
// that level's.
struct BuildingUpConditions {
  int earningPerHours = 0;  // cash per two-hour period
  int starRequire = 0;      // a threshold: stars are never spent
  int cash = 0;
  MeshPtr buildingMesh;     // none keeps the block's mesh
  float rotation = 0;       // the block's X angle, degrees
  std::vector<MaterialPtr> materials;  // empty keeps the block's materials
  Vector3 buildingScale = Vector3::one();

  std::string CashString() const { return FormatN0(cash); }
  std::string EarningHour() const { return FormatN0(earningPerHours); }
};

// A building type, a shared data asset. Upgrades are offered while the level is below
// entries - 1, so the top level is entries - 1 and the last entry is never bought.
class MyTowerBuildingSO : public DataAsset {
 public:
  MyTowerBuildingSO() : DataAsset("New building data") {}

  std::string buildingName;
  std::vector<BuildingUpConditions> upgradeConditions = std::vector<BuildingUpConditions>(3);

  int TopLevel() const { return static_cast<int>(upgradeConditions.size()) - 1; }
};

}  // namespace game
