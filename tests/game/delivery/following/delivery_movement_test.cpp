/*
 * Tests how a vehicle turns its current lane into points to drive and lets a swipe change them.
 * _GetPath keeps the lane points ahead of the vehicle, nearest first, as the path and fills a left
 * and a right branch; _CheckTurnRoadPart opens or closes canSelectWay from the road under the
 * probe; _SelectWay then replaces the path with a branch if that flag is open. The methods are
 * called directly, so the tests set pose and lane themselves, and must do so before _GetPath,
 * which measures from the vehicle.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/delivery/following/delivery_movement.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;
using Points = std::vector<Vector3>;

// A bare follower at the origin facing +z, with its probe 1 unit ahead.
DeliveryMovement* Follower() {
  GameObject* go = GameObject::Create("vehicle");
  auto* follower = go->AddComponent<DeliveryMovement>();
  follower->detectNextRoadPoint = GameObject::Create("probe", go->transform())->transform();
  follower->detectNextRoadPoint->SetLocalPosition({0, 0, 1});
  follower->roadMask = LayerMask::Of({kRoadLayer});
  return follower;
}

// ASSERT_EQ returns from this helper only: unequal sizes never reach the indexing below, and the
// calling test carries on with its next row.
void ExpectPoints(const Points& actual, const Points& expected, const std::string& name) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_LT(Vector3::Distance(actual[i], expected[i]), 1e-4f) << name << " " << i;
}

void ExpectEnd(const MovePathInfo& branch, std::optional<Vector3> end, const std::string& name) {
  if (!end) {
    EXPECT_TRUE(branch.movePath.empty()) << name;
    return;
  }
  ASSERT_FALSE(branch.movePath.empty()) << name;
  EXPECT_LT(Vector3::Distance(branch.movePath.back(), *end), 1e-4f) << name;
}

// Five points from z = 0 to 10 are 2.5 apart; the one at 0 is dropped, which leaves the four of
// kAheadPath.
const MovePathInfo kAhead = Line({0, 0, 0}, {0, 0, 10}, 5);  // the first point at the vehicle
const MovePathInfo kBehind = Line({0, 0, -1}, {0, 0, -5}, 3);
const MovePathInfo kLeft = Line({0, 0, 1}, {-5, 0, 5}, 5);
const MovePathInfo kRight = Line({0, 0, 1}, {5, 0, 5}, 5);
const MovePathInfo kRightWide = Line({0, 0, 1}, {3, 0, 6}, 3);
const Points kAheadPath = {{0, 0, 2.5f}, {0, 0, 5}, {0, 0, 7.5f}, {0, 0, 10}};

// The path needs exactly one straight list. Branches need one or two turn lists as well, counted
// before points behind the vehicle are dropped: kBehind with kLeft and kRight is still three, so
// neither branch is set. The side comes from where a turn leads, not from its place in the list.
TEST(RoadFollowingTest, PathAndBranchesByStraightAndTurnListCounts) {
  struct Case {
    const char* name;
    std::vector<MovePathInfo> straight, turns;
    Points path;
    std::optional<Vector3> left, right;
    bool junction;  // waySelected becomes straight
  } cases[] = {
      {"no straight list", {}, {}, {}, {}, {}, false},
      {"two straight lists", {kAhead, kAhead}, {}, {}, {}, {}, false},
      {"two straight lists at a junction", {kAhead, kAhead}, {kLeft, kRight}, {}, {}, {}, false},
      {"ordinary lane", {kAhead}, {}, kAheadPath, {}, {}, false},
      {"ordinary lane behind the vehicle", {kBehind}, {}, {}, {}, {}, false},
      {"left turn only", {kAhead}, {kLeft}, kAheadPath, Vector3{-5, 0, 5}, {}, true},
      {"right turn only", {kAhead}, {kRight}, kAheadPath, {}, Vector3{5, 0, 5}, true},
      {"two turns, right one listed first", {kAhead}, {kRight, kLeft}, kAheadPath, Vector3{-5, 0, 5}, Vector3{5, 0, 5}, true},
      {"three turns", {kAhead}, {kLeft, kRight, kRightWide}, kAheadPath, {}, {}, true},
      {"three turns, one with no point ahead", {kAhead}, {kBehind, kLeft, kRight}, kAheadPath, {}, {}, true},
      {"a turn with no point ahead is no branch", {kAhead}, {kBehind, kRight}, kAheadPath, {}, Vector3{5, 0, 5}, true},
      {"no straight point ahead", {kBehind}, {kLeft, kRight}, {}, Vector3{-5, 0, 5}, Vector3{5, 0, 5}, true},
  };
  engine::testing::TestWorld tw;
  DeliveryMovement* follower = Follower();
  for (const Case& c : cases) {
    follower->curWayDetector = AddLane(nullptr, c.name, {}, 0, c.straight, c.turns);
    // turnLeft is a marker: it survives where _GetPath leaves the choice alone and becomes
    // straight where it resets it.
    follower->waySelected = WayEnum::turnLeft;
    // Every row without a left branch therefore also checks that the old one is cleared.
    follower->leftInfo.movePath = {{9, 9, 9}};  // left from an earlier lane
    follower->_GetPath();
    ExpectPoints(follower->movePathInfo.movePath, c.path, c.name);
    ExpectEnd(follower->leftInfo, c.left, c.name);
    ExpectEnd(follower->rightInfo, c.right, c.name);
    EXPECT_EQ(follower->waySelected, c.junction ? WayEnum::straight : WayEnum::turnLeft) << c.name;
  }
}

// The order in the four-point row comes from swapping each place with any strictly nearer later
// point. With distances 3, a, b, 1, where a and b tie, a moves first and 1 then swaps with a,
// giving 1, 3, b, a; b and a in turn swap with 3, giving 1, b, a, 3. A stable sort would put a
// before b and fail.
TEST(RoadFollowingTest, PointsAheadSortedNearestFirstByExchanges) {
  engine::testing::TestWorld tw;
  DeliveryMovement* follower = Follower();
  struct Case {
    Points in, out;
  } cases[] = {
      // behind and at the vehicle are dropped
      {{{0, 0, 5}, {0, 0, -2}, {0, 0, 0}, {0, 0, 0.000001f}, {0, 0, 1}, {0, 0, 3}}, {{0, 0, 1}, {0, 0, 3}, {0, 0, 5}}},
      // equal distances keep their order...
      {{{0, 0, 5}, {-1, 0, 1}, {1, 0, 1}}, {{-1, 0, 1}, {1, 0, 1}, {0, 0, 5}}},
      // ...except as swaps with other points move them
      {{{0, 0, 3}, {1, 0, 1}, {-1, 0, 1}, {0, 0, 1}}, {{0, 0, 1}, {-1, 0, 1}, {1, 0, 1}, {0, 0, 3}}},
      {{}, {}},
  };
  for (const Case& c : cases) ExpectPoints(follower->_ConvertTruePath(c.in), c.out, "convert");

  auto* spline = GameObject::Create("arc")->AddComponent<BezierSpline>();
  spline->SetPoints({BezierPoint::Smooth({}, {0, 0, 1}), BezierPoint::Smooth({0, 0, 3.05f}, {0, 0, 1})});
  EXPECT_EQ(follower->_ConvertTruePath(spline).size(), 30u);  // 31 samples, the first at the vehicle
  EXPECT_TRUE(tw.log().Contains("bezierPointsarc count = 31"));
  EXPECT_TRUE(tw.log().Contains("bezier convertarc count = 30"));
}

// The point count tells the rows apart. In RR the first swipe gives 5 points, one is driven, and
// the second swipe leaves the remaining 4; in LR the second swipe loads the right branch afresh
// with 5.
TEST(RoadFollowingTest, SwipesPickABranchOnlyInTheZone) {
  struct Case {
    const char* name;
    bool bothTurns;
    bool inZone;
    const char* swipes;  // L or R, the vehicle driving one point on between them
    WayEnum way;
    Vector3 end;
    size_t points;
    bool turnsBetween = false;  // the vehicle faces -x before the second swipe
  } cases[] = {
      {"left", true, true, "L", WayEnum::turnLeft, {-5, 0, 5}, 5},
      {"right twice picks it once", true, true, "RR", WayEnum::turnRight, {5, 0, 5}, 4},
      {"left then right", true, true, "LR", WayEnum::turnRight, {5, 0, 5}, 5},
      {"right then left", true, true, "RL", WayEnum::turnLeft, {-5, 0, 5}, 5},
      {"no left branch", false, true, "L", WayEnum::straight, {0, 0, 10}, 4},
      {"the right branch", false, true, "R", WayEnum::turnRight, {5, 0, 5}, 5},
      {"left outside the zone", true, false, "L", WayEnum::straight, {0, 0, 10}, 4},
      {"right outside the zone", true, false, "R", WayEnum::straight, {0, 0, 10}, 4},
      // Turned left, away from the right branch's end: the swipe keeps the vehicle on its turn.
      {"right with its end behind", true, true, "LR", WayEnum::turnLeft, {-5, 0, 5}, 4, true},
  };
  engine::testing::TestWorld tw;
  DeliveryMovement* follower = Follower();
  for (const Case& c : cases) {
    std::vector<MovePathInfo> turns = {kRight};
    if (c.bothTurns) turns.insert(turns.begin(), kLeft);
    // Undoes a turn from an earlier row; _GetPath would otherwise judge what is ahead from the
    // wrong heading.
    follower->transform()->SetRotation(Quaternion::identity());
    follower->curWayDetector = AddLane(nullptr, c.name, {}, 0, {kAhead}, turns);
    follower->_GetPath();
    follower->canSelectWay = c.inZone;
    for (const char* s = c.swipes; *s; ++s) {
      if (s != c.swipes) follower->movePathInfo.movePath.erase(follower->movePathInfo.movePath.begin());
      // Facing -x, the right branch's end at (5, 0, 5) is behind the vehicle, so the swipe is
      // refused and the 4 remaining points of the left turn stay.
      if (s != c.swipes && c.turnsBetween) follower->transform()->SetRotation(Quaternion::Euler(0, -90, 0));
      follower->_SelectWay(*s == 'L');
    }
    EXPECT_EQ(follower->waySelected, c.way) << c.name;
    const Points& path = follower->movePathInfo.movePath;
    ASSERT_EQ(path.size(), c.points) << c.name;
    EXPECT_LT(Vector3::Distance(path.back(), c.end), 1e-4f) << c.name;
  }
}

// The probe is 1 unit ahead, so z = 12 tests the road at 13 and z = 5 tests it at 6. The zone
// needs a lane with turns, that lane's own piece under the probe, and a mask that includes the
// road.
TEST(RoadFollowingTest, TheChoiceZoneIsTheCurrentJunctionLaneUnderTheProbe) {
  engine::testing::TestWorld tw;
  RoadNetwork roads = BuildRoadNetwork();
  DeliveryMovement* follower = Follower();
  struct Case {
    WayDetector* lane;
    float z;
    LayerMask mask;
    bool zone;
  } cases[] = {
      {roads.junctionSouth, 12, LayerMask::Of({kRoadLayer}), true},
      {roads.straightNorth, 12, LayerMask::Of({kRoadLayer}), false},  // a lane without turns
      {roads.junctionSouth, 5, LayerMask::Of({kRoadLayer}), false},   // over the straight piece
      {roads.junctionSouth, 12, LayerMask::Nothing(), false},
      {roads.threeWaySouth, 24, LayerMask::Of({kRoadLayer}), true},
  };
  for (const Case& c : cases) {
    follower->transform()->SetPosition({0, 0, c.z});
    follower->curWayDetector = c.lane;
    follower->roadMask = c.mask;
    // Set to the opposite, so the call has to write the flag in each row to pass.
    follower->canSelectWay = !c.zone;
    follower->_CheckTurnRoadPart();
    EXPECT_EQ(follower->canSelectWay, c.zone) << c.lane->wayID << " at " << c.z;
  }
  follower->curWayDetector = nullptr;  // no lane: left as it is
  follower->canSelectWay = true;
  follower->_CheckTurnRoadPart();
  EXPECT_TRUE(follower->canSelectWay);
}

TEST(RoadFollowingTest, BakedJunctionLaneOfTheFixture) {
  engine::testing::TestWorld tw;
  RoadNetwork roads = BuildRoadNetwork();
  DeliveryMovement* follower = Follower();
  follower->transform()->SetPosition({0, 0, 10});
  follower->curWayDetector = roads.junctionSouth;
  follower->_GetPath();
  EXPECT_EQ(follower->movePathInfo.movePath.size(), 4u);
  ASSERT_EQ(follower->leftInfo.movePath.size(), 30u);  // the sample at the entry is dropped
  ASSERT_EQ(follower->rightInfo.movePath.size(), 30u);
  EXPECT_LT(Vector3::Distance(follower->leftInfo.movePath.back(), {-5, 0, 15}), 1e-3f);
  EXPECT_LT(Vector3::Distance(follower->rightInfo.movePath.back(), {5, 0, 15}), 1e-3f);

  // Entering the three-way piece from its east arm (facing -x): the turn back south is a left.
  follower->transform()->SetPositionAndRotation({5, 0, 25}, Quaternion::Euler(0, -90, 0));
  follower->curWayDetector = roads.threeWayEast;
  follower->_GetPath();
  EXPECT_LT(Vector3::Distance(follower->movePathInfo.movePath.back(), {-5, 0, 25}), 1e-3f);
  // Side is judged in the vehicle's own space: from (5, 0, 25) facing -x, left is -z, and (0, 0,
  // 20) lies 5 units that way.
  EXPECT_LT(Vector3::Distance(follower->leftInfo.movePath.back(), {0, 0, 20}), 1e-3f);
  EXPECT_TRUE(follower->rightInfo.movePath.empty());
}

}  // namespace
}  // namespace game
