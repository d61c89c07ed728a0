/*
 * Plays the m07 scene with taps, stepped time and direct changes to its components, and checks how
 * a round is won or lost and which pictures it shows. Tests that steer the paws themselves first
 * empty the manager's list, then send single paws out by hand. The outcome is read from static
 * flags of the level manager, which outlive a scene and are lowered when the fixture's PuzzleWorld
 * is constructed. The result animations are enabled about three seconds after the outcome, so the
 * tests wait in two stages.
 */
#include <gtest/gtest.h>

#include "content/puzzles/kitchen_pictures.h"
#include "content/puzzles/m07_scene.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/puzzles/puzzle_scene.h"
#include "engine/anim/animator.h"
#include "engine/core/api/scenes.h"
#include "engine/ui/graphics/image.h"
#include "game/puzzles/cat_paw/m07_cat.h"
#include "game/puzzles/cat_paw/m07_level_manager.h"
#include "game/puzzles/cat_paw/m07_paws.h"
#include "game/puzzles/cat_paw/m07_skins.h"
#include "game/puzzles/shared/m04_win_effect.h"
#include "game/puzzles/shared/m05_result_anims.h"
#include "game/puzzles/shared/skin_frames.h"
#include "tests/content/puzzles/puzzle_world.h"

namespace content::puzzles::testing {
namespace {

using namespace engine;
using namespace game;

// The paws are copied out of the manager's list during set-up, so SendPaw still reaches them after
// KeepPawsIn has emptied that list. The pointers are plain ones and are valid only as long as the
// scene is loaded.
class CatPawPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    w.OpenScene(kCatPawScene, 25);
    scene = Scenes::GetSceneByName(kCatPawScene);
    ASSERT_NE(scene, nullptr);
    rules = scene->Find("LevelManager")->GetComponent<m07_levelManager>();
    food = scene->Find(m07_handMove::kFoodPath);
    ASSERT_TRUE(rules && food);
    for (const Ref<GameObject>& paw : rules->pussyHand) paws.push_back(paw->GetComponent<m07_handMove>());
  }

