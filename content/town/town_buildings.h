#pragma once
#include <array>
#include <string>
#include <vector>

#include "content/town/building_looks.h"
#include "engine/core/assets/data_asset.h"
#include "engine/core/math/vector3.h"

// The town's building types as authored: prices, earnings and looks, and where each stands.
namespace content::town {

inline constexpr const char* kTownEventAsset = "New Tower Event";

// One entry of a type's table: the price of reaching its level and that level's earnings per
// two hours, look and scale.
struct LevelPlan {
  int starRequire = 0;
  int cash = 0;
  int earningPerHours = 0;
  HouseShape shape = HouseShape::House;
  engine::Vector3 scale = engine::Vector3::one();
};

// A building type and the plot of the town it stands on.
struct BuildingPlan {
  std::string id;  // also the plot's building id and the prefix of its preference keys
  std::string name;
  std::vector<LevelPlan> levels;  // the last one is never bought
  Palette paint;
  bool lying = false;  // its meshes are authored lying down and stood up by a -90 X rotation
  engine::Vector3 plot;
};

// The six buildings, in the town's order.
const std::vector<BuildingPlan>& TownBuildingPlans();

// Throws std::runtime_error naming the building and the field when ids repeat or are empty, a
// type has fewer than two entries, or a price, an earning or a scale is negative.
void CheckBuildingPlans(const std::vector<BuildingPlan>& plans);

// The data asset name of a building type.
std::string BuildingAssetName(const std::string& id);

// The types (each checked first) and the event hub.
void RegisterTownAssets(engine::AssetRegistry& assets);

}  // namespace content::town
