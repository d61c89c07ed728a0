/*
 * Pins the shipped building prices to a table and checks that the validator accepts them and
 * rejects spoiled ones. The second test damages a copy of the shipped plans in one place and
 * expects a runtime_error whose text names the building and the field.
 */
#include "content/town/town_buildings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace content::town {
namespace {

// The shipped table: unlock, to level 2, to level 3 (stars, cash) and the earnings of levels 1..3.
TEST(TownBuildingsTest, TheShippedTypesPassTheCheckWithTheirPrices) {
  const std::vector<BuildingPlan>& plans = TownBuildingPlans();
  EXPECT_NO_THROW(CheckBuildingPlans(plans));
  // Index i in the three arrays is levels[i] of the plan: the bakery at i = 1 asks 10 stars and
  // 6000 cash and earns 250 an hour.
  struct Row {
    const char* id;
    int stars[3], cash[3], earns[3];
  };
  const Row rows[] = {
      {"bakery", {0, 10, 20}, {3000, 6000, 12000}, {100, 250, 500}},
      {"post_office", {10, 20, 35}, {6000, 12000, 24000}, {150, 350, 700}},
      {"garage", {20, 35, 50}, {10000, 20000, 40000}, {250, 500, 1000}},
      {"flower_shop", {30, 45, 65}, {15000, 30000, 60000}, {350, 700, 1400}},
      {"cafe", {45, 60, 80}, {25000, 50000, 100000}, {500, 1000, 2000}},
      {"hotel", {60, 80, 100}, {40000, 80000, 160000}, {800, 1600, 3200}},
  };
  // An assert, not an expect: the loop below indexes rows by b and would run past its end if there
  // were more plans.
  ASSERT_EQ(plans.size(), std::size(rows));
  for (size_t b = 0; b < plans.size(); ++b) {
    SCOPED_TRACE(rows[b].id);
    EXPECT_EQ(plans[b].id, rows[b].id);
    // Of the four entries the loop compares the first three.
    ASSERT_EQ(plans[b].levels.size(), 4u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(plans[b].levels[i].starRequire, rows[b].stars[i]);
      EXPECT_EQ(plans[b].levels[i].cash, rows[b].cash[i]);
      EXPECT_EQ(plans[b].levels[i].earningPerHours, rows[b].earns[i]);
    }
  }
}

TEST(TownBuildingsTest, ABadTableFailsNamingTheBuildingAndTheField) {
  struct Case {
    const char* what;
    void (*spoil)(std::vector<BuildingPlan>&);
    const char* message;
  };
  const Case cases[] = {
      {"repeated id", [](std::vector<BuildingPlan>& p) { p[3].id = "bakery"; }, "building \"bakery\": id is not unique"},
      {"one entry", [](std::vector<BuildingPlan>& p) { p[1].levels.resize(1); },
       "building \"post_office\": upgradeConditions: has 1 entries, needs at least 2"},
      {"negative cash", [](std::vector<BuildingPlan>& p) { p[2].levels[1].cash = -5; },
       "building \"garage\": upgradeConditions[1].cash: is negative"},
      {"negative scale", [](std::vector<BuildingPlan>& p) { p[5].levels[0].scale.y = -1; },
       "building \"hotel\": upgradeConditions[0].buildingScale.y: is negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps the faults from adding up. The first case, for one, gives
    // the fourth plan the bakery's id, and the message names that repeated id.
    std::vector<BuildingPlan> plans = TownBuildingPlans();
    c.spoil(plans);
    try {
      CheckBuildingPlans(plans);
      ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace content::town
