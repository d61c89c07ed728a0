/*
 * Runs map texts through CheckMapText: first sound ones that must yield no problem, then a table
 * of texts written around one fault each, where a reported problem must carry the expected
 * message. Map wraps tiles and further fields into a whole JSON map. Junction builds on it,
 * setting one tile in the middle with a road end against each open side, so that a case shows its
 * own fault and not a dangling road. The check builds maps in the engine world, so both tests
 * create a TestWorld first, and the second ends by looking for a leftover map.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/maps/map_check.h"
#include "tests/harness/test_world.h"

namespace content::maps {
namespace {

// Both arguments are pasted in as raw JSON, so `tiles` must hold the commas between its objects
// and `more` must bring its own leading comma. With `, "tileSize": 2` as `more`, the text ends in
// `], "tileSize": 2}`, a field of the map beside its tiles.
std::string Map(const std::string& tiles, const std::string& more = "") {
  return R"({"name": "bad", "tiles": [)" + tiles + "]" + more + "}";
}

// Two road ends facing each other: the smallest map that checks out.
const std::string kPair = R"({"at": [0, 0], "kind": "roadEnd", "open": "N"}, {"at": [0, 1], "kind": "roadEnd", "open": "S"})";

// A tile at [0,0] of `kind` with its open sides `open` and `extra` fields, each open side closed
// off by a road end.
std::string Junction(const std::string& kind, const std::string& open, const std::string& extra = "") {
  // `extra` lands inside the tile's braces, right after the closing quote of `open`, so it too
  // must begin with a comma. The middle tile comes first in the list, which is why messages about
  // its lanes say tiles[0].
  std::string tiles = R"({"at": [0, 0], "kind": ")" + kind + R"(", "open": ")" + open + "\"" + extra + "}";
  // Each neighbour lies one cell away and opens back toward the middle. North is row + 1, so the N
  // entry sits at [0,1] and opens S.
  const struct { char side; const char* end; } ends[] = {
      {'N', R"({"at": [0, 1], "kind": "roadEnd", "open": "S"})"},
      {'E', R"({"at": [1, 0], "kind": "roadEnd", "open": "W"})"},
      {'S', R"({"at": [0, -1], "kind": "roadEnd", "open": "N"})"},
      {'W', R"({"at": [-1, 0], "kind": "roadEnd", "open": "E"})"},
  };
  for (const auto& end : ends) {
    // "NESW" gives five tiles in all; "ESW" leaves cell [0,1] empty and gives four. A road end set
    // against a closed side would be dangling itself, so closed sides get none.
    if (open.find(end.side) != std::string::npos) tiles += std::string(", ") + end.end;
  }
  return Map(tiles);
}

// Guards the building blocks of the fault table below: if the plain pair or a plain junction had a
// problem of its own, the cases made from them would no longer isolate their fault.
TEST(BadMapTest, TheSmallestMapChecksOut) {
  engine::testing::TestWorld tw;
  // Neither junction passes a `lanes` field, so this also covers the lanes a tile gets when its
  // text lists none.
  for (const std::string& text : {Map(kPair), Junction("crossroads", "NESW"), Junction("threeWay", "ESW")}) {
    MapReport report = CheckMapText(text, "good.json");
    for (const Problem& p : report.problems) ADD_FAILURE() << p.text();
  }
}

// Expected messages locate a fault in two ways. A path such as tiles[0].lanes[0] points into the
// JSON, while "tile [0,0], lane from S" names a cell and a lane of the road. Moving a check from
// one form to the other changes the text expected here.
TEST(BadMapTest, EachKindOfBadMapIsRejectedWithItsMessage) {
  // Several numbers sit at an edge. 4294967298 is 2^32 + 2, which would wrap to the valid column 2
  // if it were cut to 32 bits before the range check, and -100001 is one past the lowest row.
  // 1e400 does not fit a double and fails as JSON, whereas 1e30 fits and has to be caught by the
  // tile size range.
  struct Case {
    const char* fault;
    // Without a tileSize field a tile is 10 units wide: the lane entering [0,0] at its south edge
    // has the id "0_0_0_-5". So a roadWidth of 6 is over half, scenery 12 wide leaves its cell,
    // and two lanes from S share one entry point and thus one id.
    std::string text;
    // In the start cases, the lane out of the road end at [0,0] begins 1.8 north of the tile's
    // centre. An offset of 2 lies 0.2 ahead of that entry and picks the lane; an offset of -4.5
    // lies behind it, with no northward entry further back.
    std::string message;  // part of one problem's "file: where: reason"
  } cases[] = {
      {"JSON syntax", R"({"name": "bad", "tiles": [)", "bad.json: JSON: parse error"},
      {"not a map", "[1, 2]", "bad.json: top level: expected an object"},
      {"number out of range", Map(kPair, R"(, "tileSize": 1e400)"), "bad.json: JSON: number overflow"},
      {"duplicate key", Map(kPair, R"(, "tileSize": 10, "tileSize": 12)"), "bad.json: JSON: the key \"tileSize\" is given twice in one object"},
      {"cell beyond 32 bits", Map(R"({"at": [4294967298, 0], "kind": "roadEnd", "open": "N"})"),
       "bad.json: tiles[0].at: expected a cell whose column and row are from -100000 to 100000"},
      {"cell at the int limit", Map(R"({"at": [2147483647, 0], "kind": "roadEnd", "open": "N"})"),
       "bad.json: tiles[0].at: expected a cell whose column and row are from -100000 to 100000"},
      {"negative cell beyond the range", Map(R"({"at": [0, -100001], "kind": "roadEnd", "open": "N"})"),
       "bad.json: tiles[0].at: expected a cell whose column"},
      {"huge tile size", Map(kPair, R"(, "tileSize": 1e30)"), "bad.json: tileSize: expected a tile size from 4 to 1000"},
      {"tile size too small", Map(kPair, R"(, "tileSize": 2)"), "bad.json: tileSize: expected a tile size from 4 to 1000"},
      {"missing field", Map(R"({"kind": "roadEnd", "open": "N"})"), "bad.json: tiles[0].at: missing"},
      {"misspelt field", Map(R"({"at": [0, 0], "kind": "roadEnd", "opne": "N"})"), "bad.json: tiles[0].opne: unknown field"},
      {"wrong type", Map(kPair, R"(, "tileSize": "big")"), "bad.json: tileSize: expected a number"},
      {"unknown kind", Map(R"({"at": [0, 0], "kind": "bend", "open": "N"})"), "bad.json: tiles[0].kind: unknown kind \"bend\""},
      {"bad side letters", Map(R"({"at": [0, 0], "kind": "roadEnd", "open": "X"})"), "bad.json: tiles[0].open: expected distinct sides"},
      {"road too wide", Map(kPair, R"(, "roadWidth": 6)"), "bad.json: roadWidth: expected a road width above 0 and at most half"},
      {"sides unfit for the kind", Junction("corner", "NS"), "bad.json: tile [0,0]: a corner needs two neighbouring open sides, not \"NS\""},
      {"dangling road end into nothing", Map(R"({"at": [0, 0], "kind": "roadEnd", "open": "N"})"),
       "bad.json: tile [0,0]: dangling road end: its open side N meets no road (cell [0,1] is empty)"},
      {"dangling road end against a closed side",
       Map(R"({"at": [0, 0], "kind": "roadEnd", "open": "N"}, {"at": [0, 1], "kind": "roadEnd", "open": "E"},
              {"at": [1, 1], "kind": "roadEnd", "open": "W"})"),
       "bad.json: tile [0,0]: dangling road end: its open side N meets the closed side S of tile [0,1]"},
      {"open side into nothing", Map(R"({"at": [0, 0], "kind": "straight", "open": "NS"}, {"at": [0, -1], "kind": "roadEnd", "open": "N"})"),
       "bad.json: tile [0,0]: its open side N meets no road"},
      {"unreachable tiles", Map(kPair + R"(, {"at": [5, 5], "kind": "roadEnd", "open": "N"}, {"at": [5, 6], "kind": "roadEnd", "open": "S"})"),
       "bad.json: tile [5,6]: cannot be reached by road from tile [0,0]"},
      {"lane with no straight list", Junction("crossroads", "NESW", R"(, "lanes": [{"from": "S", "turns": ["E"]}])"),
       "bad.json: tile [0,0], lane from S: no straight list"},
      {"duplicate lane ids", Junction("crossroads", "NESW", R"(, "lanes": [{"from": "S", "straight": "N"}, {"from": "S", "straight": "N"}])"),
       "bad.json: tile [0,0], lane from S: duplicate lane id \"0_0_0_-5\", already on tile [0,0], lane from S"},
      {"duplicate road ids", Map(kPair + R"(, {"at": [0, 0], "kind": "roadEnd", "open": "N"})"),
       "bad.json: tile [0,0]: duplicate road id \"0_0\", already on tile [0,0]"},
      {"lane entering by a closed side", Junction("threeWay", "ESW", R"(, "lanes": [{"from": "N", "straight": "S"}])"),
       "bad.json: tiles[0].lanes[0]: enters by the closed side N"},
      {"straight into a closed side", Junction("threeWay", "ESW", R"(, "lanes": [{"from": "S", "straight": "N", "turns": ["E"]}])"),
       "bad.json: tiles[0].lanes[0]: runs straight into the closed side N"},
      {"turn into a closed side", Junction("threeWay", "ESW", R"(, "lanes": [{"from": "E", "straight": "W", "turns": ["N"]}])"),
       "bad.json: tiles[0].lanes[0]: turns into the closed side N"},
      {"turn that is no turn", Junction("crossroads", "NESW", R"(, "lanes": [{"from": "S", "straight": "N", "turns": ["N"]}])"),
       "bad.json: tiles[0].lanes[0]: a turn must leave by a side next to S, not N"},
      {"lanes on a road end", Map(R"({"at": [0, 0], "kind": "roadEnd", "open": "N", "lanes": []}, {"at": [0, 1], "kind": "roadEnd", "open": "S"})"),
       "bad.json: tiles[0].lanes: the lanes of a roadEnd are fixed"},
      {"trap off a three-way", Map(R"({"at": [0, 0], "kind": "roadEnd", "open": "N", "way3Trap": true}, {"at": [0, 1], "kind": "roadEnd", "open": "S"})"),
       "bad.json: tiles[0].way3Trap: only a threeWay tile has a Way3Trap"},
      {"a lane box that a probe reaches from a lane it does not lead into", Map(kPair, R"(, "tileSize": 5, "roadWidth": 2)"),
       "bad.json: tile [0,0], lane out of the road end: a vehicle's probe on its straight path reaches the lane box of tile "
       "[0,1], lane out of the road end, a lane it does not lead into"},
      {"scenery on the road", Map(kPair, R"(, "scenery": [{"name": "Shed", "cell": [0, 1], "size": [2, 2, 2]}])"),
       "bad.json: scenery[0]: scenery \"Shed\" stands on the road tile [0,1]"},
      {"scenery out of its cell", Map(kPair, R"(, "scenery": [{"name": "Shed", "cell": [1, 0], "size": [12, 2, 2]}])"),
       "bad.json: scenery[0]: scenery \"Shed\" reaches out of its cell [1,0]"},
      {"start off the road", Map(kPair, R"(, "starts": [{"name": "s", "cell": [3, 3], "heading": "N"}])"),
       "bad.json: starts[0]: start \"s\" is not on a road tile"},
      {"start without a lane", Map(kPair, R"(, "starts": [{"name": "s", "cell": [0, 0], "offset": [0, -4.5], "heading": "N"}])"),
       "bad.json: starts[0]: start \"s\": no lane entry behind it points toward it"},
      {"start recording another lane", Map(kPair, R"(, "starts": [{"name": "s", "cell": [0, 0], "offset": [0, 2], "heading": "N", "wayID": "0_10_0_15"}])"),
       "bad.json: starts[0]: start \"s\": picks lane \"0_0_0_1.8\" (tile [0,0], lane out of the road end) but the file records \"0_10_0_15\""},
      {"start recording no lane at all", Map(kPair, R"(, "starts": [{"name": "s", "cell": [0, 0], "heading": "N", "wayID": "nope"}])"),
       "bad.json: starts[0]: start \"s\": the recorded wayID \"nope\" names no lane of the map"},
      {"two starts of one name", Map(kPair, R"(, "starts": [{"name": "s", "cell": [0, 0], "heading": "N"}, {"name": "s", "cell": [0, 1], "heading": "S"}])"),
       "bad.json: starts[1].name: the start \"s\" is already named by starts[0]"},
  };
  // One world serves all cases, so a map left behind by any of them would still be there for the
  // search after the loop.
  engine::testing::TestWorld tw;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    MapReport report = CheckMapText(c.text, "bad.json");
    std::string all;
    bool found = false;
    for (const Problem& p : report.problems) {
      all += p.text() + "\n";
      // One matching problem is enough, since a fault may bring others with it. The match is by
      // substring, so an expected message may stop early, as the one for row -100001 does.
      found = found || p.text().find(c.message) != std::string::npos;
      // These two hold for every problem, not just the expected one. Even a syntax error has a
      // place: it reports "JSON" there.
      EXPECT_EQ(p.file, "bad.json");
      EXPECT_FALSE(p.where.empty());
    }
    EXPECT_TRUE(found) << "expected: " << c.message << "\ngot:\n" << all;
  }
  // Every built map was removed again.
  EXPECT_EQ(engine::GameObject::FindObjectOfType<game::Map>(), nullptr);
}

}  // namespace
}  // namespace content::maps
