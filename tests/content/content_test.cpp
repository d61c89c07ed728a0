/*
 * Starts the real game content in a test world and checks the start-up, the build list and the
 * moves between scenes. Tests that start the game call RegisterContent first, then StartGame, and
 * then advance frames with Step or RunUntil, because scene loads finish over several frames. They
 * read the results from the managers' Instance() pointers and from the engine's scene list.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/build_list.h"
#include "game/foundation/audio_system.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace game;

TEST(ContentTest, StartUpMakesTheFourManagersAndLoadsTheFirstSceneWhichGoesOnToTheMenu) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  // Set before StartGame so that the start-up already finds it.
  engine::Prefs::SetInt("FIRSTTIMEOPENING", 0);  // a later run: no story
  StartGame(tw.world());
  tw.Step();
  EXPECT_EQ(engine::Scenes::GetSceneAt(0)->buildIndex(), kLoadingScene);
  // The 600 limit turns a start-up that never reaches the menu into a failure instead of an
  // endless loop.
  ASSERT_TRUE(tw.RunUntil([] { return engine::Scenes::GetActiveScene()->buildIndex() == kMainMenuScene; }, 600));
  ASSERT_NE(AudioSystem::Instance(), nullptr);
  ASSERT_NE(AdsManager::Instance(), nullptr);
  ASSERT_NE(LevelController::Instance(), nullptr);
  ASSERT_NE(DataLogManager::Instance(), nullptr);
  EXPECT_TRUE(LevelController::Instance()->gameObject()->scene()->isPersistent());
  EXPECT_FALSE(LevelController::Instance()->loadingUI->activeSelf());  // hidden when nothing loads
  EXPECT_EQ(engine::Scenes::GetActiveScene()->buildIndex(), kMainMenuScene);
  // Only the menu is counted: the loading scene is gone, and the persistent scene that holds the
  // level controller is left out of the count.
  EXPECT_EQ(engine::Scenes::sceneCount(), 1);
  // The analytics manager carries the user data and the wallet.
  EXPECT_NE(DataLogManager::Instance()->UserDataValue.get(), nullptr);
  EXPECT_NE(DataLogManager::Instance()->MoneyDisplayValue.get(), nullptr);
}

TEST(ContentTest, TheBuildListHasEveryScene) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  auto& sm = tw->scenes();
  EXPECT_EQ(sm.NameOfBuildIndex(kLoadingScene), "Loading");
  EXPECT_EQ(sm.NameOfBuildIndex(kMainMenuScene), "MainMenu");
  EXPECT_EQ(sm.NameOfBuildIndex(kDeliveryScene), kDeliverySceneName);
  // The scenes above are tied to fixed indices; from here on a scene only has to be listed, at
  // whatever index.
  EXPECT_GE(sm.BuildIndexOf(kTownSceneName), 0);
  EXPECT_GE(sm.BuildIndexOf("map0"), 0);
  for (const char* puzzle : kPuzzleIds) EXPECT_GE(sm.BuildIndexOf(puzzle), 0) << puzzle;
}

TEST(ContentTest, AFirstLevelLoadsFromTheMenu) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  StartGame(tw.world());
  tw.Step();
  LevelController* flow = LevelController::Instance();
  flow->ToMainMenu();
  tw.Step();
  // The level is chosen before the load begins, since the load takes no level of its own.
  flow->m_deliData->level = flow->HighestLevel();
  flow->LoadDeliverySceneMain();
  ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 100));
  tw.Step(2);
  // A level is two scenes loaded together, the map as the active one and the delivery scene beside
  // it, and the menu has been unloaded.
  EXPECT_EQ(engine::Scenes::GetActiveScene()->name(), "map0");
  EXPECT_NE(engine::Scenes::GetSceneByName(kDeliverySceneName), nullptr);
  EXPECT_EQ(engine::Scenes::GetSceneByName("MainMenu"), nullptr);
  // Kept where the company log's records read the top level.
  EXPECT_EQ(tw->prefs().GetInt("Top level", 0), flow->HighestLevel());
  // GetInt falls back to 0 for a missing key, so the comparison above alone could not prove that
  // the value was written.
  EXPECT_TRUE(tw->prefs().HasKey("Top level"));
}


TEST(ContentTest, NextHomeAndTheTownPlayTheirMusic) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  StartGame(tw.world(), 1);
  LevelController* flow = LevelController::Instance();
  ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 100));
  // Pairs a LevelController action with the member holding its music. The rows run in one world,
  // and their order matters: Next and the town share inGameBGM, so Home between them makes the
  // town prove that the music changes back.
  const struct Case {
    const char* name;
    void (LevelController::*action)();
    engine::AudioClipPtr LevelController::*music;
  } cases[] = {
      {"Next", &LevelController::NextDeliveryScene, &LevelController::inGameBGM},
      {"Home", &LevelController::ToMainMenu, &LevelController::mainmenuBGM},
      {"the town", &LevelController::LoadMyTown, &LevelController::inGameBGM},
  };
  // Fetched once and used after each move, so the music source has to outlive the scene changes.
  const engine::AudioSource* channel = AudioSystem::Instance()->_musicSource.get();
  for (const Case& c : cases) {
    (flow->*c.action)();
    ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 100)) << c.name;
    // Without this, a missing clip would match a channel that has no clip either.
    ASSERT_NE(flow->*c.music, nullptr) << c.name;
    EXPECT_EQ(channel->clip(), flow->*c.music) << c.name;
    EXPECT_TRUE(channel->isPlaying()) << c.name;
    EXPECT_TRUE(channel->loop()) << c.name;
  }
}

TEST(ContentTest, StartingAtALevelLoadsItsScenesStraightAway) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  StartGame(tw.world(), 5);
  game::LevelController* flow = game::LevelController::Instance();
  ASSERT_NE(flow, nullptr);
  ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 100));
  EXPECT_EQ(flow->m_deliData->level, 5);
  EXPECT_EQ(engine::Scenes::GetActiveScene()->name(), "map0");
  EXPECT_NE(engine::Scenes::GetSceneByName(kDeliverySceneName), nullptr);
  // The level started at also counts as the highest reached.
  EXPECT_EQ(flow->HighestLevel(), 5);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

TEST(ContentTest, AStartAtASceneOpensItAloneAfterTheStartUpHook) {
  struct Case {
    const char* scene;
    int level;  // 0: the record keeps its own
  } cases[] = {{"MainMenu", 0}, {"map0", 3}, {kDeliverySceneName, 7}, {"m04", 0}};
  for (const Case& c : cases) {
    // A new world for each row, so that scenes and managers from the row before cannot satisfy the
    // checks.
    engine::testing::TestWorld tw;
    RegisterContent(tw.world());
    StartGame(tw.world(), GameStart{c.level, c.scene});
    game::LevelController* flow = game::LevelController::Instance();
    ASSERT_NE(flow, nullptr) << c.scene;
    // Read before any frame runs; the rows with level 0 compare against it at the end.
    const int recordLevel = flow->m_deliData->level;
    tw.Step(2);
    EXPECT_NE(game::AudioSystem::Instance(), nullptr) << c.scene;
    EXPECT_NE(game::AdsManager::Instance(), nullptr) << c.scene;
    EXPECT_NE(game::DataLogManager::Instance(), nullptr) << c.scene;
    // Unlike a normal level start, map0 comes without the delivery scene, and the delivery scene
    // without a map.
    ASSERT_EQ(engine::Scenes::sceneCount(), 1) << c.scene;
    EXPECT_EQ(engine::Scenes::GetSceneAt(0)->name(), c.scene);
    EXPECT_FALSE(flow->isloading) << c.scene;
    // The map0 row expects 3, the level it asked for; the m04 row passes 0 and expects the level
    // noted above.
    EXPECT_EQ(flow->m_deliData->level, c.level > 0 ? c.level : recordLevel) << c.scene;
  }
}

TEST(ContentTest, AStartAtAnUnknownSceneLogsItAndLoadsNothing) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  StartGame(tw.world(), GameStart{0, "Nowhere"});
  tw.Step(2);
  EXPECT_TRUE(tw.log().Contains("Nowhere", engine::LogLevel::Error));
  // The scene list need not be empty, but a scene in it must have a negative build index, meaning
  // that it did not come from the build list.
  for (int i = 0; i < engine::Scenes::sceneCount(); ++i) EXPECT_LT(engine::Scenes::GetSceneAt(i)->buildIndex(), 0);
  // The start-up still made its managers although the scene was refused.
  EXPECT_NE(game::LevelController::Instance(), nullptr);
}

}  // namespace
}  // namespace content
