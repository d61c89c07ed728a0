/*
 * Drives a LevelController through menu, level, town and puzzle loads in a simulated world and
 * checks the order of scene events, the highest level and the ad calls. The fixture writes scene
 * loads, scene unloads and the level event into one list. A typical test starts a load, runs
 * frames until isloading drops, then takes the list and compares it whole. The level number
 * travels through the shared DeliveryDataTransferObj, so it is written there before the load is
 * requested. Tests of overlapping requests call again while a load is still under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/flow/level_controller.h"
#include "game/levels/map/map_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

class CountingAds : public AdsManager {
 public:
  int interstitials = 0;
  int banners = 0;
  void ShowInterstitialAd() override { ++interstitials; }
  void RequestBanner() override { ++banners; }
};

class LevelFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static, so a value left by an earlier test in the same process would otherwise carry over.
    Tarnix::MapController::topPassedLevel = 0;
    auto& sm = tw->scenes();
    for (const char* name : {"Loading", "MainMenu", "Delivery", "MyTown", "map0", "map1"}) {
      sm.AddToBuildList(name, [](Scene&) {});
    }
    // Latencies above zero spread a load over several frames, which gives the bar test a moment in
    // mid-load to read the progress.
    sm.SetLoadLatencyFrames(2);
    sm.SetUnloadLatencyFrames(1);
    sm.sceneLoaded.Add([this](Scene* s, LoadSceneMode) { events.push_back("load " + s->name()); });
    sm.sceneUnloaded.Add([this](Scene* s) { events.push_back("unload " + s->name()); });
    LevelController::OnLevelChanged.Clear();
    LevelController::OnLevelChanged.Add([this] { events.push_back("OnLevelChanged"); });

    tw->assets().Register<DeliveryDataTransferObj>("Data");
    data = tw->assets().Load<DeliveryDataTransferObj>("Data");
    GameObject* managers = GameObject::Create("LevelManager");
    // Single loads, such as the one of MainMenu below, replace the open scenes; without this the
    // managers would go with them and flow and ads would dangle.
    Object::DontDestroyOnLoad(managers);
    ads = managers->AddComponent<CountingAds>();
    flow = managers->AddComponent<LevelController>();
    // These are positions in the build list above, counted from 0: Loading 0, MainMenu 1, Delivery
    // 2. Reordering the names breaks them.
    flow->DeliveryScene = 2;
    flow->MainmenuScene = 1;
    flow->m_deliData = data;
    // Pairs of level and map index: levels 1 and 2 share map0, level 3 is on map1. The tests of
    // Next rely on that boundary between 2 and 3.
    flow->levelMaps = {{1, 0}, {2, 0}, {3, 1}};

    sm.LoadScene("MainMenu");
    tw.Step();
    events.clear();
  }
  // The events are class-wide: the handlers that write to this fixture go with it.
  void TearDown() override {
    LevelController::OnLevelChanged.Clear();
    LevelController::OnPuzzleTrigger.Clear();
  }

  void Play(int level) {
    data->level = level;
    flow->LoadDeliverySceneMain();
    Finish();
  }
  // The three extra steps let the late unloads reach the list before a test takes it. A failed
  // ASSERT leaves just this helper, so the calling test runs on.
  void Finish() { ASSERT_TRUE(tw.RunUntil([this] { return !flow->isloading; }, 100)) << "load never ended"; tw.Step(3); }
  // Leaves the list empty, so the next comparison sees just what happened since this call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  engine::testing::TestWorld tw;
  DeliveryDataTransferObj* data = nullptr;
  LevelController* flow = nullptr;
  CountingAds* ads = nullptr;
  std::vector<std::string> events;
};

// The old scenes' unloads start after the new ones have loaded; with an unload latency of a frame
// they complete after the level event.
TEST_F(LevelFlowTest, MenuToLevelUnloadsTheMenuLastAndMakesTheMapActive) {
  Play(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"load Delivery", "load map0", "OnLevelChanged", "unload MainMenu"}));
  EXPECT_EQ(Scenes::GetActiveScene()->name(), "map0");
  EXPECT_EQ(flow->HighestLevel(), 1);
}

TEST_F(LevelFlowTest, NextOnTheSameMapReloadsOnlyTheDeliveryScene) {
  Play(1);
  Take();
  flow->NextDeliveryScene();
  Finish();
  EXPECT_EQ(Take(), (std::vector<std::string>{"unload Delivery", "load Delivery", "OnLevelChanged"}));
  EXPECT_EQ(data->level, 2);
  EXPECT_EQ(flow->HighestLevel(), 2);
}

TEST_F(LevelFlowTest, NextAcrossMapsUnloadsTheOldMap) {
  Play(2);
  Take();
  flow->NextDeliveryScene();
  Finish();
  EXPECT_EQ(Take(), (std::vector<std::string>{"unload Delivery", "load Delivery", "load map1", "OnLevelChanged", "unload map0"}));
  EXPECT_EQ(Scenes::GetActiveScene()->name(), "map1");
  EXPECT_EQ(flow->targetMapIndex, 1);
}

TEST_F(LevelFlowTest, ASecondRequestDuringALoadIsDropped) {
  data->level = 1;
  flow->LoadDeliverySceneMain();
  // Next would raise the level to 2 if it were accepted; the level staying 1 shows that a dropped
  // request does not touch the record either.
  flow->NextDeliveryScene();
  flow->LoadDeliverySceneMain();
  flow->ReloadDeliveryScene();
  Finish();
  EXPECT_EQ(data->level, 1);
  EXPECT_EQ(flow->HighestLevel(), 1);
  auto e = Take();
  EXPECT_EQ(std::count(e.begin(), e.end(), "OnLevelChanged"), 1);
  EXPECT_EQ(std::count(e.begin(), e.end(), "load Delivery"), 1);
}

TEST_F(LevelFlowTest, HomeAfterAWinKeepsTheHighestLevelWhileNextRaisesIt) {
  Play(1);
  Play(2);
  // Won level 2, Home:
  flow->ToMainMenu();
  tw.Step(2);
  EXPECT_EQ(flow->HighestLevel(), 2);
  EXPECT_EQ(Scenes::GetSceneByName("Delivery"), nullptr);
  // Play starts the highest level again, and the map loads again after the single load.
  Take();
  Play(flow->HighestLevel());
  EXPECT_EQ(data->level, 2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"load Delivery", "load map0", "OnLevelChanged", "unload MainMenu"}));
  flow->NextDeliveryScene();
  Finish();
  EXPECT_EQ(flow->HighestLevel(), 3);
}

TEST_F(LevelFlowTest, TheStoredHighestLevelIsNeverLowered) {
  // Playing level 3 would be a new record on empty prefs; against a stored 10 it must change
  // nothing.
  tw->prefs().SetInt(flow->k_highestLevelPrefKey, 10);
  Play(3);
  EXPECT_EQ(flow->HighestLevel(), 10);
}

TEST_F(LevelFlowTest, InterstitialPacing) {
  std::vector<int> interstitialsAfter;
  for (int i = 0; i < 5; ++i) {
    Play(1);
    interstitialsAfter.push_back(ads->interstitials);
  }
  // The first interstitial comes with the third load and the second two loads later, so the
  // spacing is not even. Banners have no such pacing: five loads, five requests.
  EXPECT_EQ(interstitialsAfter, (std::vector<int>{0, 0, 1, 1, 2}));
  EXPECT_EQ(flow->loadCount, 2);
  EXPECT_EQ(ads->banners, 5);
}

TEST_F(LevelFlowTest, TheBarTargetIsTheMeanProgressOfTheOperations) {
  data->level = 1;
  flow->LoadDeliverySceneMain();
  tw.Step(2);
  float sum = 0;
  for (auto& op : flow->LoadLevelAsync) sum += op->progress();
  // The bar counts in percent: two operations at 0.5 and 0.3 would give 40. An empty operation
  // list would give 0/0, a NaN, which fails this comparison.
  EXPECT_NEAR(flow->totalProgress, sum / static_cast<float>(flow->LoadLevelAsync.size()) * 100, 1e-3);
  EXPECT_GT(flow->totalProgress, 0);
  Finish();
}

TEST_F(LevelFlowTest, TownLoadsSingleAndRaisesTheLevelEvent) {
  tw->scenes().AddToBuildList("MyTown", [](Scene&) {});
  flow->LoadMyTown();
  Finish();
  EXPECT_EQ(Take(), (std::vector<std::string>{"unload MainMenu", "load MyTown", "OnLevelChanged"}));
}

TEST_F(LevelFlowTest, TheTownIsNotLoadedWhileALevelLoads) {
  data->level = 1;
  flow->LoadDeliverySceneMain();
  flow->LoadMyTown();
  // Starting the routine directly goes past LoadMyTown, so this shows that the routine itself also
  // gives way to a running load.
  flow->StartCoroutine(flow->LoadMyTownGameplay());
  Finish();
  for (const std::string& event : Take()) EXPECT_NE(event, "load MyTown");
  EXPECT_TRUE(tw->scenes().GetSceneByName("map0")->isLoaded());
}

TEST_F(LevelFlowTest, PuzzleTriggerAndReload) {
  tw->scenes().AddToBuildList("m01", [](Scene&) { GameObject::Create("puzzle"); });
  std::vector<bool> triggers;
  LevelController::OnPuzzleTrigger.Clear();
  LevelController::OnPuzzleTrigger.Add([&](bool on) { triggers.push_back(on); });
  Play(1);
  data->puzzleID = "m01";
  tw->scenes().LoadScene("m01", LoadSceneMode::Additive);
  tw.Step();
  Take();
  flow->ReloadPuzzle();
  // One frame of unload latency and two of load latency fit into these four steps.
  tw.Step(4);
  EXPECT_EQ(Take(), (std::vector<std::string>{"unload m01", "load m01"}));
  flow->TriggerPuzzleControl(false);
  EXPECT_EQ(triggers, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace game
