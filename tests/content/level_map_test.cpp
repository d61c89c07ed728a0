/*
 * Starts the game with stored progress in its preferences, waits for the level map to appear, and
 * compares the map's buttons, scroll position and avatar with that progress. MapRun owns the world
 * and the helpers. Open must run before the button helpers, because they read the live
 * MapController. States folds the row of buttons into one string, so a whole map is checked with a
 * single comparison. The last test also leaves the map for a level and comes back, which destroys
 * the controller and builds a new one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "content/content.h"
#include "content/level_map/map_layout.h"
#include "content/level_map/map_sprites.h"
#include "content/scenes/build_list.h"
#include "content/templates/manager_templates.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/ui/controls/scroll_rect.h"
#include "game/levels/flow/level_controller.h"
#include "game/levels/map/biome.h"
#include "game/levels/map/map_controller.h"
#include "game/levels/map/rotate_avatar.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace engine;
using Tarnix::LevelButton;
using Tarnix::MapController;

// The game started as `kerbsprint` starts it on a later run: the loading scene goes on to the
// menu's map.
class MapRun {
 public:
  // The same 540 by 960 is written into OnScreen, so a change of size has to be made in both
  // places.
  MapRun() {
    tw->screen().width = 540;
    tw->screen().height = 960;
    RegisterContent(tw.world());
  }
  // Opens the map with the stored top level (none when 0) and stars per level.
  void Open(int storedTop, const std::map<int, int>& stars = {}) {
    // Zero leaves the key unset, as on a first run, while -1 is really stored; the two give
    // different maps, one with level 1 current and one with no current level.
    if (storedTop != 0) Prefs::SetInt(kHighestLevelPrefKey, storedTop);
    // The pair {2, 1} becomes the key "2_stars_" with the value 1.
    for (auto [level, count] : stars) Prefs::SetInt(std::to_string(level) + "_stars_", count);
    Prefs::SetInt("FIRSTTIMEOPENING", 0);  // no story: the loading screen goes on by itself
    StartGame(tw.world());
    // A fatal failure here returns from Open alone; the test that called it carries on.
    ASSERT_TRUE(tw.RunUntil([] { return MapController::Instance.get() != nullptr; }, 600));
    tw.Step(60);  // the scroll waits 0.1 s and tweens over 0.25 s
  }
  // Needs a live controller: while a level is loaded in place of the menu, Instance is null and
  // there is no list to return.
  const std::vector<Ref<LevelButton>>& Buttons() { return MapController::Instance->MapLevelButtons(); }
  // Levels count from 1 and the list from 0, so level 40 is index 39; n has to be between 1 and
  // the number of buttons.
  LevelButton* Level(int n) { return Buttons()[static_cast<size_t>(n - 1)].get(); }
  static Vector2 ScreenPoint(const LevelButton* b) { return {b->transform()->position().x, b->transform()->position().y}; }
  // Judges the button's position, not its edges: a button cut by the border still counts while its
  // position is strictly inside.
  static bool OnScreen(const LevelButton* b) {
    const Vector2 p = ScreenPoint(b);
    return p.x > 0 && p.x < 540 && p.y > 0 && p.y < 960;
  }
  // The tap is queued for the coming frame, so nothing happens until the steps below run. The
  // button must be in view, since the tap goes to its screen point.
  void Tap(const LevelButton* b) {
    tw.input().Tap(Time::frameCount() + 1, ScreenPoint(b));
    tw.Step(2);
  }

  // One letter a button: C current, P passed, L locked; then its lit stars as a digit.
  std::string States() {
    const level_map::MapSprites& sprites = level_map::LevelMapSprites();
    std::string states;
    for (const Ref<LevelButton>& b : Buttons()) {
      const SpritePtr& face = b->ButtonImage->sprite();
      // Reading the states also checks that the UI button accepts clicks exactly when the level
      // says it should.
      EXPECT_EQ(b->button->interactable(), b->Interactable());
      // L stands for whatever is neither of the other two faces, so a wrong sprite would read as
      // locked too.
      states += face == sprites.currentButton ? 'C' : face == sprites.unlockButton ? 'P' : 'L';
      int lit = 0;
      // Each comparison adds 0 or 1, so the digit runs from 0 to 3 and one character is enough.
      for (Image* star : {b->LeftStar.get(), b->MiddleStar.get(), b->RightStar.get()}) lit += star->sprite() == sprites.starUnlock;
      states += static_cast<char>('0' + lit);
    }
    return states;
  }
  static std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }

  // Public, because the plain TESTs below use MapRun as a local object and step its world
  // directly.
  engine::testing::TestWorld tw;
};

// gtest builds a new fixture for each test, so MapRun's constructor gives each TEST_F its own
// world.
class LevelMapTest : public ::testing::Test, public MapRun {};

TEST_F(LevelMapTest, AFirstRunShowsLevelOneCurrentUnderTheAvatarAndTheRestLocked) {
  Open(0);
  EXPECT_EQ(Scenes::GetActiveScene()->buildIndex(), kMainMenuScene);
  ASSERT_EQ(Buttons().size(), 40u);
  EXPECT_EQ(States(), "C0" + Repeat("L0", 39));
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(Level(n)->numberText->text(), std::to_string(n));
  EXPECT_TRUE(OnScreen(Level(1)));
  auto* avatar = GameObject::FindObjectOfType<Tarnix::RotateAvatar>();
  ASSERT_NE(avatar, nullptr);
  // Exact equality: the avatar has to stand at the button's very position, not just near it.
  EXPECT_EQ(avatar->transform()->position(), Level(1)->transform()->position());
}

TEST(LevelMapStartTest, TheStoredProgressPaintsPassedLevelsWithTheirStarsAndBringsTheCurrentIntoView) {
  struct Case {
    int stored;
    // The level expected to be current: 55 lies past the last button and is held at 40, and -1
    // gives none, written as 0.
    int current;
  } cases[] = {{12, 12}, {40, 40}, {55, 40}, {-1, 0}};
  for (const Case& c : cases) {
    // Declared inside the loop, so one case's world is gone before the next one starts.
    MapRun run;
    run.Open(c.stored, {{1, 3}, {2, 1}, {3, 4}});
    ASSERT_EQ(run.Buttons().size(), 40u) << c.stored;
    std::string expected;
    for (int n = 1; n <= 40; ++n) {
      // For 12 this gives eleven P, one C and 28 L. With current 0 neither test matches a level
      // from 1 up, so the row is all L.
      expected += n < c.current ? 'P' : n == c.current ? 'C' : 'L';
      // Level 3 was stored with 4 stars and still shows 3, the number of star images. Stars do not
      // depend on the state: for -1, level 1 reads "L3".
      expected += n == 1 || n == 3 ? '3' : n == 2 ? '1' : '0';
    }
    EXPECT_EQ(run.States(), expected) << c.stored;
    if (c.current > 0) {
      EXPECT_TRUE(MapRun::OnScreen(run.Level(c.current))) << c.stored;
    } else {
      EXPECT_EQ(MapController::Instance->ActiveButton(), nullptr) << c.stored;
    }
  }
}

// The snap's marker and height are set so that it jumps where the controller's scroll then eases.
TEST(LevelMapScrollTest, TheSnapAndTheControllersScrollAgreeOnTheCurrentLevel) {
  // Open is not used here, because its 60 steps would let the scroll finish before the snapped
  // position could be read.
  for (int top : {1, 12, 25, 40}) {
    MapRun run;
    Prefs::SetInt(kHighestLevelPrefKey, top);
    Prefs::SetInt("FIRSTTIMEOPENING", 0);
    StartGame(run.tw.world());
    ASSERT_TRUE(run.tw.RunUntil([] { return MapController::Instance.get() != nullptr; }, 600));
    run.tw.Step(2);  // the snap has run; the controller's scroll waits 0.1 s
    auto* scroll = GameObject::FindObjectOfType<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const float snapped = scroll->verticalNormalizedPosition();
    // Top 12 must have moved to at least 0.1, while top 1 may stay at 0.
    EXPECT_GE(snapped, top > 10 ? 0.1f : 0.0f) << "top " << top;  // moved off the first levels
    EXPECT_LE(snapped, 1);
    run.tw.Step(60);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), snapped, 1e-3) << "top " << top;
    EXPECT_TRUE(MapRun::OnScreen(run.Level(top))) << "top " << top;
  }
}

TEST_F(LevelMapTest, SectionsRunBottomUpAlongTheirCurves) {
  Open(40);
  for (int n = 2; n <= 40; ++n) {
    EXPECT_GT(Level(n)->transform()->position().y, Level(n - 1)->transform()->position().y) << "level " << n;
  }
  for (auto* biome : GameObject::FindObjectsOfType<Tarnix::Biome>()) {
    for (const Ref<LevelButton>& b : biome->levelButtons) {
      // Snapped onto the section's curve, whose path the ground shows.
      const Vector3 local = biome->transform()->InverseTransformPoint(b->transform()->position());
      // PathX takes a height within the whole map's content, so the section's own offset is added
      // to the button's height within the section.
      const float contentY = local.y + biome->transform()->localPosition().y;
      EXPECT_NEAR(local.x, level_map::PathX(contentY), 12) << b->numberText->text();
    }
  }
}

TEST_F(LevelMapTest, ATapOnAReachedLevelPlaysItAndHomeBringsTheMapBackWithItsNewStars) {
  Open(12);
  game::LevelController* flow = game::LevelController::Instance();
  // Both neighbours of level 12 must be in view, or the taps below would miss them and the locked
  // one would pass for the wrong reason.
  ASSERT_TRUE(OnScreen(Level(11)) && OnScreen(Level(13)));
  Tap(Level(13));  // locked
  EXPECT_FALSE(flow->isloading);
  EXPECT_EQ(Scenes::GetActiveScene()->buildIndex(), kMainMenuScene);

  // Still zero after the locked tap, so the single click counted next belongs to level 11.
  EXPECT_EQ(AudioEngine::Current().nullBackend()->PlayCount("map_click"), 0);
  Tap(Level(11));
  EXPECT_EQ(AudioEngine::Current().nullBackend()->PlayCount("map_click"), 1);
  EXPECT_TRUE(flow->isloading);
  EXPECT_EQ(flow->m_deliData->level, 11);
  ASSERT_TRUE(tw.RunUntil([&] { return !flow->isloading; }, 300));
  tw.Step(2);
  EXPECT_NE(Scenes::GetSceneByName(kDeliverySceneName), nullptr);
  EXPECT_EQ(Scenes::GetSceneByName("MainMenu"), nullptr);
  // The old controller has to be gone, or the wait for a non-null Instance after Home would end at
  // once.
  EXPECT_EQ(MapController::Instance.get(), nullptr);

  // The win screen stores the stars; Home goes back to the menu.
  Prefs::SetInt("11_stars_", 2);
  // The stars are stored before this call, so the new map finds them when it is built.
  flow->ToMainMenu();
  ASSERT_TRUE(tw.RunUntil([] { return MapController::Instance.get() != nullptr; }, 300));
  tw.Step(60);
  // Ten passed levels, level 11 with its 2 stars, 12 still current and 28 locked make 40;
  // replaying a passed level does not move the top.
  EXPECT_EQ(States(), Repeat("P0", 10) + "P2C0" + Repeat("L0", 28));
  EXPECT_TRUE(OnScreen(Level(12)));
}

}  // namespace
}  // namespace content
