/*
 * Walks the town screen end to end: the tests store progress in Prefs, open a scene, tap its
 * buttons and compare saved values and HUD texts with worked-out amounts. The fixture's pointers
 * to the manager, HUD and confirm panel are looked up by OpenTown and belong to the scene it
 * opened, so helpers built on them need OpenTown first, and again once that scene has been left.
 * Time comes from the harness clock, which lets a test skip hours without running frames. The menu
 * tests reuse the fixture but look up the HUD themselves, since there a tap opens the town.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/assets/data_assets.h"
#include "content/content.h"
#include "content/scenes/build_list.h"
#include "content/templates/manager_templates.h"
#include "engine/core/prefs/prefs_codec.h"
#include "engine/ui/ui.h"
#include "game/frontend/menu/ui_main_menu.h"
#include "game/levels/flow/level_controller.h"
#include "game/town/buildings/building_manager.h"
#include "game/town/buttons/building_interactions_button.h"
#include "game/town/dialog/my_tower_confirm.h"
#include "game/town/hud/my_tower_hud.h"
#include "game/town/tutorial/my_tower_tutorial.h"
#include "game/town/tutorial/my_town_tutorial_ui.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace engine;

// The MyTown scene as the player meets it, driven only by taps through the event system.
class TownSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterContent(tw.world());
    // A fixed moment in UTC, so earnings that depend on elapsed time do not vary with the
    // machine's own clock.
    tw.clock().Set({2030, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc});
    // Ten levels played with 27 stars, and 20,000 cash.
    Prefs::SetInt(kHighestLevelPrefKey, 10);
    int stars = 27;
    // Three stars a level until the 27 run out: levels 1 to 9 store 3 each, and level 10, reached
    // with stars at 0, stores 0.
    for (int level = 1; level <= 10; ++level, stars -= 3) Prefs::SetInt(std::to_string(level) + "_stars_", std::min(3, stars));
    Prefs::SetInt(kCashPrefKey, 20000);
    Prefs::Save();
  }

  // The first call starts the game straight in the town. Once a LevelController exists the game is
  // running, so a later call loads the scene into it, and the three pointers are replaced by the
  // new scene's objects.
  void OpenTown() {
    if (!game::LevelController::Instance()) {
      StartGame(tw.world(), GameStart{0, kTownSceneName});
    } else {
      tw->scenes().LoadScene(kTownSceneName);
    }
    tw.Step(3);
    manager = GameObject::FindObjectOfType<game::BuildingManager>();
    ASSERT_NE(manager, nullptr);
    hud = GameObject::FindObjectOfType<game::MyTowerHUD>();
    confirm = GameObject::FindObjectOfType<game::MyTowerConfirm>();
  }

  // A tap at the centre of the rectangle, and the frames it takes to land.
  void Tap(const RectTransform* rect) {
    ASSERT_NE(rect, nullptr);
    // A hidden button is reported by name here, rather than showing up later as a tap that did
    // nothing.
    ASSERT_TRUE(rect->gameObject()->activeInHierarchy()) << rect->gameObject()->name();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite ones, so their mean is the centre. The position is
    // worked out before the frames run, so a sliding panel has to come to rest first; hence the 30
    // frames stepped before tapping one.
    tw.input().Tap(Time::frameCount() + 1, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    tw.Step(2);
  }
  void Tap(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    Tap(go->GetComponent<RectTransform>());
  }
  // The pointer to member names which button of the bakery's group to tap. The group is fetched
  // anew on each call, so it follows a scene reload.
  void TapGroup(Ref<RectTransform> game::BuildingInteractionsButton::*button) {
    game::BuildingInteractionsButton* group = Bakery().buildingInteractButton.get();
    ASSERT_NE(group, nullptr);
    Tap((group->*button).get());
  }
  game::BuildingMap& Bakery() { return *manager->GetBuildingById("bakery"); }
  // Reads the saved amount, not the HUD's text, so a test can check the two separately.
  int Cash() { return Prefs::GetInt(kCashPrefKey); }
  std::string Line() { return GameObject::Find("/TownCanvas/Tutorial/GuideBox/Line")->GetComponent<Text>()->text(); }

  engine::testing::TestWorld tw;
  game::BuildingManager* manager = nullptr;
  game::MyTowerHUD* hud = nullptr;
  game::MyTowerConfirm* confirm = nullptr;
};

TEST_F(TownSceneTest, TutorialUnlockUpgradeAndACollectFiveHoursLater) {
  OpenTown();
  EXPECT_EQ(hud->starCountText->text(), "27");
  EXPECT_EQ(hud->moneyCountText->text(), "20,000");
  EXPECT_EQ(hud->buildingCountText->text(), "0/6");
  EXPECT_FALSE(Bakery().targetBuildingBlock->activeSelf());

  // The guide's lines in order; the second points at the bakery's plot.
  EXPECT_EQ(Line().rfind("Welcome", 0), 0u);
  auto* guide = GameObject::FindObjectOfType<game::MyTownTutorialUI>();
  ASSERT_NE(guide, nullptr);
  GameObject* pointer = guide->pointer->gameObject();
  EXPECT_FALSE(pointer->activeSelf());
  Tap("/TownCanvas/Tutorial/GuideBox/Next");
  EXPECT_TRUE(pointer->activeSelf());
  Tap("/TownCanvas/Tutorial/GuideBox/Next");
  // With position 0, rfind can match only at the very start, so a result of 0 means the line
  // begins with these words.
  EXPECT_EQ(Line().rfind("Tap Unlock", 0), 0u);

  // Unlock: the pointer goes at the tap, the accept takes the price and the character cheers.
  TapGroup(&game::BuildingInteractionsButton::m_unlockButton);
  EXPECT_FALSE(pointer->activeSelf());
  tw.Step(30);  // the panel slides in
  EXPECT_EQ(confirm->unlockRequire->text(), "20,000/3,000");
  Tap(confirm->unlockButton->GetComponent<RectTransform>());
  EXPECT_TRUE(Bakery().isUnlocked);
  EXPECT_TRUE(Bakery().targetBuildingBlock->activeSelf());
  // 20,000 less the price of 3,000, already in Prefs once the accept tap has landed.
  EXPECT_EQ(Cash(), 17000);
  EXPECT_EQ(hud->buildingCountText->text(), "1/6");
  EXPECT_TRUE(GameObject::Find("/TownCanvas/CharacterDialog") != nullptr);
  tw.Step(30);
  Tap("/TownCanvas/CharacterDialog/Ok");

  // Upgrade to level 2 (10 stars, 6,000).
  TapGroup(&game::BuildingInteractionsButton::m_upgradeButton);
  tw.Step(30);
  EXPECT_EQ(confirm->nextLevelText->text(), "Level 1 > Level 2");
  EXPECT_EQ(confirm->nextLevelBenifit->text(), "100/2h > 250/2h");
  Tap(confirm->upgradeButton->GetComponent<RectTransform>());
  EXPECT_EQ(Bakery().currentLevel, 2);
  EXPECT_EQ(Cash(), 11000);
  tw.Step(30);

  // The last lines; the last one saves the tutorial as done.
  Tap("/TownCanvas/Tutorial/GuideBox/Next");
  Tap("/TownCanvas/Tutorial/GuideBox/Next");
  // The key is written when the last line comes up, before Done is tapped.
  EXPECT_EQ(Prefs::GetInt(game::MyTowerTutorial::kDoneKey), 1);
  Tap("/TownCanvas/Tutorial/GuideBox/Done");

  // Back to the menu, and back again five hours later: two periods at level 2 wait.
  Tap("/TownCanvas/HUD/Back");
  tw.Step(3);
  EXPECT_EQ(Scenes::GetSceneByName(kTownSceneName), nullptr);
  EXPECT_EQ(Prefs::GetInt("bakery_level"), 2);
  tw.clock().Advance(TimeSpan::FromHours(5));
  OpenTown();
  EXPECT_EQ(GameObject::Find("/TownCanvas/Tutorial"), nullptr);  // never again
  // Five hours hold two full 2-hour periods at 250 each, so 500 waits; the odd hour adds nothing.
  // Collecting then brings 11,000 to 11,500.
  EXPECT_EQ(Bakery().totalEarnByHours, 500);
  TapGroup(&game::BuildingInteractionsButton::m_collectButton);
  EXPECT_EQ(Cash(), 11500);
  EXPECT_EQ(hud->moneyCountText->text(), "11,500");
  EXPECT_EQ(Bakery().totalEarnByHours, 0);
}

TEST_F(TownSceneTest, TheDemoSaveOpensWithThreeBuildingsAndTheirLooks) {
  // Read as the preference store reads its file.
  std::ifstream file(std::string(KS_SOURCE_ROOT) + "/content/saves/town_demo.json");
  ASSERT_TRUE(file);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string error;
  std::vector<std::string> dropped;
  const std::optional<PrefsValues> values = DecodePrefs(text, error, dropped);
  ASSERT_TRUE(values) << error;
  EXPECT_TRUE(dropped.empty());
  for (const auto& [key, value] : *values) {
    // A variant holds one alternative at a time, so at most one of these matches and the key keeps
    // the type it was saved with. The values go on top of what SetUp stored.
    if (const auto* i = std::get_if<std::int32_t>(&value)) Prefs::SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) Prefs::SetFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) Prefs::SetString(key, *s);
  }
  Prefs::Save();
  OpenTown();
  EXPECT_EQ(hud->buildingCountText->text(), "3/6");
  EXPECT_EQ(hud->starCountText->text(), "31");  // levels 1 to 12
  // A multiset ignores the order of the buildings but keeps duplicates, so two buildings at the
  // same level would not pass for one.
  std::multiset<int> levels;
  for (const game::BuildingMap& b : manager->m_buildingMaps) {
    if (b.isUnlocked) levels.insert(b.currentLevel);
    EXPECT_EQ(b.targetBuildingBlock->activeSelf(), b.isUnlocked) << b.buildingId;
  }
  EXPECT_EQ(levels, (std::multiset<int>{1, 2, 3}));
  EXPECT_GT(Bakery().totalEarnByHours, 0);
}

// The menu's Town button, tapped at the highest level reached: the town with its HUD from level
// 10 on, below it the notice and the menu stays.
struct FromMenuCase {
  int highest;
  bool opens;
};

// The base already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface.
class TownFromMenuTest : public TownSceneTest, public ::testing::WithParamInterface<FromMenuCase> {};

TEST_P(TownFromMenuTest, TheMenusTownButtonOpensTheTownFromLevelTen) {
  // Replaces the 10 from SetUp. The star and cash values stay, which is why the town still shows
  // 27 and 20,000.
  Prefs::SetInt(kHighestLevelPrefKey, GetParam().highest);
  // The bakery bought on an earlier visit.
  Prefs::SetInt("bakery_unlock", 1);
  Prefs::SetInt("bakery_level", 1);
  Prefs::SetInt("BuildingCount", 1);
  Prefs::Save();
  StartGame(tw.world(), GameStart{0, "MainMenu"});
  tw.Step(60);
  auto* menu = GameObject::FindObjectOfType<game::UIMainMenu>();
  ASSERT_NE(menu, nullptr);
  GameObject* notice = menu->notEnoughLevel->gameObject();
  EXPECT_FALSE(notice->activeSelf());
  Tap("/MenuCanvas/MainMenu/BottomBar/Town");
  auto townOpen = [] { return Scenes::GetActiveScene()->name() == kTownSceneName; };
  if (!GetParam().opens) {
    // The wait must run out: 300 frames pass without the town becoming active, and the notice is
    // still up after them.
    EXPECT_FALSE(tw.RunUntil(townOpen, 300));
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(Scenes::GetActiveScene()->name(), "MainMenu");
    return;
  }
  ASSERT_TRUE(tw.RunUntil(townOpen, 600));
  tw.Step(3);
  // OpenTown is not called in this test, so hud is fetched by hand and manager stays null;
  // Bakery() and TapGroup cannot be used here.
  hud = GameObject::FindObjectOfType<game::MyTowerHUD>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->starCountText->text(), "27");
  EXPECT_EQ(hud->moneyCountText->text(), "20,000");
  EXPECT_EQ(hud->buildingCountText->text(), "1/6");
}

// The two values sit on either side of the limit. gtest needs distinct names within a suite, so
// another case must differ in its highest level.
INSTANTIATE_TEST_SUITE_P(HighestLevel, TownFromMenuTest, ::testing::Values(FromMenuCase{9, false}, FromMenuCase{10, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.highest); });

}  // namespace
}  // namespace content
