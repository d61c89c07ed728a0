/*
 * Checks what a level event does to a delivery map: it spawns the detail for the level, finds the
 * start lane, sets up the run and the traffic and lights the scene. The fixture builds the scene
 * and the road network, then gives the map two details of its own. Tests choose a level through
 * the shared record, raise the static event or call one stage directly, and read the outcome from
 * the map and the scene's managers. A frame is stepped where the outcome depends on objects being
 * destroyed or components starting.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/light/light.h"
#include "game/delivery/road/set_light_on_night.h"
#include "game/levels/flow/level_controller.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

class MapSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = BuildDeliveryScene();
    roads = BuildRoadNetwork();
    map = roads.map;
    // The details name their start lanes by id, so the road network has to exist before they are
    // registered.
    map->mapDetailPrefabs = {RegisterMapDetail("Day1", 1, roads.straightNorth->wayID),
                             RegisterMapDetail("Night2", 2, roads.junctionSouth->wayID, true)};
  }
  Transform* container() const { return map->mapDetailContainer.get(); }
  Light* sun() const { return map->transform()->Find("Sun")->gameObject()->GetComponent<Light>(); }

  engine::testing::TestWorld tw;
  DeliveryScene scene;
  RoadNetwork roads;
  Map* map = nullptr;
};

TEST_F(MapSetupTest, TheLastMatchingDetailWinsElseTheFirst) {
  struct Case {
    std::vector<int> levels;
    int level;
    int chosen;
  } cases[] = {
      {{1, 2, 3}, 2, 1},
      {{1, 2, 2, 3}, 2, 2},  // two details for the level: the later one
      {{1, 2, 3}, 7, 0},     // none for the level: the first
      {{5}, 5, 0},
  };
  int made = 0;
  for (const Case& c : cases) {
    map->mapDetailPrefabs.clear();
    for (int lvl : c.levels) {
      // The running number tells apart details made for the same level. In the second case Detail4
      // and Detail5 are both for level 2, and only the name shows that the later one was spawned.
      map->mapDetailPrefabs.push_back(RegisterMapDetail("Detail" + std::to_string(made++), lvl, ""));
    }
    scene.record->level = c.level;
    map->_SpawnMapDetail();
    ASSERT_TRUE(map->spawnedMapDetail);
    EXPECT_EQ(map->spawnedMapDetail->gameObject()->name(), map->mapDetailPrefabs[static_cast<size_t>(c.chosen)].tmpl->name() + "(Clone)");
    EXPECT_EQ(map->spawnedMapDetail->transform()->parent(), container());
    tw.Step();
    EXPECT_EQ(container()->childCount(), 1);  // the earlier detail is gone at the end of the frame
  }
}

TEST_F(MapSetupTest, LevelEventSetsUpTheMapTheRunAndTheTraffic) {
  tw.clock().Set(DateTime{2024, 5, 1, 18, 30, 0, 0, DateTimeKind::Utc});
  scene.record->lastPlayTime = 12;  // saved state left over is cleared by the run's set-up
  LevelController::OnLevelChanged.Raise();
  EXPECT_EQ(scene.mapManager->spawnedMap.get(), map);
  ASSERT_TRUE(map->spawnedMapDetail);
  EXPECT_EQ(map->spawnedMapDetail->activeLvl, 1);
  EXPECT_EQ(map->startWayDetector.get(), roads.straightNorth);
  ASSERT_TRUE(scene.vehicles->spawnedVehicle);
  EXPECT_EQ(scene.vehicles->spawnedVehicle->transform()->position(), roads.straightNorth->transform()->position());
  EXPECT_TRUE(scene.input->canMove);
  EXPECT_EQ(scene.record->lastPlayTime, 0);
  for (const auto& customer : map->spawnedMapDetail->givePackageGOs) EXPECT_FALSE(customer->give);
  EXPECT_TRUE(scene.traffic->activeSpawn);
  // Seven hours ahead of the UTC clock set above: 18:30 becomes 01:30, past midnight and so on the
  // next day.
  EXPECT_EQ(scene.traffic->startTime.ToString("yyyy-MM-dd HH:mm"), "2024-05-02 01:30");
  EXPECT_EQ(sun()->color(), map->dayLightColor);
}

TEST_F(MapSetupTest, AStartIdMatchingNoLaneSetsUpNoRunButStillTheTraffic) {
  map->mapDetailPrefabs = {RegisterMapDetail("Lost", 1, "no such lane")};
  // A lane left in the field shows two things: the failed lookup does not clear it, and no run is
  // started from it, since no vehicle is spawned below.
  map->startWayDetector = roads.threeWayEast;  // from an earlier set-up
  LevelController::OnLevelChanged.Raise();
  EXPECT_EQ(map->startWayDetector.get(), roads.threeWayEast);
  EXPECT_FALSE(scene.vehicles->spawnedVehicle);
  EXPECT_EQ(scene.vehicles->transform()->childCount(), 0);
  EXPECT_FALSE(scene.input->canMove);
  EXPECT_TRUE(scene.traffic->activeSpawn);
}

TEST_F(MapSetupTest, ARepeatedLevelEventReplacesTheDetailAndReusesTheVehicle) {
  LevelController::OnLevelChanged.Raise();
  tw.Step();
  // Kept only to compare addresses; the second event replaces this detail, so the pointer must not
  // be dereferenced after it.
  MapDetail* first = map->spawnedMapDetail.get();
  Vehicles* vehicle = scene.vehicles->spawnedVehicle.get();
  LevelController::OnLevelChanged.Raise();
  tw.Step();
  ASSERT_TRUE(map->spawnedMapDetail);
  EXPECT_NE(map->spawnedMapDetail.get(), first);
  EXPECT_EQ(container()->childCount(), 1);
  EXPECT_EQ(scene.vehicles->spawnedVehicle.get(), vehicle);  // pooled, then taken again
}

TEST_F(MapSetupTest, DayOrNightLightsEveryActiveLightAndTheLamps) {
  GameObject* off = GameObject::Create("OffLight", map->transform());
  auto* offLight = off->AddComponent<Light>();
  off->SetActive(false);
  struct Case {
    int level;
    bool night;
  } cases[] = {{2, true}, {1, false}};
  for (const Case& c : cases) {
    scene.record->level = c.level;
    LevelController::OnLevelChanged.Raise();
    tw.Step();  // the lamps read the level when they start
    Light* lamp = map->spawnedMapDetail->GetComponentInChildren<SetLightOnNight>()->objectLights[0].get();
    EXPECT_EQ(lamp->enabled(), c.night);
    // The lamp is checked by day too: its component is then disabled, yet it carries the day
    // colour and the same shadow settings as the sun.
    for (Light* light : {sun(), lamp}) {
      EXPECT_EQ(light->color(), c.night ? map->nightLightColor : map->dayLightColor);
      EXPECT_EQ(light->shadows(), LightShadows::Soft);
      EXPECT_FLOAT_EQ(light->shadowStrength(), 0.5f);
      EXPECT_FLOAT_EQ(light->shadowBias(), 0);
      EXPECT_FLOAT_EQ(light->shadowNormalBias(), 0);
      EXPECT_FLOAT_EQ(light->shadowNearPlane(), 0.2f);
      EXPECT_EQ(light->cullingMask().value, map->lightTargetMask.value);
    }
  }
  EXPECT_EQ(offLight->shadows(), LightShadows::None);  // an inactive light is not touched
  // The loop ended on the day case, so the night colour comes from this operation alone, although
  // the record's level is still 1.
  map->CallOperation("Set light");
  EXPECT_EQ(sun()->color(), map->nightLightColor);
}

TEST_F(MapSetupTest, AReturningPuzzleMarksItsCustomer) {
  struct Case {
    const char* puzzleID;
    bool done;
    // Null when no customer has the puzzle; the checks below read that as nobody having been
    // marked.
    const char* log;
  } cases[] = {{"m04", true, "Puzzle m04 Done"}, {"m04", false, "Puzzle m04 Failed"}, {"m99", true, nullptr}};
  for (const Case& c : cases) {
    // Marking changes the customer's state, so each case starts from a newly spawned detail, and
    // the step clears away the previous one.
    map->_SpawnMapDetail();
    tw.Step();
    MapDetail* detail = map->spawnedMapDetail.get();
    GivePackageGO* plain = detail->givePackageGOs[0].get();
    GivePackageGO* puzzle = detail->givePackageGOs[1].get();
    scene.record->puzzleID = c.puzzleID;
    scene.record->puzzleDone = c.done;
    detail->_SetGivePackagePuzzle();
    EXPECT_FALSE(plain->give);
    // A failed puzzle marks its customer just as a solved one does; puzzleDone only changes the
    // log line.
    EXPECT_EQ(puzzle->give, c.log != nullptr);
    EXPECT_EQ(puzzle->signContainer->activeSelf(), c.log == nullptr);
    EXPECT_EQ(puzzle->packageContainer->activeSelf(), c.log != nullptr);
    EXPECT_EQ(puzzle->GetComponent<Collider>()->enabled(), c.log == nullptr);
    if (c.log) {
      EXPECT_TRUE(tw.log().Contains(c.log));
    }
  }
  EXPECT_FALSE(tw.log().Contains("Puzzle m99"));
}

TEST_F(MapSetupTest, TheMapStopsListeningWhenDestroyed) {
  // The event is static and may have other listeners, so the count is compared with its earlier
  // value: exactly one, the map's, has to go.
  size_t before = LevelController::OnLevelChanged.count();
  Object::DestroyImmediate(map->gameObject());
  EXPECT_EQ(LevelController::OnLevelChanged.count(), before - 1);
  LevelController::OnLevelChanged.Raise();
  EXPECT_FALSE(scene.mapManager->spawnedMap);
}

}  // namespace
}  // namespace game
