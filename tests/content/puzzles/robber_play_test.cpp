/*
 * Plays the robber puzzle: a marker moves over a timing bar, a tap while it is in the zone throws
 * the baton, and three hits before the time runs out win. The fixture opens the scene at level 15,
 * and its helpers wait for the marker, tap and let a throw run its course. The hit count, the
 * baton's collider and the victory and defeat flags are static, so they are shared between plays
 * and can carry over from one to the next. The last two tests check the sprites and the night tint
 * instead of the play.
 */
#include <gtest/gtest.h>

#include "content/puzzles/m04_scene.h"
#include "content/puzzles/puzzle_scene.h"
#include "engine/anim/animator.h"
#include "engine/core/api/scenes.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/puzzles/robber/m04_bar.h"
#include "game/puzzles/robber/m04_figures.h"
#include "game/puzzles/robber/m04_level_manager.h"
#include "game/puzzles/robber/m04_presenters.h"
#include "game/puzzles/robber/m04_skins.h"
#include "game/puzzles/shared/m04_win_effect.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/skin_frames.h"
#include "game/puzzles/shared/play_again.h"
#include "tests/content/puzzles/puzzle_world.h"

namespace content::puzzles::testing {
namespace {

using namespace engine;
using namespace game;

class RobberPlay : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }

  // Kept apart from SetUp so that a test can load the scene a second time; the lookups must then
  // be made again, as the old objects went with the old scene.
  void Open() {
    w.OpenScene(kRobberScene, 15);
    scene = Scenes::GetSceneByName(kRobberScene);
    ASSERT_NE(scene, nullptr);
    rules = scene->Find("LevelManager")->GetComponent<m04_levelManager>();
    marker = scene->Find("Marker")->GetComponent<m04_checkCorrect>();
    zone = scene->Find("Zone");
    Transform* board = scene->Find("Board")->transform();
    tapButton = board->Find("TimingBar/TapButton")->gameObject();  // hidden
    baton = board->Find("Baton")->gameObject();
    robber = scene->Find("Robber");
    ASSERT_TRUE(rules && marker && zone && tapButton && baton && robber);
  }

  // The start button, then the check delay and the bar's tween: the throw button is up.
  void Start() {
    w.Tap(scene->Find("StartButton"));
    w.Seconds(1.1f);
  }
  // Waits for the marker to enter the zone and taps the throw button.
  void ThrowInZone() {
    // If the marker does not come in time, the assert leaves this helper without a tap, but the
    // calling test runs on.
    ASSERT_TRUE(w.tw.RunUntil([&] { return marker->_correctPointTouch; }, 400));
    w.Tap(tapButton);
  }
  // A throw that lands, and the marker's recovery.
  void Hit() {
    ThrowInZone();
    // By then the baton has landed, rested and gone and the marker moves again, which the next
    // throw needs: a throw stops the marker.
    w.Seconds(1.6f);
  }
  float RobberSpeed() const { return robber->GetComponent<m05_move>()->_speed; }

  PuzzleWorld w;
  Scene* scene = nullptr;
  m04_levelManager* rules = nullptr;
  m04_checkCorrect* marker = nullptr;
  GameObject* zone = nullptr;
  GameObject* tapButton = nullptr;
  GameObject* baton = nullptr;
  GameObject* robber = nullptr;
};

TEST_F(RobberPlay, TheThrowButtonComesHalfASecondAfterTheStart) {
  EXPECT_FALSE(tapButton->activeSelf());
  w.Tap(scene->Find("StartButton"));
  w.Seconds(0.3f);
  EXPECT_FALSE(tapButton->activeSelf());
  EXPECT_EQ(rules->GetComponent<m04_startAnim>()->text_startBtn->text(), "20s");  // the stored time
  w.Seconds(0.3f);
  EXPECT_TRUE(tapButton->activeSelf());
}

TEST_F(RobberPlay, ATapOutsideTheZoneThrowsNothing) {
  Start();
  ASSERT_TRUE(w.tw.RunUntil([&] { return !marker->_correctPointTouch; }, 400));
  w.Tap(tapButton);
  EXPECT_FALSE(marker->_correctPointTouch);
  EXPECT_FALSE(baton->activeSelf());
  EXPECT_FLOAT_EQ(marker->_currentSpeed, marker->_speed);
}

