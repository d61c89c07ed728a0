/*
 * Covers the authoring work that turns placed road objects into stored data: ids made from
 * coordinates, lane points baked from splines, level details moved to later levels and the start
 * lane picked for a marker. The tests build small scenes by hand or take the shared road network,
 * then call the authoring method directly or run it by its operation name. Baking and lane picking
 * are guarded by a switch field that the call itself turns off, so it has to be set again before
 * each use. The horizontal facing value is checked on its own.
 */
#include <gtest/gtest.h>

#include <charconv>

#include "game/delivery/road/horizontal_facing.h"
#include "game/delivery/road/map.h"
#include "game/delivery/road/road_id.h"
#include "game/delivery/road/start_way_detector.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

// An id is built from x and z, without the height, and a lane's id is its road's id followed by
// its own coordinates. Negative zero is written as plain 0, so a road at (-0, 7, 0.1) gets 0_0.1.
TEST(RoadIdTest, CoordinatesAreJoinedBySeparatorInRoundTripForm) {
  engine::testing::TestWorld tw;
  struct Case {
    Vector3 road, lane;
    const char* roadID;
    const char* wayID;
  } cases[] = {
      {{12.5f, 0, -30}, {14, 0, -30}, "12.5_-30", "12.5_-30_14_-30"},
      {{1, 0, 23}, {1, 0, 23}, "1_23", "1_23_1_23"},
      {{12, 0, 3}, {12, 0, 3}, "12_3", "12_3_12_3"},  // joined without a separator these two collide
      {{-0.0f, 7, 0.1f}, {0.1f, 0, -0.0f}, "0_0.1", "0_0.1_0.1_0"},
  };
  for (const Case& c : cases) {
    RoadPath* road = AddRoad(nullptr, "road", c.road);
    WayDetector* lane = AddLane(road, "lane", c.lane, 0, {});
    road->_GenID();
    lane->_GenID();
    EXPECT_EQ(road->roadID, c.roadID);
    EXPECT_EQ(lane->wayID, c.wayID);
  }
  // The shortest text still reads back to the very same float.
  const float awkward = 1.0f / 3.0f;
  // Neither value is an exact short decimal, so the checks ask for equality, not nearness: an id
  // that lost a digit could merge two places.
  std::string id = RoadCoordinateId({awkward, -1e-7f});
  size_t cut = id.find(kRoadIdSeparator);
  float back = 0;
  std::from_chars(id.data(), id.data() + cut, back);
  EXPECT_EQ(back, awkward);
  std::from_chars(id.data() + cut + 1, id.data() + id.size(), back);
  EXPECT_EQ(back, -1e-7f);
}

TEST(RoadIdTest, GenerateIdCollectsActivePiecesAndWarnsAboutDuplicates) {
  engine::testing::TestWorld tw;
  RoadNetwork roads = BuildRoadNetwork();
  EXPECT_EQ(roads.map->roadPaths.size(), 3u);
  ASSERT_EQ(roads.map->wayDetectors.size(), 7u);
  EXPECT_EQ(roads.map->wayDetectors[0].get(), roads.straightNorth);
  EXPECT_EQ(roads.map->wayDetectors[6].get(), roads.threeWayEast);
  // The piece stands at (0, 25) and this lane's entry at (-5, 25), which gives the two halves of
  // the id.
  EXPECT_EQ(roads.threeWayWest->wayID, "0_25_-5_25");
  EXPECT_FALSE(tw.log().Contains("duplicate"));

  // A second piece at the same x and z (another height) gets the same road id; a piece on an
  // inactive object is left out.
  RoadPath* twin = AddRoad(roads.map->transform(), "Twin", {0, 4, 5});
  AddLane(twin, "TwinLane", {0, 4, 0}, 0, {});
  AddRoad(roads.map->transform(), "Hidden", {50, 0, 50})->gameObject()->SetActive(false);
  EXPECT_TRUE(roads.map->CallOperation("Generate ID"));
  EXPECT_EQ(twin->roadID, roads.straight->roadID);
  // The three pieces of the network plus the twin. A duplicate is only reported: both pieces stay
  // in the list under the same id.
  EXPECT_EQ(roads.map->roadPaths.size(), 4u);
  EXPECT_TRUE(tw.log().Contains("duplicate road id \"0_5\" on Straight, Twin", LogLevel::Warning));
  EXPECT_TRUE(tw.log().Contains("duplicate lane id \"0_5_0_0\" on StraightNorth, TwinLane", LogLevel::Warning));
}

