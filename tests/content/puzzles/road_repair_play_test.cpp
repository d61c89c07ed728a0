/*
 * Plays the road-repair puzzle through the pointer: sand is poured into the hole until it is full,
 * then the roller is dragged over it until it is smooth, against a countdown. The Pour and Pass
 * helpers make these moves, and the tests read the outcome from the rules' counters, the hole's
 * alpha and the places of the two panels. Pours must come first, since the roller cannot be taken
 * before the hole is full. The flags for a finished pour or pass are static and outlive a scene,
 * so the last test opens one with both left raised.
 */
#include <gtest/gtest.h>

#include "content/puzzles/m01_scene.h"
#include "content/puzzles/puzzle_scene.h"
#include "engine/core/api/scenes.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/puzzles/road_repair/m01_hole_anim.h"
#include "game/puzzles/road_repair/m01_level_managers.h"
#include "game/puzzles/road_repair/m01_presenters.h"
#include "game/puzzles/road_repair/m01_road_roller.h"
#include "game/puzzles/road_repair/m01_shovel.h"
#include "game/puzzles/shared/m05_move.h"
#include "tests/content/puzzles/puzzle_world.h"

namespace content::puzzles::testing {
namespace {

using namespace engine;
using namespace game;

// The road-repair scene opened by itself, its pieces at hand, played through the pointer.
class RoadRepairPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    w.OpenScene(kRoadRepairScene);
    Scene* scene = Scenes::GetSceneByName(kRoadRepairScene);
    ASSERT_NE(scene, nullptr);
    rules = scene->Find("LevelManager")->GetComponent<m01_levelManagers>();
    ASSERT_NE(rules, nullptr);
    // A plain pointer does not notice that its object is gone. The shovel is destroyed by the end
    // of the third pour, so this one must not be used after that.
    shovel = rules->_shovel.get();
    filled = shovel->GetComponent<m01_activeShovel>()->_sandShovel.get();
    hole = rules->_hole.get();
    roller = rules->roadRollerScript->gameObject();
    start = scene->Find("StartButton");
  }

  void Start() { w.Tap(start); }
  // A tap on the empty shovel, the filled shovel dragged onto the hole, and the shovel back.
  void Pour() {
    w.Tap(shovel);
    w.DragTo(filled, hole);
    w.Seconds(m01_activeShovel::kPourDelay + 0.1f);
  }
  // The roller dragged over the hole and back off it.
  void Pass() {
    // The start place is read before the press, as the roller moves with the pointer. Ending there
    // leaves it off the hole, so that the next Pass can enter it again.
    const Vector2 away = ScreenOf(roller);
    w.Press(roller);
    w.MoveTo(ScreenOf(hole));
    w.MoveTo(away);
    w.Release();
  }
  float HoleAlpha() const { return hole->GetComponent<CanvasGroup>()->alpha(); }
  Vector2 VictoryAt() const { return Scenes::GetSceneByName(kRoadRepairScene)->Find("VictoryPanel")->GetComponent<RectTransform>()->anchoredPosition(); }
  Vector2 DefeatAt() const { return Scenes::GetSceneByName(kRoadRepairScene)->Find("DefeatPanel")->GetComponent<RectTransform>()->anchoredPosition(); }

  PuzzleWorld w;
  m01_levelManagers* rules = nullptr;
  GameObject* shovel = nullptr;
  GameObject* filled = nullptr;
  GameObject* hole = nullptr;
  GameObject* roller = nullptr;
  GameObject* start = nullptr;
};

TEST_F(RoadRepairPlay, StartsFromThreePoursFourPassesAndThirtySeconds) {
  EXPECT_EQ(rules->_sandRequired, 3);
  EXPECT_EQ(rules->_rollRequired, 4);
  EXPECT_FLOAT_EQ(rules->_countTime, 30);
  EXPECT_TRUE(hole->CompareTag("hole"));
  EXPECT_TRUE(roller->CompareTag("roller"));
  EXPECT_FALSE(rules->roadRollerScript->polyColli->enabled());
  EXPECT_FALSE(filled->activeSelf());
  w.Seconds(1);
  EXPECT_FLOAT_EQ(rules->_countTime, 30);  // nothing counts before the start
}

TEST_F(RoadRepairPlay, AWinFillsTheHoleRollsItSmoothAndShowsThePanelTwoSecondsLater) {
  Start();
  auto* startAnim = rules->GetComponent<m01_startAni>();
  EXPECT_TRUE(startAnim->enabled());
  for (int i = 1; i <= 3; ++i) {
    Pour();
    EXPECT_EQ(rules->_countSand, i);
  }
  EXPECT_EQ(startAnim->_sandTxt->text(), "3/3");
  w.Seconds(m01_levelManagers::kClearDelay);
  EXPECT_FALSE(static_cast<bool>(rules->_sand));  // the pile, the shovel and the fence are gone
  EXPECT_FALSE(static_cast<bool>(rules->_fence));
  EXPECT_TRUE(rules->roadRollerScript->polyColli->enabled());
  const float expected[] = {0.75f, 0.5f, 0.25f};
  // Each pass takes a quarter off the alpha, one part in _rollRequired: 1, 0.75, 0.5, 0.25. The
  // fourth is made outside the loop because it wins, and no win may be declared before it.
  for (float alpha : expected) {
    Pass();
    EXPECT_NEAR(HoleAlpha(), alpha, 1e-5f);
  }
  EXPECT_FALSE(rules->_victory);
  Pass();
  EXPECT_TRUE(rules->_victory);
  EXPECT_EQ(rules->_countRoll, 4);
  EXPECT_TRUE(m05_move::_gameStart);
  EXPECT_EQ(startAnim->_rollerTxt->text(), "4/4");
  const float left = rules->_countTime;
  w.Seconds(1);
  EXPECT_FLOAT_EQ(rules->_countTime, left);  // the countdown stops
  EXPECT_FALSE(rules->GetComponent<m01_victoryAnim>()->enabled());
  // One second after the win the panel is still to come; 1 + 2.2 = 3.2 s covers the two-second
  // delay and the panel's move into place.
  w.Seconds(2.2f);
  EXPECT_TRUE(rules->GetComponent<m01_victoryAnim>()->enabled());
  EXPECT_EQ(VictoryAt(), kPanelOnScreen);
  EXPECT_EQ(DefeatAt(), kDefeatAway);
}

