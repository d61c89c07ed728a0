/*
 * Holds the authored table of the town's buildings and turns it into data assets. Levels and Paint
 * expand the short rows of the table into full plans. RegisterTownAssets checks those plans first,
 * then registers a factory per building that makes the meshes, paints and prices of its levels
 * when it is run. The factories refer to the plans in place, so the table has to outlive them.
 */
#include "content/town/town_buildings.h"

#include <set>
#include <stdexcept>

#include "game/town/buildings/my_tower_building_so.h"
#include "game/town/my_tower_events_controller.h"

namespace content::town {

using engine::Color;
using engine::Vector3;

namespace {

constexpr const char* kFile = "content/town/town_buildings.cpp";

// Glass, wood, white trim, brick and stone are the same on every building.
Palette Paint(Color wall, Color roof, Color accent) {
  return {wall, roof, {0.55f, 0.78f, 0.92f, 1}, {0.42f, 0.27f, 0.16f, 1}, {0.97f, 0.97f, 0.95f, 1},
          {0.62f, 0.32f, 0.26f, 1}, accent, {0.62f, 0.62f, 0.6f, 1}};
}

// Unlock, level 2, level 3 and the entry that is never bought, with their earnings.
std::vector<LevelPlan> Levels(std::array<int, 4> stars, std::array<int, 4> cash, std::array<int, 4> earns,
                              std::array<Vector3, 3> scales) {
  // The fourth entry is the one that is never bought, so it repeats the look of level 3.
  const HouseShape shapes[4] = {HouseShape::House, HouseShape::Tall, HouseShape::Winged, HouseShape::Winged};
  std::vector<LevelPlan> levels;
  // There are three scales for four entries; the index stops at 2, which gives the last two
  // entries the same scale.
  for (size_t i = 0; i < 4; ++i) levels.push_back({stars[i], cash[i], earns[i], shapes[i], scales[std::min<size_t>(i, 2)]});
  return levels;
}

// The paint of a level: the type's colours, the awning brighter and the walls lighter as it grows.
Palette LevelPaint(const Palette& base, int level) {
  Palette p = base;
  // Level 1 keeps the wall colour as authored, level 3 goes 12% of the way to white and the fourth
  // entry 18%.
  const float lift = 0.06f * static_cast<float>(level - 1);
  p.wall = Color::Lerp(base.wall, Color::white(), lift);
  // On the first level the awning matches the roof. The type's own accent shows from level 2 on.
  if (level == 1) p.accent = base.roof;
  return p;
}

void Fail(const std::string& where, const std::string& reason) {
  throw std::runtime_error(std::string(kFile) + ": " + where + ": " + reason);
}

}  // namespace

const std::vector<BuildingPlan>& TownBuildingPlans() {
  const Vector3 one = Vector3::one();
  // Static, so it is built on the first call and its elements stay at the same addresses
  // afterwards. The factories in RegisterTownAssets depend on that.
  static const std::vector<BuildingPlan> plans = {
      {"bakery", "Bakery",
       Levels({0, 10, 20, 30}, {3000, 6000, 12000, 24000}, {100, 250, 500, 1000}, {Vector3{0.9f, 0.9f, 0.9f}, one, one}),
       Paint({0.96f, 0.86f, 0.68f, 1}, {0.58f, 0.33f, 0.2f, 1}, {0.9f, 0.42f, 0.42f, 1}), false, {-9, 0, -18}},
      {"post_office", "Post Office",
       Levels({10, 20, 35, 50}, {6000, 12000, 24000, 48000}, {150, 350, 700, 1400}, {one, one, one}),
       Paint({0.74f, 0.84f, 0.95f, 1}, {0.2f, 0.32f, 0.62f, 1}, {0.95f, 0.8f, 0.2f, 1}), false, {9, 0, -18}},
      {"garage", "Garage",
       Levels({20, 35, 50, 70}, {10000, 20000, 40000, 80000}, {250, 500, 1000, 2000},
              {Vector3{1.1f, 0.9f, 1.0f}, Vector3{1.1f, 0.95f, 1.0f}, one}),
       Paint({0.72f, 0.72f, 0.74f, 1}, {0.92f, 0.5f, 0.15f, 1}, {0.25f, 0.25f, 0.3f, 1}), false, {-9, 0, 0}},
      {"flower_shop", "Flower Shop",
       Levels({30, 45, 65, 90}, {15000, 30000, 60000, 120000}, {350, 700, 1400, 2800}, {one, one, one}),
       Paint({0.97f, 0.76f, 0.84f, 1}, {0.3f, 0.6f, 0.35f, 1}, {0.96f, 0.93f, 0.45f, 1}), false, {9, 0, 0}},
      {"cafe", "Cafe",
       Levels({45, 60, 80, 105}, {25000, 50000, 100000, 200000}, {500, 1000, 2000, 4000}, {one, one, one}),
       Paint({0.96f, 0.95f, 0.9f, 1}, {0.76f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.6f, 1}), true, {-9, 0, 18}},
      {"hotel", "Hotel",
       Levels({60, 80, 100, 120}, {40000, 80000, 160000, 320000}, {800, 1600, 3200, 6400},
              {one, Vector3{1.0f, 1.2f, 1.0f}, Vector3{1.0f, 1.3f, 1.0f}}),
       Paint({0.86f, 0.75f, 0.6f, 1}, {0.46f, 0.3f, 0.56f, 1}, {0.92f, 0.75f, 0.3f, 1}), false, {9, 0, 18}},
  };
  return plans;
}

void CheckBuildingPlans(const std::vector<BuildingPlan>& plans) {
  std::set<std::string> ids;
  for (size_t b = 0; b < plans.size(); ++b) {
    const BuildingPlan& plan = plans[b];
    const std::string building = "building \"" + plan.id + "\"";
    // With no id to name the building by, the message gives its position in the table instead.
    if (plan.id.empty()) Fail("building " + std::to_string(b), "id is empty");
    if (!ids.insert(plan.id).second) Fail(building, "id is not unique");
    // The last entry is never bought, so two is the least that leaves a level to buy.
    if (plan.levels.size() < 2) {
      Fail(building + ": upgradeConditions", "has " + std::to_string(plan.levels.size()) + " entries, needs at least 2");
    }
    for (size_t i = 0; i < plan.levels.size(); ++i) {
      const LevelPlan& level = plan.levels[i];
      const std::string entry = building + ": upgradeConditions[" + std::to_string(i) + "].";
      // Zero passes, as the bakery's first star price needs. Whole numbers go through float as
      // well, so a cash of -5 is reported as "upgradeConditions[1].cash: is negative (-5.000000)"
      // for the second entry. The first bad field throws and ends the check.
      const auto negative = [&](const char* field, float value) {
        if (value < 0) Fail(entry + field, "is negative (" + std::to_string(value) + ")");
      };
      negative("starRequire", static_cast<float>(level.starRequire));
      negative("cash", static_cast<float>(level.cash));
      negative("earningPerHours", static_cast<float>(level.earningPerHours));
      negative("buildingScale.x", level.scale.x);
      negative("buildingScale.y", level.scale.y);
      negative("buildingScale.z", level.scale.z);
    }
  }
}

// Serves as both the registry key and the asset's own name, which keeps the two the same.
std::string BuildingAssetName(const std::string& id) { return id + " building"; }

void RegisterTownAssets(engine::AssetRegistry& assets) {
  const std::vector<BuildingPlan>& plans = TownBuildingPlans();
  // Runs before the first registration, so a bad table throws with nothing registered.
  CheckBuildingPlans(plans);
  for (const BuildingPlan& plan : plans) {
    // The factory captures the plan by reference. That holds even after this function returns,
    // because the plan lives in the static table.
    assets.Register(BuildingAssetName(plan.id), [&plan] {
      auto type = std::make_unique<game::MyTowerBuildingSO>();
      type->SetName(BuildingAssetName(plan.id));
      type->buildingName = plan.name;
      // Leaves exactly the plan's entries in the table, whatever a new object starts with.
      type->upgradeConditions.clear();
      for (size_t i = 0; i < plan.levels.size(); ++i) {
        const LevelPlan& level = plan.levels[i];
        game::BuildingUpConditions entry;
        entry.earningPerHours = level.earningPerHours;
        entry.starRequire = level.starRequire;
        entry.cash = level.cash;
        entry.buildingMesh = HouseMesh(level.shape, plan.lying);
        // Must go together with the `lying` flag given to HouseMesh: the mesh is laid down and
        // this angle stands it up. The cafe is the plan that uses it.
        entry.rotation = plan.lying ? -90.0f : 0.0f;
        // Levels count from 1 and the index from 0, so the bakery's first paint is "bakery_1".
        entry.materials = {PaintMaterial(plan.id + "_" + std::to_string(i + 1), LevelPaint(plan.paint, static_cast<int>(i) + 1))};
        entry.buildingScale = level.scale;
        type->upgradeConditions.push_back(std::move(entry));
      }
      return type;
    });
  }
  assets.Register<game::MyTowerEventsController>(kTownEventAsset);
}

}  // namespace content::town
