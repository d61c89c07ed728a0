/*
 * Tests the traffic part of a map at three stages: the messages and counts of the text checker,
 * the embedded map0 as loaded, and the objects built from it. The checker tests paste traffic
 * fields into one small town whose tiles stay the same, so that a reported problem can be traced
 * to the fields given. The last test carries on from the loaded map to the built light and its
 * stop line. Each test creates its TestWorld first and holds it until the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/maps/map_builder.h"
#include "content/maps/map_check.h"
#include "content/maps/map_loader.h"
#include "content/maps/traffic_builder.h"
#include "content/maps/traffic_check.h"
#include "game/delivery/traffic/traffic_light.h"
#include "game/delivery/traffic/traffic_light_detector.h"
#include "tests/harness/test_world.h"

namespace content::maps {
namespace {

// A crossroads at [0,0] with a straight south of it and road ends closing every arm, plus the
// traffic fields given.
std::string TownWith(const std::string& traffic) {
  // The traffic text is pasted straight after the closing bracket of the tiles array, so it has to
  // begin with a comma, and it must not close the outer object, because the brace is added here.
  return R"({"name": "bad", "tiles": [
    {"at": [0, 0], "kind": "crossroads"},
    {"at": [0, 1], "kind": "roadEnd", "open": "S"}, {"at": [1, 0], "kind": "roadEnd", "open": "W"},
    {"at": [-1, 0], "kind": "roadEnd", "open": "E"},
    {"at": [0, -1], "kind": "straight", "open": "NS"}, {"at": [0, -2], "kind": "roadEnd", "open": "N"}])" +
         traffic + "}";
}

// Stands on the south arm of the town's crossroads, the arm that leads to the straight tile. The
// crossings refer to it by the name "south", and pasting it twice gives the duplicate-name case.
const std::string kLight = R"({"name": "south", "cell": [0, 0], "side": "S", "red": true})";

// Covers both forms of each entry that has optional fields: a crossing tied to a light and one
// without, a leading duck placed by its cell and a follower placed by its leader and gap.
TEST(TrafficMapTest, GoodTrafficChecksOutAndIsCounted) {
  engine::testing::TestWorld tw;
  const MapReport report = CheckMapText(TownWith(R"(, "trafficLights": [)" + kLight + R"(],
      "crossings": [{"cell": [0, -1], "light": "south"}, {"cell": [0, -1], "along": 3, "points": [3, 0, -3]}],
      "ducks": [{"name": "mum", "cell": [0, -1]}, {"name": "kid", "leader": "mum", "gap": 0.5}])"),
                                         "good.json");
  // Every problem is printed and the test still goes on to the counts, so one failing run shows
  // both.
  for (const Problem& p : report.problems) ADD_FAILURE() << p.text();
  EXPECT_EQ(report.trafficLights, 1);
  EXPECT_EQ(report.crossings, 2);
  EXPECT_EQ(report.ducks, 2);
}

// Each case puts one fault into the town and gives the text that must appear. The text is matched
// as a part of the problem, so it may stop early: the empty-cell case ends at "is not a junction",
// while the first case also spells out the kinds in brackets.
TEST(TrafficMapTest, EachBadEntryIsNamedByFileFieldAndReason) {
  struct Case {
    // Labels the case in the failure output only; it plays no part in the check.
    const char* fault;
    std::string traffic;
    std::string message;
  } cases[] = {
      {"a light off a junction", R"(, "trafficLights": [{"name": "x", "cell": [0, -1], "side": "S"}])",
       "bad.json: trafficLights[0].cell: tile [0,-1] is not a junction (threeWay or crossroads)"},
      {"a light on an empty cell", R"(, "trafficLights": [{"name": "x", "cell": [5, 5], "side": "S"}])",
       "bad.json: trafficLights[0].cell: tile [5,5] is not a junction"},
      {"a light on a closed side", R"(, "trafficLights": [{"name": "x", "cell": [0, 1], "side": "N"}])",
       "bad.json: trafficLights[0].cell: tile [0,1] is not a junction"},
      {"a bad side letter", R"(, "trafficLights": [{"name": "x", "cell": [0, 0], "side": "Q"}])",
       "bad.json: trafficLights[0].side: expected one side"},
      {"a period of 0", R"(, "trafficLights": [{"name": "x", "cell": [0, 0], "side": "S", "period": 0}])",
       "bad.json: trafficLights[0].period: expected a number above 0"},
      {"two lights of one name", R"(, "trafficLights": [)" + kLight + "," + kLight + "]",
       "bad.json: trafficLights[1].name: the light \"south\" is already named by trafficLights[0]"},
      {"a crossing off a straight tile", R"(, "crossings": [{"cell": [0, 0]}])",
       "bad.json: crossings[0].cell: tile [0,0] is not a straight tile"},
      {"a crossing beyond its tile", R"(, "crossings": [{"cell": [0, -1], "along": 6}])", "bad.json: crossings[0].along: beyond the tile's edge"},
      {"an unknown light", R"(, "crossings": [{"cell": [0, -1], "light": "north"}])",
       "bad.json: crossings[0].light: no traffic light named \"north\""},
      {"under two way points", R"(, "crossings": [{"cell": [0, -1], "points": [2]}])",
       "bad.json: crossings[0].points: a walk needs two way points or more"},
      {"a misspelt field", R"(, "crossings": [{"cell": [0, -1], "wiat": 2}])", "bad.json: crossings[0].wiat: unknown field"},
      {"a follower without a leader", R"(, "ducks": [{"name": "kid", "leader": "mum"}])",
       "bad.json: ducks[0].leader: a follower without a leader: no leading duck named \"mum\""},
      {"a follower following a follower",
       R"(, "ducks": [{"name": "mum", "cell": [0, -1]}, {"name": "a", "leader": "mum"}, {"name": "b", "leader": "a"}])",
       "bad.json: ducks[2].leader: a follower without a leader: no leading duck named \"a\""},
      {"a leading duck off a straight", R"(, "ducks": [{"name": "mum", "cell": [1, 0]}])",
       "bad.json: ducks[0].cell: tile [1,0] is not a straight tile"},
  };
  engine::testing::TestWorld tw;
  // A light on a closed side needs a junction with one: a three-way.
  const std::string closedSide = R"({"name": "bad", "tiles": [
    {"at": [0, 0], "kind": "threeWay", "open": "ESW"},
    {"at": [1, 0], "kind": "roadEnd", "open": "W"}, {"at": [-1, 0], "kind": "roadEnd", "open": "E"},
    {"at": [0, -1], "kind": "roadEnd", "open": "N"}], "trafficLights": [{"name": "x", "cell": [0, 0], "side": "N"}]})";
  const MapReport closed = CheckMapText(closedSide, "bad.json");
  // Stops the test here when nothing was reported, since front() on an empty list is undefined.
  ASSERT_FALSE(closed.problems.empty());
  // Stricter than the loop below: the whole text must match, and it must be the first problem
  // reported. North is the one side that "ESW" leaves out.
  EXPECT_EQ(closed.problems.front().text(), "bad.json: trafficLights[0].side: side N of tile [0,0] is closed");
  for (const Case& c : cases) {
    const MapReport report = CheckMapText(TownWith(c.traffic), "bad.json");
    bool found = false;
    // One fault may raise several problems in no promised order, so any of them may carry the
    // message.
    for (const Problem& p : report.problems) found = found || p.text().find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.fault << ": no problem reads \"" << c.message << "\"; got "
                       << (report.problems.empty() ? std::string("none") : report.problems.front().text());
  }
}

TEST(TrafficMapTest, Map0HasItsLightsCrossingsAndDucks) {
  engine::testing::TestWorld tw;
  const MapDesc map = LoadEmbeddedMap("map0");
  int lit = 0, ledDucks = 0, followers = 0;
  // Adds 1 for each crossing that names a light; the rest are counted below as the total minus
  // this number.
  for (const CrossingDesc& crossing : map.traffic.crossings) lit += !crossing.light.empty();
  // The conditional picks which counter is incremented. An empty leader field marks a duck that
  // leads, so ledDucks counts the leaders and not the ducks behind them.
  for (const DuckDesc& duck : map.traffic.ducks) (duck.leader.empty() ? ledDucks : followers)++;
  EXPECT_GE(map.traffic.lights.size(), 3u);
  EXPECT_GE(lit, 1);
  // The size is cast to int before the subtraction, so that a shortfall gives a negative number
  // and not a huge unsigned one. Three crossings with one lit give 2, which just passes.
  EXPECT_GE(static_cast<int>(map.traffic.crossings.size()) - lit, 2);
  EXPECT_EQ(ledDucks, 1);
  EXPECT_EQ(followers, 2);
  // Both arms of the centre crossroads, in opposite phases.
  const TrafficLightDesc* south = FindTrafficLight(map, "centre_south");
  const TrafficLightDesc* west = FindTrafficLight(map, "centre_west");
  ASSERT_TRUE(south && west);
  // Equal cells show that the two lights share one junction; the differing red flags then put them
  // in opposite phases at the start.
  EXPECT_EQ(south->cell, west->cell);
  EXPECT_NE(south->red, west->red);
}

// The stop line lies across the entering half of the road before the junction's edge and faces
// the driving direction: a point before the line is held, one abreast of it or past it is not.
TEST(TrafficMapTest, AStopLineFacesTheDrivingDirectionAtTheJunctionsEdge) {
  engine::testing::TestWorld tw;
  Problems problems;
  BuiltMap built = BuildMap(LoadEmbeddedMap("map0"), problems);
  ASSERT_TRUE(problems.empty());
  EXPECT_GE(built.trafficLights, 3);
  // The light is reached by path from the map's root: the container of all lights, then the object
  // name derived from the light's name in the map data.
  engine::Transform* go = built.map->transform()->Find(std::string(kTrafficLightsName) + "/" + TrafficLightObjectName("centre_south"));
  ASSERT_NE(go, nullptr);
  auto* light = go->GetComponent<game::TrafficLight>();
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(light->isRed);
  EXPECT_EQ(light->delayTime, 6);
  // The lamps have to agree with isRed from the start: red wears its lit material and green its
  // unlit one.
  EXPECT_EQ(light->redLight->sharedMaterial(), light->redOn);
  EXPECT_EQ(light->greenLight->sharedMaterial(), light->greenOff);
  auto* line = go->Find("StopLine")->GetComponent<game::TrafficLightDetector>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->trafficLight.get(), light);
  // centre_south rules the lane entering [2,3] from the south: northward, edge at z 25.
  struct Case {
    float z;
    // The expected result of the call below, which returns true once the point is on or past the
    // line, not while it is still approaching.
    bool past;
  } cases[] = {{23, false}, {24.9f, false}, {25, true}, {26, true}};
  // Only z changes, while x stays at 21 in the entering half. 24.9 is still before the line and
  // gives false; 25, exactly on it, already gives true.
  for (const Case& c : cases) EXPECT_EQ(line->_CheckPositionIsFacing({21, 0, c.z}), c.past) << "z " << c.z;
  // Takes the built map down at once, while the world that holds it still exists.
  engine::Object::DestroyImmediate(built.map->gameObject());
}

}  // namespace
}  // namespace content::maps
