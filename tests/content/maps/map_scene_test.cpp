/*
 * Covers the step from a map description to a live scene object: a network that fails its check
 * must be logged and removed, level detail templates must reach the map, and street lamps must
 * follow the level's night flag. The first two tests go through BuildMapScene, while the lamp test
 * calls BuildMap and wires the manager and the detail by hand.
 */
#include <gtest/gtest.h>

#include "content/maps/map_builder.h"
#include "content/maps/map_loader.h"
#include "content/maps/map_reader.h"
#include "content/maps/map_scene.h"
#include "content/maps/night_lamps.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "tests/harness/test_world.h"

namespace content::maps {
namespace {

// Crossroads closed off by road ends, whose lane from S was given no straight path: it reads and
// lays out fine, but its built network does not check out.
constexpr const char* kLaneWithoutStraight = R"({"name": "broken", "tiles": [
  {"at": [0, 0], "kind": "crossroads", "lanes": [{"from": "S", "turns": ["E"]}, {"from": "N", "straight": "S"}]},
  {"at": [0, 1], "kind": "roadEnd", "open": "S"}, {"at": [1, 0], "kind": "roadEnd", "open": "W"},
  {"at": [0, -1], "kind": "roadEnd", "open": "N"}, {"at": [-1, 0], "kind": "roadEnd", "open": "E"}]})";

TEST(MapSceneTest, ANetworkThatDoesNotCheckOutIsLoggedAndRemoved) {
  engine::testing::TestWorld tw;
  Problems problems;
  MapDesc desc = ReadMap(kLaneWithoutStraight, "broken.json", problems);
  // Shows that reading alone does not catch the missing straight path, so the error below must
  // come from the check of the built network.
  ASSERT_TRUE(problems.empty());
  EXPECT_EQ(BuildMapScene(desc), nullptr);
  EXPECT_TRUE(tw.log().Contains("broken.json: tile [0,0], lane from S: no straight list", engine::LogLevel::Error));
  // The search comes after a step, so a removal that completes within the frame counts as well.
  tw.Step();
  EXPECT_EQ(engine::GameObject::FindObjectOfType<game::Map>(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("broken"), nullptr);
}

TEST(MapSceneTest, TheMapGetsItsLevelDetailTemplates) {
  engine::testing::TestWorld tw;
  for (int level : {1, 2}) {
    // Captures `level` by value, since the template function may run after the loop variable is
    // gone.
    engine::Resources::Register("Detail" + std::to_string(level), [level](engine::GameObject& root) {
      root.AddComponent<game::MapDetail>()->activeLvl = level;
    });
  }
  game::Map* map = BuildMapScene(LoadEmbeddedMap("map0"), [] {
    return std::vector<engine::TemplateRef<game::MapDetail>>{engine::Resources::Load("Detail1"), engine::Resources::Load("Detail2")};
  });
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->mapDetailPrefabs.size(), 2u);
  // Index 1 must be Detail2, so the order the callback returned is kept.
  EXPECT_EQ(map->mapDetailPrefabs[1].Get()->activeLvl, 2);
  EXPECT_FALSE(tw.log().Contains("", engine::LogLevel::Error));
}

TEST(MapSceneTest, TheStreetLampsBurnOnNightLevelsOnly) {
  for (bool night : {true, false}) {
    // A new world for each pass keeps the night map and its manager out of the day pass.
    engine::testing::TestWorld tw;
    Problems problems;
    BuiltMap built = BuildMap(LoadEmbeddedMap("map0"), problems);
    auto* manager = engine::GameObject::Create("DeliveryMapManager")->AddComponent<game::DeliveryMapManager>();
    manager->spawnedMap = built.map;
    auto* detail = engine::GameObject::Create("Detail", built.map->mapDetailContainer.get())->AddComponent<game::MapDetail>();
    detail->isNight = night;
    built.map->spawnedMapDetail = detail;
    // Sets the lamps to the opposite of what is expected: off for night, on for day. The final
    // check can then pass only if the switch really changed them.
    for (const auto& lamp : StreetLamps(*built.map)) lamp->SetEnabled(!night);

    game::SetLightOnNight* lampSwitch = AddStreetLampSwitch(*detail->gameObject());
    EXPECT_EQ(lampSwitch->objectLights.size(), built.lamps);
    tw.Step();
    for (const auto& lamp : StreetLamps(*built.map)) EXPECT_EQ(lamp->enabled(), night);
  }
}

}  // namespace
}  // namespace content::maps