TEST_F(RobberPlay, AHitStopsTheRobberBrieflyAndCountsOnceWhileTheBatonStaysOnHim) {
  Start();
  w.Seconds(3);  // he stands at the corner
  ThrowInZone();
  EXPECT_TRUE(baton->activeSelf());
  EXPECT_FLOAT_EQ(marker->_currentSpeed, 0);
  // The count goes up when the baton lands. From there 0.4 s outlasts the robber's stop, 0.9 s
  // finds the baton still resting on him and 1.6 s finds it gone.
  ASSERT_TRUE(w.tw.RunUntil([&] { return m04_batonFly::_currentHit == 1; }, 60));
  EXPECT_FLOAT_EQ(RobberSpeed(), 0);
  w.Seconds(0.4f);
  EXPECT_FLOAT_EQ(RobberSpeed(), 60);
  w.Seconds(0.5f);
  EXPECT_EQ(m04_batonFly::_currentHit, 1);  // resting on him, its trigger off
  // With its collider off, the resting baton cannot count the same throw twice; it has to come
  // back on for the next throw.
  EXPECT_FALSE(m04_batonFly::plgcld->enabled());
  w.Seconds(0.7f);
  EXPECT_FALSE(baton->activeSelf());
  EXPECT_TRUE(m04_batonFly::plgcld->enabled());
  EXPECT_FLOAT_EQ(marker->_currentSpeed, marker->_speed);
}

TEST_F(RobberPlay, AThrowThatMissesCountsNothingAndRestsAtItsTarget) {
  Start();
  GameObject* target = robber->transform()->Find("Target")->gameObject();
  robber->GetComponent<Animator>()->SetEnabled(false);  // no wobble of the aim
  target->transform()->SetLocalPosition({0, 400, 0});    // aimed over his head
  ThrowInZone();
  w.Seconds(0.8f);
  EXPECT_EQ(m04_batonFly::_currentHit, 0);
  EXPECT_LT(Vector3::Distance(baton->transform()->position(), target->transform()->position()), 0.5f);
  w.Seconds(0.8f);
  EXPECT_FALSE(baton->activeSelf());
}

TEST_F(RobberPlay, TheThirdHitWinsAndTheThrowerKnocksHimDown) {
  Start();
  w.Seconds(3);  // both at the corner
  for (int i = 0; i < 3; ++i) Hit();
  EXPECT_TRUE(m04_levelManager::_victory);
  // The win resets the count, so 0 here goes with three hits, not with none.
  EXPECT_EQ(m04_batonFly::_currentHit, 0);
  EXPECT_FALSE(scene->Find("TimingBar"));
  EXPECT_TRUE(rules->GetComponent<m04_winEffect>()->enabled());
  EXPECT_FALSE(baton->activeSelf());
  const float left = rules->_requireTime;
  w.Seconds(3);
  EXPECT_FLOAT_EQ(rules->_requireTime, left);  // the countdown stopped
  EXPECT_TRUE(rules->GetComponent<m04_victoryAnim>()->enabled());
  // By now she stands at the corner, where he fell.
  EXPECT_FALSE(robber->activeSelf());
  EXPECT_TRUE(scene->Find("Grandma")->GetComponent<Animator>()->GetCurrentStateInfo().IsName("hitRobber"));
  EXPECT_FALSE(rules->GetComponent<m04_defeatAnim>()->enabled());
}

TEST_F(RobberPlay, TheTimeoutAfterTwoHitsLosesAndALateHitWinsNothing) {
  Start();
  Hit();
  Hit();
  // The last throw leaves just before the time runs out and lands after it.
  ASSERT_TRUE(w.tw.RunUntil([&] { return marker->_correctPointTouch; }, 400));
  // Short enough to run out while the tap is being played, yet long enough for the throw to leave
  // first: the baton is up and the defeat stands at once.
  rules->_requireTime = 0.03f;  // runs out during the tap
  w.Tap(tapButton);
  ASSERT_TRUE(baton->activeSelf());
  EXPECT_TRUE(m04_levelManager::_defeat);
  w.Seconds(1.2f);
  EXPECT_TRUE(m04_levelManager::_defeat);
  EXPECT_FALSE(m04_levelManager::_victory);
  // A loss does not clear the count as a win does. This 3 stays in the static field after the
  // play, the case the next test starts from.
  EXPECT_EQ(m04_batonFly::_currentHit, 3);
  EXPECT_EQ(rules->GetComponent<m04_startAnim>()->text_startBtn->text(), "0s");
  EXPECT_FALSE(scene->Find("TimingBar"));
  EXPECT_TRUE(scene->Find("LevelManager")->GetComponent<m04_levelManager>()->m_playAgain->enabled());
  EXPECT_FLOAT_EQ(RobberSpeed(), m04_robber::kStrollSpeed);
  w.Seconds(3);
  EXPECT_TRUE(rules->GetComponent<m04_defeatAnim>()->enabled());
  EXPECT_FALSE(rules->GetComponent<m04_victoryAnim>()->enabled());
}