  // No paw comes out by itself.
  void KeepPawsIn() { rules->pussyHand.clear(); }
  void Start() { w.Tap(scene->Find("StartButton")); }
  // Switches the paw on as the manager would, then runs two frames so that its components have
  // started before a test reads its points or speed.
  m07_handMove* SendPaw(int i) {
    paws[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    w.tw.Step(2);
    return paws[static_cast<size_t>(i)];
  }
  Vector2 At(const GameObject* go) const { return ScreenOf(go); }
  Animator* CatAnim() const { return scene->Find("Cat")->GetComponent<Animator>(); }

  PuzzleWorld w;
  Scene* scene = nullptr;
  m07_levelManager* rules = nullptr;
  GameObject* food = nullptr;
  std::vector<m07_handMove*> paws;
};

// The win falls between 19.5 and 20.1 seconds after the start. At 19.5 the label already reads
// "0s" although the round is still on, so the text is no sign that it has ended.
TEST_F(CatPawPlay, GuardingForTheGameTimeWins) {
  KeepPawsIn();
  Start();
  w.Seconds(19.5f);
  EXPECT_FALSE(m07_levelManager::_victory);
  EXPECT_EQ(rules->GetComponent<m07_startAnim>()->text_startBtn->text(), "0s");
  w.Seconds(0.6f);
  EXPECT_TRUE(m07_levelManager::_victory);
  EXPECT_TRUE(rules->GetComponent<m04_winEffect>()->enabled());
  EXPECT_FALSE(rules->GetComponent<m05_victoryAnim>()->enabled());
  // The win effect comes first; the victory panel's animation is enabled only about three seconds
  // later.
  w.Seconds(3.1f);
  EXPECT_TRUE(rules->GetComponent<m05_victoryAnim>()->enabled());
  EXPECT_TRUE(CatAnim()->GetCurrentStateInfo().IsName("angry"));
}

TEST_F(CatPawPlay, ATappedPawRunsBackAndVanishesAtItsRest) {
  KeepPawsIn();
  Start();
  m07_handMove* paw = SendPaw(0);
  // The first of the paw's points is its rest, the place it has to return to.
  const Vector2 rest = At(paw->points.front().get());
  w.Seconds(0.5f);
  // Read before the tap, because the tap multiplies _speed by kTappedFactor. The same value is
  // expected again once the paw is back.
  const float speed = paw->_saveSpeed;
  w.Tap(paw->gameObject());
  EXPECT_TRUE(paw->_effectHit->activeSelf());
  EXPECT_FLOAT_EQ(paw->_speed, speed * m07_handMove::kTappedFactor);
  w.Seconds(0.6f);
  EXPECT_FALSE(paw->gameObject()->activeSelf());
  EXPECT_EQ(At(paw->gameObject()), rest);
  EXPECT_FLOAT_EQ(paw->_speed, speed);  // ready to go out again
  EXPECT_FALSE(m07_levelManager::_defeat);
}

TEST_F(CatPawPlay, APawAtTheFoodLosesAndCarriesItOff) {
  KeepPawsIn();
  Start();
  w.Seconds(2);
  // Keeps the clock's value so that the check after the defeat can show that it has stopped.
  const int shown = rules->i_currentGameTime;
  m07_handMove* paw = SendPaw(1);
  // Puts the paw on the food instead of waiting for it to travel there; two frames are enough for
  // the contact to count.
  paw->transform()->SetPosition(food->transform()->position());
  w.tw.Step(2);
  EXPECT_TRUE(m07_levelManager::_defeat);
  w.Seconds(1.5f);
  EXPECT_EQ(At(food), At(paw->points.front().get()));  // back at the paw's rest, with the paw
  EXPECT_EQ(rules->i_currentGameTime, shown);
  EXPECT_TRUE(CatAnim()->GetCurrentStateInfo().IsName("happy"));
  // Together with the 1.5 seconds above this makes 3.1, just past the delay before the defeat
  // panel.
  w.Seconds(1.6f);
  EXPECT_TRUE(rules->GetComponent<m05_defeatAnim>()->enabled());
  EXPECT_FALSE(rules->GetComponent<m05_victoryAnim>()->enabled());
}

TEST_F(CatPawPlay, AfterTheWinATapStillSendsAPawBackAndTheFoodCountsNoMore) {
  KeepPawsIn();
  m07_handMove* late = SendPaw(2);
  m07_handMove* tapped = SendPaw(0);
  // Both time fields are shortened before the start tap, so one second of play runs well past the
  // end and the win comes with two paws already out.
  rules->_gameTime = rules->_currentGameTime = 0.5f;
  Start();
  w.Seconds(1);
  ASSERT_TRUE(m07_levelManager::_victory);
  const Vector2 stands = At(late->gameObject());
  w.Tap(tapped->gameObject());
  EXPECT_FLOAT_EQ(tapped->_speed, tapped->_saveSpeed * m07_handMove::kTappedFactor);
  w.Seconds(0.2f);
  EXPECT_EQ(At(late->gameObject()), stands);  // untapped paws stand still
  // The same contact that loses a running round must do nothing once the round is won.
  late->transform()->SetPosition(food->transform()->position());
  w.tw.Step(2);
  EXPECT_FALSE(m07_levelManager::_defeat);
  // Longer than the delay before a result panel, so a defeat that was wrongly accepted would show
  // by now.
  w.Seconds(3.2f);
  EXPECT_FALSE(rules->GetComponent<m05_defeatAnim>()->enabled());
}

TEST_F(CatPawPlay, PawsComeOutEveryTwoSecondsOnceStarted) {
  w.Seconds(3);
  for (m07_handMove* paw : paws) EXPECT_FALSE(paw->gameObject()->activeSelf());
  Start();
  w.Seconds(2.1f);
  int out = 0;
  for (m07_handMove* paw : paws) out += paw->gameObject()->activeSelf();
  EXPECT_EQ(out, 1);
}

TEST_F(CatPawPlay, TheLooksAreDrawnFromTheirOwnLists) {
  auto* skins = scene->Find("SETTING")->GetComponent<m07_customSkins>();
  // enterCat indexes both lists, so a cat without a matching hand would send the lookup out of
  // range.
  ASSERT_EQ(skins->cats.size(), skins->hand.size());
  EXPECT_EQ(scene->Find("Canvas/background")->GetComponent<Image>()->sprite(),
            skins->background[static_cast<size_t>(skins->enterBg)]);
  EXPECT_EQ(scene->Find("Canvas/background/table")->GetComponent<Image>()->sprite(),
            skins->tables[static_cast<size_t>(skins->enterTable)]);
  EXPECT_EQ(food->GetComponent<Image>()->sprite(), skins->food[static_cast<size_t>(skins->enterFood)]);
  m07_handMove* paw = SendPaw(0);
  EXPECT_EQ(paw->GetComponent<Image>()->sprite(), skins->hand[static_cast<size_t>(skins->enterCat)].handSprite.front());
  const SpritePtr shown = scene->Find("Cat")->GetComponent<Image>()->sprite();
  // The cat is animated and may show any frame, so the frame number is read from the sprite
  // itself. The lookup gives the same sprite only if it belongs to the chosen cat's list.
  EXPECT_EQ(shown, skins->ChosenCat()[static_cast<size_t>(SpriteNumber(shown.get()))]);
}

// The raised tail is a picture of the chosen cat's own, in its fur.
TEST_F(CatPawPlay, TheTailTakesTheChosenCatsFur) {
  KeepPawsIn();
  auto* skins = scene->Find("SETTING")->GetComponent<m07_customSkins>();
  Transform* tail = scene->Find("Cat")->transform()->Find(kCatTail);
  ASSERT_NE(tail, nullptr);
  Start();
  // The tail is active only during part of the cat's animation, so the test waits for it, for 900
  // frames at most.
  ASSERT_TRUE(w.tw.RunUntil([&] { return tail->gameObject()->activeInHierarchy(); }, 900));  // the cat prowls
  for (int cat = 0; cat < static_cast<int>(skins->cats.size()); ++cat) {
    SCOPED_TRACE(cat);
    // The choice is changed in the running scene, and one frame must be enough for the tail to
    // follow. A picture taken only once at the start would fail from the second cat on.
    skins->enterCat = cat;
    w.tw.Step();
    EXPECT_EQ(tail->GetComponent<Image>()->sprite(), skins->cats[static_cast<size_t>(cat)].catSprites[pictures::kCatTailFrame]);
  }
}

// A play again loads the fresh copy while the old one is still there: each paw takes its own
// scene's food.
TEST_F(CatPawPlay, APawOfTheNewCopyTakesItsOwnFood) {
  Scenes::LoadScene(kCatPawScene, LoadSceneMode::Additive);
  w.tw.Step(2);
  Scene* fresh = nullptr;
  for (int i = 0; i < Scenes::sceneCount(); ++i) {
    Scene* s = Scenes::GetSceneAt(i);
    // Both copies have the same name, so a lookup by name can't tell them apart; the new one is
    // found by comparing it with the scene from set-up.
    if (s->name() == kCatPawScene && s != scene) fresh = s;
  }
  ASSERT_NE(fresh, nullptr);
  auto* freshRules = fresh->Find("LevelManager")->GetComponent<m07_levelManager>();
  GameObject* paw = freshRules->pussyHand.front().get();
  paw->SetActive(true);
  w.tw.Step(2);
  GameObject* taken = paw->GetComponent<m07_handMove>()->_food.get();
  ASSERT_NE(taken, nullptr);
  // A search by name across all loaded scenes could return the old copy's food, so the owning
  // scene is checked as well as the object.
  EXPECT_EQ(taken->scene(), fresh);
  EXPECT_NE(taken, food);
}

}  // namespace
}  // namespace content::puzzles::testing
