/*
 * Checks the levels of map 0 in three ways: each is loaded and its markers measured against the
 * lanes, the plans are compared as plain data, and recorded inputs are replayed to the end of the
 * road. The first and last are parameterised, by level number and by Recording. Both must wait for
 * the game to reach a state before reading its managers, since the map, vehicle and end screen are
 * made while frames run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.h"
#include "content/levels/map0_levels.h"
#include "content/run_summary.h"
#include "engine/core/input/input_recording.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/levels/flow/level_controller.h"
#include "game/levels/screens/end_game_ui.h"
#include "tests/content/puzzles/puzzle_world.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace game;

// The nearest point of any lane's baked lists, in world space.
float DistanceToRoad(const Map& map, engine::Vector3 at) {
  // Stays this large when the map has no lane points, so the callers' limit of 0.6 fails instead
  // of passing on an empty map.
  float best = 1e9f;
  for (const auto& lane : map.wayDetectors) {
    if (!lane) continue;
    for (const auto* lists : {&lane->straightLocalInfos, &lane->turnLocalInfos}) {
      for (const MovePathInfo& info : *lists) {
        // The baked points are local to their lane, hence the transform. The distance is to the
        // points, not to the line between them, so a marker midway between two points 1 apart
        // measures 0.5.
        for (engine::Vector3 p : info.movePath) best = std::min(best, engine::Vector3::Distance(lane->transform()->TransformPoint(p), at));
      }
    }
  }
  return best;
}

// The parameter is the level number, counted from 1.
class LevelSetUpTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelSetUpTest, FindsItsStartLaneAndPutsEveryMarkerOnTheRoad) {
  const int level = GetParam();
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  StartGame(tw.world(), level);
  LevelController* flow = LevelController::Instance();
  ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 200));
  tw.Step(3);
  DeliveryMapManager* maps = DeliveryMapManager::Instance();
  // Fatal, because the lines below dereference the map and then its detail.
  ASSERT_TRUE(maps && maps->spawnedMap);
  const Map& map = *maps->spawnedMap;
  ASSERT_TRUE(map.spawnedMapDetail);
  const MapDetail& detail = *map.spawnedMapDetail;
  EXPECT_EQ(detail.activeLvl, level);
  ASSERT_TRUE(map.startWayDetector) << "no lane " << detail.selectedStartWayID;
  EXPECT_EQ(map.startWayDetector->wayID, detail.selectedStartWayID);
  ASSERT_NE(VehiclesManager::Instance()->spawnedVehicle.get(), nullptr);
  EXPECT_NE(VehiclesManager::Instance()->spawnedPlayer.get(), nullptr);
  // Without this an empty list would skip the loop and pass unchecked.
  ASSERT_FALSE(detail.givePackageGOs.empty());
  for (const auto& customer : detail.givePackageGOs) {
    ASSERT_TRUE(customer);
    EXPECT_LT(DistanceToRoad(map, customer->transform()->position()), 0.6f) << customer->gameObject()->name();
  }
  ASSERT_TRUE(detail.endRoadGO);
  EXPECT_LT(DistanceToRoad(map, detail.endRoadGO->transform()->position()), 0.6f);
  EXPECT_FALSE(detail.missionStr.empty());
}

// Range leaves out its end, so the + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(Map0, LevelSetUpTest, ::testing::Range(1, kMap0Levels + 1));

TEST(LevelPlansTest, GrowHarderAndCarryPuzzlesAndNights) {
  const auto& plans = Map0LevelPlans();
  ASSERT_EQ(plans.size(), static_cast<size_t>(kMap0Levels));
  // Compares the first and last plans only; a level in between may have fewer customers than the
  // one before it.
  EXPECT_LT(plans.front().customers.size(), plans.back().customers.size());
  int puzzles = 0, nights = 0;
  for (const LevelPlan& plan : plans) {
    nights += plan.night;
    // An empty puzzleID means the customer brings no puzzle.
    for (const auto& customer : plan.customers) puzzles += !customer.puzzleID.empty();
  }
  EXPECT_GT(puzzles, 0);
  EXPECT_GT(nights, 0);
}

// The recordings of content/recordings, each played from its level's start to the end of the road,
// every package delivered without a crash: the win screen gives three stars.
struct Recording {
  const char* file;
  int level;
  // An upper limit, not a length: the replay stops at the first frame where the end is reached.
  int frames;           // enough to reach the end
  const char* summary;  // what the run's summary ends with
};

class RecordedInputTest : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordedInputTest, ReachesTheEndOfTheRoad) {
  const Recording& r = GetParam();
  // Built from the source root, so the test finds its recordings from whatever directory it is
  // started in.
  const auto file = std::filesystem::path(KS_SOURCE_ROOT) / "content/recordings" / r.file;
  std::string error;
  auto replay = engine::InputReplay::LoadFromFile(file, &error);
  ASSERT_TRUE(replay) << error;
  // Statics outlive a world, so puzzles played by an earlier test in the same process would
  // otherwise change what the recording meets.
  puzzles::testing::ResetPuzzleStatics();  // as a fresh process has them
  engine::testing::TestWorld tw;
  // The feed holds replay by reference; replay is declared before tw and is therefore destroyed
  // after it. The feed is set before StartGame so that the opening frames get their input too.
  tw.world().SetInputFeed([&replay](int frame, engine::InputState& input) { replay->Feed(frame, input); });
  RegisterContent(tw.world());
  StartGame(tw.world(), r.level);
  ASSERT_TRUE(tw.RunUntil([] { return ReachedEndOfRoad(); }, r.frames)) << RunSummary(tw.world());
  DeliveryController* run = DeliveryController::Instance();
  const MapDetail& detail = *DeliveryMapManager::Instance()->spawnedMap->spawnedMapDetail;
  // Compared with the level's own customer list, so a plan that gains a customer fails here until
  // its recording delivers to them.
  EXPECT_EQ(run->deliveryDoneCount, static_cast<int>(detail.givePackageGOs.size()));
  EXPECT_EQ(run->crashCount, 0);
  const std::string summary = RunSummary(tw.world());
  EXPECT_NE(summary.find(r.summary), std::string::npos) << summary;
  // The end screen opens a little after the end of the road is reached.
  tw.Step(3);
  // The cast gives null for another kind of end screen, and the check below stops there before
  // touching it.
  const auto* won = dynamic_cast<const EndGameUI*>(DeliveryUIManager::Instance()->endGameUI.get());
  ASSERT_TRUE(won && won->gameObject()->activeInHierarchy());
  EXPECT_EQ(won->star, 3);
}

// Tests are named by level alone, as in Level15, and gtest needs unique names, so a second
// recording of the same level would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(
    Content, RecordedInputTest,
    ::testing::Values(Recording{"level1.input", 1, 720, "end of the road reached"},
                      // takes the puzzle offer, wins m01 and presses done on the way
                      Recording{"level5.input", 5, 1200, "end of the road reached, puzzle m01 done, puzzle cash 2000"},
                      // customers over the town with junction choices, the last one's puzzle won
                      // on the way (written by ks_record_level)
                      Recording{"level15.input", 15, 7200, "end of the road reached, puzzle m04 done, puzzle cash 2000"},
                      Recording{"level20.input", 20, 7200, "end of the road reached, puzzle m05 done, puzzle cash 2000"},
                      Recording{"level25.input", 25, 7200, "end of the road reached, puzzle m07 done, puzzle cash 2000"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace content