TEST_F(RobberPlay, TheCountLeftByTheLastPlayDoesNotWinThisOne) {
  m04_batonFly::_currentHit = 3;  // a hit that landed after the last play's time ran out
  Scenes::UnloadSceneAsync(kRobberScene);
  // The unload is asynchronous and needs frames to finish before the scene is opened again.
  w.tw.Step(2);
  Open();
  Start();
  w.Seconds(0.5f);
  EXPECT_FALSE(m04_levelManager::_victory);
  EXPECT_EQ(m04_batonFly::_currentHit, 0);
}

// The three flags go unchanged into m04_changeSprites. From 0 up, expected is an index into the
// chosen skin's sprites; stays tells whether the component is still enabled after two steps.
struct SkinCase {
  const char* name;
  bool bg, weapon, character;
  int expected;  // -1: the picture keeps its sprite; -2: the background
  bool stays;
};

TEST_F(RobberPlay, SkinPicturesTable) {
  auto* skins = scene->Find(m04_customSkins::kObjectName)->GetComponent<m04_customSkins>();
  ASSERT_EQ(skins->characters.size(), 3u);
  for (const m04_Character& c : skins->characters) EXPECT_GE(c.characterSprites.size(), size_t(m04_Character::kMinSprites));
  EXPECT_GE(skins->enterCharacter, 0);
  EXPECT_LT(skins->enterCharacter, 3);
  // Weapon together with background gives sprite 7, not the background. The image starts on sprite
  // 5 of the first character; with the third chosen, the character case turns it into sprite 5 of
  // the third. That case alone stays enabled, so it can follow a sprite that keeps changing.
  const SkinCase cases[] = {
      {"nothing", false, false, false, -1, false},
      {"background", true, false, false, -2, false},
      {"bg and weapon", true, true, false, 7, false},
      {"character", false, false, true, 5, true},
  };
  const std::vector<SpritePtr>& chosen = skins->ChosenSkin();
  const SpritePtr first5 = skins->characters[0].characterSprites[5];
  for (const SkinCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = CreateUIObject(c.name, scene->Find("Board")->transform());
    auto* image = go->AddComponent<Image>();
    image->SetSprite(first5);
    auto* change = go->AddComponent<m04_changeSprites>();
    change->customSkin = skins;
    change->_bg = c.bg;
    change->_weapon = c.weapon;
    change->_character = c.character;
    w.tw.Step(2);
    const SpritePtr want = c.expected == -1 ? first5 : c.expected == -2 ? skins->enterBg : chosen[static_cast<size_t>(c.expected)];
    EXPECT_EQ(image->sprite(), want);
    EXPECT_EQ(change->enabled(), c.stays);
  }
  // The thrower wears the chosen skin frame by frame.
  auto* figure = scene->Find("Figure")->GetComponent<Image>();
  // The index is taken from the sprite on show, so the check holds whichever frame the animation
  // has reached.
  EXPECT_EQ(figure->sprite(), chosen[static_cast<size_t>(SpriteNumber(figure->sprite().get()))]);
}

TEST(RobberNight, TheNightLookTintsTheFiguresOnANightLevelOnly) {
  // Level 40 has the NightLook object and the tint, level 15 neither: there the robber keeps plain
  // white.
  struct {
    int level;
    bool night;
  } cases[] = {{15, false}, {40, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    PuzzleWorld w;
    w.OpenScene(kRobberScene, c.level);
    Scene* scene = Scenes::GetSceneByName(kRobberScene);
    EXPECT_EQ(scene->Find("NightLook") != nullptr, c.night);
    const Color tint = scene->Find("Robber")->GetComponent<Image>()->GetColor();
    EXPECT_EQ(tint, c.night ? m04_changeColor::kNightTint : Color::white());
  }
}

}  // namespace
}  // namespace content::puzzles::testing