TEST(LaneBakeTest, StraightListsTakeFiveOrThirtyOnePointsAndTurnsThirtyOne) {
  engine::testing::TestWorld tw;
  RoadPath* road = AddRoad(nullptr, "road", {3, 0, 4});
  // Away from the origin and turned by 90 degrees, so that world and local points differ: the
  // straight ends at (13, 0, 4) in the world, but (0, 0, 10) is expected in the list.
  WayDetector* lane = AddLane(road, "lane", {3, 0, 4}, 90, {});
  AddStraightSpline(lane, {0, 0, 10});
  AddTurnSpline(lane, -1);
  lane->_GenerateInfos();  // the switch is off: nothing happens
  EXPECT_TRUE(lane->straightLocalInfos.empty());

  struct Case {
    bool curveStraight;
    size_t straightPoints;
  } cases[] = {{false, 5}, {true, 31}};
  for (const Case& c : cases) {
    lane->curveStraight = c.curveStraight;
    lane->genInfos = true;
    lane->_GenerateInfos();
    EXPECT_FALSE(lane->genInfos);
    ASSERT_EQ(lane->straightLocalInfos.size(), 1u);  // rebaked, not appended
    ASSERT_EQ(lane->turnLocalInfos.size(), 1u);
    const auto& straight = lane->straightLocalInfos[0].movePath;
    const auto& turn = lane->turnLocalInfos[0].movePath;
    EXPECT_EQ(straight.size(), c.straightPoints);
    // The same in both cases: curveStraight changes the straight lists only.
    EXPECT_EQ(turn.size(), 31u);
    // Entry-local points, whatever the entry's own pose.
    EXPECT_NEAR(Vector3::Distance(straight.front(), Vector3::zero()), 0, 1e-4);
    EXPECT_NEAR(Vector3::Distance(straight.back(), {0, 0, 10}), 0, 1e-4);
    EXPECT_NEAR(Vector3::Distance(turn.back(), {-5, 0, 5}), 0, 1e-4);
  }
}

TEST(ShiftLevelTest, MovesToTheNextBlockCollectsCustomersAndRenames) {
  engine::testing::TestWorld tw;
  GameObject* go = GameObject::Create("detail");
  auto* detail = go->AddComponent<MapDetail>();
  detail->activeLvl = 3;
  GameObject* a = GameObject::Create("a", go->transform());
  auto* first = a->AddComponent<GivePackageGO>();
  auto* nested = GameObject::Create("b", a->transform())->AddComponent<GivePackageGO>();
  GameObject::Create("off", go->transform())->AddComponent<GivePackageGO>()->gameObject()->SetActive(false);
  EXPECT_TRUE(detail->CallOperation("Shift level"));
  // The shift adds 40 to the level, and the object's new name below is made from the result.
  EXPECT_EQ(detail->activeLvl, 43);
  ASSERT_EQ(detail->givePackageGOs.size(), 2u);
  EXPECT_EQ(detail->givePackageGOs[0].get(), first);
  EXPECT_EQ(detail->givePackageGOs[1].get(), nested);
  EXPECT_EQ(go->name(), "Map_Detail_Level_(43)");
}

TEST(HorizontalFacingTest, HeightIsIgnoredAndTheOriginGivesZero) {
  engine::testing::TestWorld tw;
  Transform* level = GameObject::Create("level")->transform();
  Transform* pitched = GameObject::Create("pitched")->transform();
  pitched->SetRotation(Quaternion::Euler(60, 0, 0));  // nose down: forward (0, -0.87, 0.5)
  struct Case {
    Transform* origin;
    Vector3 point;
    float expected;
  } cases[] = {
      {level, {0, 0, 5}, 1},     {level, {0, 3, 5}, 1},      {level, {5, 0, 0}, 0},
      {level, {0, 0, -5}, -1},   {level, {0, 0, 0}, 0},      {level, {0, 0, 0.000001f}, 0},
      {level, {3, 0, 3}, 0.7071f}, {pitched, {0, 0, 5}, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(HorizontalFacingValue(*c.origin, c.point), c.expected, 1e-4) << c.point.x << " " << c.point.z;
  }
}

// With the marker at z = 10, "near" is 5 away and so is "tie", from 3 across and 4 along; "far" is
// 8 away. "ahead" and "away" are only 2 away, so they would win if position and heading were not
// checked.
TEST(StartLanePickTest, NearestLaneBehindPointingAtTheMarkerEarlierOnATie) {
  engine::testing::TestWorld tw;
  Map* map = GameObject::Create("Map")->AddComponent<Map>();
  auto lane = [&](const char* name, Vector3 at, float heading) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, heading, 0));
    auto* w = go->AddComponent<WayDetector>();
    // The list is filled in call order, which decides ties and fixes the indices swapped further
    // down.
    map->wayDetectors.emplace_back(w);
    return w;
  };
  lane("far", {0, 0, 2}, 0);
  WayDetector* near = lane("near", {0, 0, 5}, 0);
  lane("tie", {3, 0, 6}, 0);            // as near as "near", later in the list
  lane("ahead", {0, 0, 12}, 180);       // in front of the marker
  lane("away", {0, 0, 8}, 180);         // behind, but pointing away
  GameObject* go = GameObject::Create("marker");
  go->transform()->SetPosition({0, 0, 10});
  auto* sign = GameObject::Create("sign");
  auto* marker = go->AddComponent<StartWayDetector>();
  marker->signGO = sign;
  // The sign was assigned after the component had been added, so the marker is switched off and on
  // to run its enabling again with the sign in place.
  marker->SetEnabled(false);
  marker->SetEnabled(true);
  EXPECT_FALSE(sign->activeSelf());  // hidden whenever enabled

  marker->_GetWayDetectorOnEditor();  // switch off: nothing
  EXPECT_FALSE(marker->selectedWay);
  marker->getWayDetector = true;
  marker->_GetWayDetectorOnEditor();
  EXPECT_FALSE(marker->getWayDetector);
  EXPECT_EQ(marker->selectedWay.get(), near);

  std::swap(map->wayDetectors[1], map->wayDetectors[2]);  // now "tie" comes first and stays
  marker->getWayDetector = true;
  marker->_GetWayDetectorOnEditor();
  EXPECT_EQ(marker->selectedWay->gameObject()->name(), "tie");
}

}  // namespace
}  // namespace game