TEST_F(RoadRepairPlay, ATapBeforeTheStartTakesEffectInTheFirstFrameAfterIt) {
  w.Tap(shovel);
  w.Seconds(0.5f);
  EXPECT_FALSE(filled->activeSelf());
  Start();
  EXPECT_TRUE(filled->activeSelf());
  EXPECT_FALSE(shovel->GetComponent<CircleCollider2D>()->enabled());
}

TEST_F(RoadRepairPlay, PoursBeyondTheNeedAreNotCounted) {
  Start();
  // Unlike the raw pointer, a Ref turns false once its object is destroyed.
  const Ref<GameObject> tool(shovel);
  for (int i = 0; i < 3; ++i) Pour();
  EXPECT_EQ(rules->_countSand, 3);
  // The full hole clears the shovel away: there is nothing left to pour a fourth with.
  EXPECT_FALSE(tool);
  w.Seconds(1);
  EXPECT_EQ(rules->_countSand, 3);
}

TEST_F(RoadRepairPlay, TheRollerCountsNothingBeforeTheHoleIsFull) {
  Start();
  Pour();
  const Vector3 before = roller->transform()->position();
  Pass();
  EXPECT_EQ(rules->_countRoll, 0);
  EXPECT_FLOAT_EQ(HoleAlpha(), 1);
  EXPECT_EQ(roller->transform()->position(), before);  // its one collider is off: not taken
}

TEST_F(RoadRepairPlay, TheLastPassInTheFrameTheTimeRunsOutLoses) {
  Start();
  for (int i = 0; i < 3; ++i) Pour();
  w.Seconds(m01_levelManagers::kClearDelay);
  for (int i = 0; i < 3; ++i) Pass();
  ASSERT_EQ(rules->_countRoll, 3);
  // With a frame of 0.02 s this leaves 0.01 - 0.02 = -0.01 s after the step. Time and pass thus
  // fall due together, and the loss must prevail although the fourth pass is counted.
  rules->_countTime = w.tw.frameTime() / 2;  // falls below zero in the next frame
  // Set directly, since dragging the roller would take several frames and miss the one that
  // matters.
  m01_roadRoller1::_isRolled = true;          // and the last pass is read in that frame
  w.tw.Step();
  EXPECT_EQ(rules->_countRoll, 4);
  EXPECT_TRUE(rules->_defeat);
  EXPECT_FALSE(rules->_victory);
  w.Seconds(2.2f);
  EXPECT_TRUE(rules->GetComponent<m01_defeatAnim>()->enabled());
  EXPECT_FALSE(rules->GetComponent<m01_victoryAnim>()->enabled());
  EXPECT_EQ(rules->GetComponent<m01_startAni>()->_timeTxt->text(), "0s");
}

TEST_F(RoadRepairPlay, TimeRunningOutLosesAndLaterPassesWinNothing) {
  Start();
  for (int i = 0; i < 3; ++i) Pour();
  w.Seconds(30);
  EXPECT_TRUE(rules->_defeat);
  EXPECT_LT(rules->_countTime, 0);
  for (int i = 0; i < 4; ++i) Pass();
  // Passes are still counted after the loss, since the full hole has freed the roller, but the
  // fourth one no longer wins.
  EXPECT_EQ(rules->_countRoll, 4);
  EXPECT_FALSE(rules->_victory);
  EXPECT_EQ(DefeatAt(), kPanelOnScreen);
  EXPECT_EQ(VictoryAt(), kVictoryAway);
}

TEST(RoadRepairStart, APassLeftOverFromTheLastPlayDoesNotCountInTheNext) {
  PuzzleWorld w;
  // Raised before the scene opens, so that its start has to clear them. The half second of play
  // afterwards gives a flag that was kept the time to be counted.
  m01_roadRoller1::_isRolled = true;  // a late pass of a lost play
  m01_shovelAnim::_poured = true;
  w.OpenScene(kRoadRepairScene);
  auto* rules = Scenes::GetSceneByName(kRoadRepairScene)->Find("LevelManager")->GetComponent<m01_levelManagers>();
  w.Tap(Scenes::GetSceneByName(kRoadRepairScene)->Find("StartButton"));
  w.Seconds(0.5f);
  EXPECT_EQ(rules->_countRoll, 0);
  EXPECT_EQ(rules->_countSand, 0);
  EXPECT_FALSE(m01_roadRoller1::_isRolled);
}

}  // namespace
}  // namespace content::puzzles::testing
