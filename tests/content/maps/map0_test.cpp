/*
 * Checks the built-in map0 as a road network: its pieces, lanes, junction turns, traps, barriers,
 * start lanes, scenery and lights. The Map0Test fixture builds the map anew for each test and
 * steps the world once; its helpers sort lanes by the kind of their piece, turn a lane's local
 * points into a world-space end, and find the lane that takes over there. OpenEnds and NextLane
 * together carry the continuity tests, one comparing positions and the other casting rays as the
 * vehicle's probe does. The last test has no fixture and loads the map through the scene system
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "content/content.h"
#include "content/maps/embedded_maps.h"
#include "content/maps/map_builder.h"
#include "content/maps/map_check.h"
#include "content/maps/map_layers.h"
#include "content/maps/map_loader.h"
#include "content/maps/night_lamps.h"
#include "content/maps/start_lane_pick.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/delivery/road/spline_point_tools.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/delivery/triggers/way3_trap.h"
#include "tests/harness/test_world.h"

namespace content::maps {
namespace {

using engine::Vector3;
using game::WayDetector;

// The end of one of a lane's point lists, in world space, with the direction it leaves in.
struct PathEnd {
  // Points into the fixture's built map, so an end must not outlive that map.
  const WayDetector* lane;
  std::string what;
  Vector3 point;
  Vector3 direction;
};

// Drops the height before normalising, so that directions compare by heading alone.
Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z).normalized(); }

// How far a point lies from a collider's footprint, on the ground plane (0 inside it).
float FootprintDistance(const engine::Collider& collider, Vector3 p) {
  const engine::Bounds b = collider.bounds();
  // At most one of the two differences is positive, and the 0 wins when the point is within the
  // box's range. For a box from x = 1 to 3 and a point at x = 5, the terms are -4, 0 and 2, so dx
  // is 2. Both axes at 0 mean the point is inside the footprint.
  const float dx = std::max({b.min().x - p.x, 0.0f, p.x - b.max().x});
  const float dz = std::max({b.min().z - p.z, 0.0f, p.z - b.max().z});
  return std::sqrt(dx * dx + dz * dz);
}

class Map0Test : public ::testing::Test {
 protected:
  void SetUp() override {
    built = BuildMap(desc, problems);
    // A fatal failure in SetUp keeps the test body from running, so the tests can take for granted
    // that the map was built without problems.
    ASSERT_TRUE(problems.empty());
    tw.Step();
  }

  // Finds the piece by comparing road pointers. A lane that belongs to no piece counts as
  // Straight, and so neither as a trapped stem nor as a lane into a road end.
  PieceKind KindOf(const WayDetector& lane) const {
    for (const BuiltPiece& piece : built.pieces) {
      if (piece.road.get() == lane.roadPath.get()) return piece.kind;
    }
    return PieceKind::Straight;
  }
  // A three-way's stem lane: straight into the closed side, where the trap waits.
  bool IsTrappedStem(const WayDetector& lane) const { return KindOf(lane) == PieceKind::ThreeWay && lane.turnLocalInfos.size() == 2; }
  // A road end has two lanes, one in and one out, and only the object name "Lane_Out" tells them
  // apart here.
  bool IsIntoRoadEnd(const WayDetector& lane) const { return KindOf(lane) == PieceKind::RoadEnd && lane.gameObject()->name() != "Lane_Out"; }

  // Needs at least two points, since the direction runs from the last but one to the last. In a
  // five-point list these are indices 3 and 4.
  static PathEnd EndOf(const WayDetector& lane, const game::MovePathInfo& info, std::string what) {
    std::vector<Vector3> world = game::SplinePointTools::_ConvertPosToWorld(info.movePath, lane.transform());
    const Vector3 last = world.back();
    return {&lane, std::move(what), last, Flat(last - world[world.size() - 2])};
  }
  // Every list end that leads on to another piece.
  std::vector<PathEnd> OpenEnds() const {
    std::vector<PathEnd> ends;
    for (const BuiltLane& entry : built.lanes) {
      const WayDetector& lane = *entry.lane;
      // The two skipped kinds of straight stop at a trap or at barriers and lead to no further
      // lane. The turns of a trapped stem do lead on, so the loop below still adds them.
      if (!IsTrappedStem(lane) && !IsIntoRoadEnd(lane)) ends.push_back(EndOf(lane, lane.straightLocalInfos[0], entry.where + " straight"));
      for (size_t i = 0; i < lane.turnLocalInfos.size(); ++i) {
        ends.push_back(EndOf(lane, lane.turnLocalInfos[i], entry.where + " turn " + std::to_string(i)));
      }
    }
    return ends;
  }
  // The lane entry of another piece that starts at the end, facing on.
  const WayDetector* NextLane(const PathEnd& end) const {
    for (const BuiltLane& entry : built.lanes) {
      const engine::Transform* t = entry.lane->transform();
      // Three conditions have to hold: another road, the same point to within a thousandth of a
      // unit, and nearly the same heading, where a dot product above 0.99 allows about 8 degrees.
      // The heading keeps out lanes that start at the same point but run another way.
      if (entry.lane->roadPath.get() != end.lane->roadPath.get() && Vector3::Distance(t->position(), end.point) < 1e-3f &&
          Vector3::Dot(Flat(t->forward()), end.direction) > 0.99f) {
        return entry.lane.get();
      }
    }
    // Null means that the path leads nowhere; the continuity test reports this with the end's
    // name.
    return nullptr;
  }

  // Declared first, so it exists before the map is loaded and is destroyed after `built`, whose
  // references point into it.
  engine::testing::TestWorld tw;
  const MapDesc desc = LoadEmbeddedMap("map0");
  Problems problems;
  BuiltMap built;
};

TEST_F(Map0Test, TheBuiltInMapChecksOut) {
  const EmbeddedMap* embedded = FindEmbeddedMap("map0");
  ASSERT_NE(embedded, nullptr);
  EXPECT_EQ(embedded->file, "content/maps/map0.json");
  engine::Object::DestroyImmediate(built.map->gameObject());  // the check builds its own
  MapReport report = CheckMapText(embedded->text, std::string(embedded->file));
  for (const Problem& p : report.problems) ADD_FAILURE() << p.text();
  EXPECT_EQ(report.name, "map0");
}

TEST_F(Map0Test, ATownWithEveryKindOfPieceAndBothJunctions) {
  // Indexed by the enum's value, so the array needs one slot for each PieceKind.
  std::array<int, 5> kinds{};
  for (const BuiltPiece& piece : built.pieces) ++kinds[static_cast<size_t>(piece.kind)];
  for (int n : kinds) EXPECT_GE(n, 1);
  EXPECT_GE(kinds[static_cast<size_t>(PieceKind::Crossroads)], 2);
  EXPECT_GE(kinds[static_cast<size_t>(PieceKind::ThreeWay)], 2);
  EXPECT_EQ(built.map->roadPaths.size(), built.pieces.size());
  EXPECT_EQ(built.map->wayDetectors.size(), built.lanes.size());
  int oneTurn = 0, twoTurns = 0;
  for (const BuiltLane& entry : built.lanes) {
    const WayDetector& lane = *entry.lane;
    EXPECT_EQ(lane.straightLocalInfos.size(), 1u) << entry.where;
    // A straight run is stored as 5 points, while a curved one has 31, just like the turns. Code
    // that walks these lists relies on having several points in each.
    EXPECT_EQ(lane.straightLocalInfos[0].movePath.size(), lane.curveStraight ? 31u : 5u) << entry.where;
    for (const game::MovePathInfo& turn : lane.turnLocalInfos) EXPECT_EQ(turn.movePath.size(), 31u) << entry.where;
    // Adds 1 when the comparison holds. Both counts have to end above zero, so that the map
    // exercises junction lanes with a single turn as well as those with a choice of two.
    oneTurn += lane.turnLocalInfos.size() == 1;
    twoTurns += lane.turnLocalInfos.size() == 2;
    EXPECT_EQ(lane.gameObject()->layer(), kRoadLayer);
    EXPECT_FALSE(lane.wayID.empty());
  }
  EXPECT_GT(oneTurn, 0);
  EXPECT_GT(twoTurns, 0);
}

TEST_F(Map0Test, EveryPathEndsWhereALaneOfTheNextPieceStartsFacingOn) {
  const std::vector<PathEnd> ends = OpenEnds();
  // Also keeps the loop from passing on an empty list. The turns must more than make up for the
  // straights that OpenEnds leaves out.
  EXPECT_GT(ends.size(), built.lanes.size());
  for (const PathEnd& end : ends) EXPECT_NE(NextLane(end), nullptr) << end.what;
}

TEST_F(Map0Test, TheFollowersForwardProbeMeetsOnlyTheNextLane) {
  // The probe at a vehicle's front casts 0.5 units ahead against the road layers; the first hit
  // on another piece becomes the next lane. Cast from just short of each path's end: the next
  // lane must be the only one of another piece in reach, whatever order the hits come in.
  for (const PathEnd& end : OpenEnds()) {
    std::vector<const WayDetector*> found;
    // Starting 0.3 before the end and casting 0.5 reaches 0.2 into the next piece.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(end.point - end.direction * 0.3f, end.direction, 0.5f,
                                                                     engine::LayerMask::Of({kRoadLayer}))) {
      const WayDetector* lane = hit.gameObject()->GetComponent<WayDetector>();
      // Lanes of the vehicle's own piece may be hit as well and do not count, nor do objects
      // without a WayDetector.
      if (lane && lane->roadPath.get() != end.lane->roadPath.get()) found.push_back(lane);
    }
    // The whole list is compared, so no hit, a second lane or the same lane hit twice all fail. An
    // end with no next lane fails too, as the list then expected holds a null pointer.
    EXPECT_EQ(found, std::vector<const WayDetector*>{NextLane(end)}) << end.what;
  }
}

TEST_F(Map0Test, AJunctionLanesChoiceZoneRunsFromItsEntryToTheMiddle) {
  // The downward probe (raised 1 unit, 2 units long) finds the current junction lane there.
  for (const BuiltLane& entry : built.lanes) {
    if (entry.lane->turnLocalInfos.empty()) continue;
    const engine::Transform* t = entry.lane->transform();
    // Samples just inside the entry, a little further on, and just short of the middle. On a tile
    // 10 wide the last one is 5 - 0.2 = 4.8 ahead.
    for (float ahead : {0.2f, 2.0f, desc.tileSize / 2 - 0.2f}) {
      bool seen = false;
      for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(t->position() + t->forward() * ahead + Vector3::up(), Vector3::down(), 2,
                                                                       engine::LayerMask::Of({kRoadLayer}))) {
        // Other lanes cross here and may be hit too; it is enough that this one is among the hits.
        seen = seen || hit.gameObject()->GetComponent<WayDetector>() == entry.lane.get();
      }
      EXPECT_TRUE(seen) << entry.where << " at " << ahead;
    }
  }
}

TEST_F(Map0Test, ThreeWaysTrapTheirStraightBranchButNotTheTurns) {
  int traps = 0;
  for (const BuiltLane& entry : built.lanes) {
    const WayDetector& lane = *entry.lane;
    if (!IsTrappedStem(lane)) continue;
    engine::Transform* piece = lane.roadPath->transform();
    const engine::BoxCollider* trap = nullptr;
    for (int i = 0; i < piece->childCount(); ++i) {
      // The trap is a child of the piece, not of the lane, and is found by its object name, so
      // renaming it in the builder breaks this search.
      if (piece->GetChild(i)->gameObject()->name() == "Way3Trap") trap = piece->GetChild(i)->gameObject()->GetComponent<engine::BoxCollider>();
    }
    ASSERT_NE(trap, nullptr) << entry.where;
    ++traps;
    EXPECT_TRUE(trap->isTrigger());
    EXPECT_NE(trap->GetComponent<game::Way3Trap>(), nullptr);
    // The stem's straight path has to end inside the trap's footprint, so a vehicle that makes no
    // choice runs into it.
    EXPECT_EQ(FootprintDistance(*trap, EndOf(lane, lane.straightLocalInfos[0], "").point), 0) << entry.where;
    for (const game::MovePathInfo& turn : lane.turnLocalInfos) {
      for (Vector3 p : game::SplinePointTools::_ConvertPosToWorld(turn.movePath, lane.transform())) {
        EXPECT_GT(FootprintDistance(*trap, p), 2.0f) << entry.where;  // room for a vehicle body off the lane
      }
    }
  }
  // Compares the stems with the number of traps the builder reports, so a trap without a stem
  // would show up here.
  EXPECT_EQ(traps, built.way3Traps);
  EXPECT_GE(traps, 2);
}

TEST_F(Map0Test, RoadEndsStopAtTwoCt01Barriers) {
  int roadEnds = 0;
  for (const BuiltLane& entry : built.lanes) {
    const WayDetector& lane = *entry.lane;
    if (!IsIntoRoadEnd(lane)) continue;
    ++roadEnds;
    const Vector3 stop = EndOf(lane, lane.straightLocalInfos[0], "").point;
    engine::Transform* piece = lane.roadPath->transform();
    int barriers = 0;
    for (int i = 0; i < piece->childCount(); ++i) {
      engine::GameObject* child = piece->GetChild(i)->gameObject();
      std::string name = child->name();
      // Goes through unsigned char because tolower is undefined for negative values. Lowering the
      // name lets "ct01" match in any case.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (name.find("ct01") == std::string::npos) continue;
      ++barriers;
      auto* box = child->GetComponent<engine::BoxCollider>();
      ASSERT_NE(box, nullptr);
      EXPECT_FALSE(box->isTrigger());
      EXPECT_NE(child->GetComponent<game::TrapHit>(), nullptr);
      // Measured from the lane's last point to the barrier's near side. With the 2-unit body of
      // the drive test, the nose is 1 ahead of the vehicle's centre, so a gap below 1 brings the
      // two into contact.
      const float gap = FootprintDistance(*box, stop);
      EXPECT_GT(gap, 0) << entry.where;  // the lane stops short of the barrier...
      EXPECT_LT(gap, 1) << entry.where;  // ...close enough for a vehicle's nose to touch it
    }
    EXPECT_EQ(barriers, 2) << entry.where;
    EXPECT_EQ(lane.roadPath->wayDetectors.size(), 2u);  // in, and out again for the traffic
  }
  EXPECT_GE(roadEnds, 2);
}

TEST_F(Map0Test, TheRecordedStartLanesAreTheOnesTheirMarkersPick) {
  std::vector<StartPick> picks = PickStartLanes(desc, built, problems);
  for (const Problem& p : problems) ADD_FAILURE() << p.text();
  // Fatal, because the loop below indexes both lists with the same i.
  ASSERT_EQ(picks.size(), desc.starts.size());
  ASSERT_GE(picks.size(), 5u);
  for (size_t i = 0; i < picks.size(); ++i) {
    // Works the lane out again from the marker's place and compares it with the id recorded in the
    // map. Moving a marker or a road without updating the record fails here.
    EXPECT_EQ(picks[i].wayID, desc.starts[i].wayID) << picks[i].name;
    EXPECT_EQ(StartWayId("map0", picks[i].name), picks[i].wayID);
  }
  EXPECT_THROW(StartWayId("map0", "nowhere"), MapError);
}

TEST_F(Map0Test, SceneryCollidersAndDayAndNightLights) {
  EXPECT_EQ(built.scenery, static_cast<int>(desc.scenery.size()));
  EXPECT_GE(built.scenery, 5);
  int found = 0;
  for (auto* box : built.map->GetComponentsInChildren<engine::BoxCollider>()) {
    // Traps, barriers and lanes have box colliders too, so the layer picks out the scenery. The
    // count must then match one solid box for each piece of scenery.
    if (box->gameObject()->layer() != kSceneryLayer) continue;
    ++found;
    EXPECT_FALSE(box->isTrigger());
  }
  EXPECT_EQ(found, built.scenery);

  const game::Map& map = *built.map;
  EXPECT_NE(map.dayLightColor, map.nightLightColor);
  ASSERT_NE(map.mapDetailContainer.get(), nullptr);
  int suns = 0;
  // Adds up booleans: street lamps add 0, and exactly one directional light may be left as the
  // sun.
  for (engine::Light* light : map.GetComponentsInChildren<engine::Light>()) suns += light->type() == engine::LightType::Directional;
  EXPECT_EQ(suns, 1);
  std::vector<engine::Ref<engine::Light>> lamps = StreetLamps(map);
  EXPECT_EQ(lamps.size(), desc.lights.lamps.size());
  for (const auto& lamp : lamps) EXPECT_FALSE(lamp->enabled());  // lit by night levels only
}

TEST(Map0SceneTest, LoadingTheMapSceneBuildsItsRoadNetwork) {
  engine::testing::TestWorld tw;
  // The content has to be registered before the scene named "map0" can be loaded.
  RegisterContent(tw.world());
  tw->scenes().LoadScene("map0");
  tw.Step(2);
  auto* map = engine::GameObject::FindObjectOfType<game::Map>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->gameObject()->scene()->name(), "map0");
  EXPECT_EQ(map->mapName, "map0");
  // Exact totals for map0 as it stands: 54 lanes on 23 pieces. Adding or removing a tile or a lane
  // in the map means changing these numbers too.
  EXPECT_EQ(map->wayDetectors.size(), 54u);
  EXPECT_EQ(map->roadPaths.size(), 23u);
  EXPECT_FALSE(tw.log().Contains("duplicate"));
  bool startFound = false;
  for (const auto& lane : map->wayDetectors) startFound = startFound || lane->wayID == StartWayId("map0", "south_gate");
  EXPECT_TRUE(startFound);
}

}  // namespace
}  // namespace content::maps
