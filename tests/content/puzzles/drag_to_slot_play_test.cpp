/*
 * Plays the m02 scene by dragging pieces onto a car and checks the order the puzzle demands. The
 * wheel has to reach its hub first, which enables the car's collider and opens the fuel cap; only
 * then does the fuel can complete the puzzle. A countdown runs against this and sets the failed
 * flag at its end. The manager's completed and failed flags change first, and the result
 * animations follow about two seconds later.
 */
#include <gtest/gtest.h>

#include "content/puzzles/m02_scene.h"
#include "content/puzzles/puzzle_scene.h"
#include "engine/core/api/scenes.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/puzzles/drag_to_slot/m02_level_manager.h"
#include "game/puzzles/drag_to_slot/m02_pieces.h"
#include "game/puzzles/drag_to_slot/m02_presenters.h"
#include "game/puzzles/drag_to_slot/m02_skins.h"
#include "tests/content/puzzles/puzzle_world.h"

namespace content::puzzles::testing {
namespace {

using namespace engine;
using namespace game;

// Looks up the pieces and targets once during set-up, while they are all still visible; some of
// them are hidden in the course of play and a later search by name would miss them.
class DragToSlotPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    w.OpenScene(kDragToSlotScene);
    scene = Scenes::GetSceneByName(kDragToSlotScene);
    ASSERT_NE(scene, nullptr);
    rules = scene->Find("LevelManager")->GetComponent<m02_levelManager>();
    car = scene->Find("Car");
    hub = scene->Find("WheelSlot");
    wheel = scene->Find("Wheel");
    fuel = scene->Find("FuelCan");
    wrench = scene->Find("Wrench");
    ASSERT_TRUE(rules && car && hub && wheel && fuel && wrench);
    // The cap is a child of the car, so it is reached through the car's transform, after the
    // assertion has shown that there is a car.
    fuelCap = car->transform()->Find("FuelCap")->gameObject();
  }

  void Start() { w.Tap(scene->Find("StartButton")); }
  // Gives a zero vector when the panel is not found, so the caller's comparison fails instead of
  // reading through a null pointer.
  Vector2 Panel(const char* name) const {
    return scene->Find(name) ? scene->Find(name)->GetComponent<RectTransform>()->anchoredPosition() : Vector2{};
  }
  // Held on the target, then let go there.
  void Fit(GameObject* piece, GameObject* target) { w.DragTo(piece, target); }

  PuzzleWorld w;
  Scene* scene = nullptr;
  m02_levelManager* rules = nullptr;
  GameObject* car = nullptr;
  GameObject* hub = nullptr;
  GameObject* wheel = nullptr;
  GameObject* fuel = nullptr;
  GameObject* wrench = nullptr;
  GameObject* fuelCap = nullptr;
};

TEST_F(DragToSlotPlay, TheWheelOpensTheFuelCapAndTheFuelCanWins) {
  Start();
  // Taken before the drag, since a piece goes back to this exact position when it is let go.
  const Vector3 home = wheel->transform()->position();
  Fit(wheel, hub);
  EXPECT_FALSE(hub->activeSelf());
  EXPECT_TRUE(car->transform()->Find("FittedWheel")->gameObject()->activeSelf());
  EXPECT_TRUE(car->GetComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(wheel->transform()->position(), home);  // springs back when let go
  Fit(fuel, fuelCap);
  EXPECT_TRUE(rules->completed);
  EXPECT_FALSE(scene->Find("Tray"));  // hidden at once
  EXPECT_TRUE(car->GetComponent<Animator>()->enabled());
  w.Seconds(2.2f);
  EXPECT_TRUE(rules->GetComponent<m02_victoryAnim>()->enabled());
  w.Seconds(1.1f);
  EXPECT_EQ(Panel("VictoryPanel"), kPanelOnScreen);
  EXPECT_FALSE(scene->Find("Jack"));  // the final slot's objects went 1.5 s after the match
}

// The start button is never tapped, so the time must still be the full 20 and the start animation
// must be off after the win.
TEST_F(DragToSlotPlay, AWinBeforeTheStartCountsNoTime) {
  Fit(wheel, hub);
  Fit(fuel, fuelCap);
  EXPECT_TRUE(rules->completed);
  w.Seconds(2.2f);
  EXPECT_TRUE(rules->GetComponent<m02_victoryAnim>()->enabled());
  EXPECT_FLOAT_EQ(rules->timeRequire, 20);
  EXPECT_FALSE(rules->GetComponent<m02_startAnim>()->enabled());
}

TEST_F(DragToSlotPlay, AWrongPieceDoesNothingAndSpringsBack) {
  Start();
  const Vector3 home = wrench->transform()->position();
  Fit(wrench, hub);
  EXPECT_TRUE(hub->activeSelf());
  EXPECT_EQ(wrench->transform()->position(), home);
  // The right piece at the wrong time: without the wheel in place the fuel can must not complete
  // the puzzle.
  Fit(fuel, fuelCap);  // the cap is not open yet
  EXPECT_FALSE(rules->completed);
}

TEST_F(DragToSlotPlay, ReenteringTheIntermediateSlotChangesNothingMore) {
  Start();
  w.Press(wheel);
  w.MoveTo(ScreenOf(hub));
  // The wheel is still held and follows the pointer, so its position is read where it has been
  // dragged to, near the hub, and not at its home. The pointer leaves by 200 units and then comes
  // back onto the fitted wheel, all in one press.
  w.MoveTo(ScreenOf(wheel) + Vector2{0, -200});
  w.MoveTo(ScreenOf(car->transform()->Find("FittedWheel")->gameObject()));
  w.Release();
  EXPECT_FALSE(hub->activeSelf());
  EXPECT_FALSE(rules->completed);
  EXPECT_TRUE(car->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(DragToSlotPlay, TheCountdownWaitsThreeSecondsAndTheTimeoutLoses) {
  Start();
  w.Seconds(2.5f);
  EXPECT_FLOAT_EQ(rules->timeRequire, 20);
  EXPECT_EQ(rules->GetComponent<m02_startAnim>()->txt_timeText->text(), "20s");
  // With the 2.5 seconds above, 26 have passed since the start, more than the 3 of waiting and the
  // 20 of countdown.
  w.Seconds(3 + 20.5f);
  EXPECT_TRUE(rules->failed);
  EXPECT_FALSE(scene->Find("Tray"));
  w.Seconds(2.2f);
  EXPECT_TRUE(rules->GetComponent<m02_defeatAnim>()->enabled());
}

TEST_F(DragToSlotPlay, AMatchAfterTheTimeoutDoesNotWin) {
  Fit(wheel, hub);
  Start();
  w.Seconds(3 + 20.2f);
  ASSERT_TRUE(rules->failed);
  // Raises the match flag directly, so that the test covers the manager's own rule: once failed is
  // set, a match no longer counts.
  rules->m_CheckCorrected->_isCorrected = true;  // the fuel can reached the cap too late
  w.Seconds(3);
  EXPECT_FALSE(rules->completed);
  EXPECT_FALSE(rules->GetComponent<m02_victoryAnim>()->enabled());
  EXPECT_TRUE(rules->GetComponent<m02_defeatAnim>()->enabled());
}

TEST_F(DragToSlotPlay, TheCarWearsOneOfThreeSkinsFromSetting) {
  auto* skins = scene->Find("SETTING")->GetComponent<m02_customSkins>();
  // The size is checked first because enterCar is used as an index into this list below.
  ASSERT_EQ(skins->cars.size(), 3u);
  EXPECT_GE(skins->enterCar, 0);
  EXPECT_LT(skins->enterCar, 3);
  EXPECT_EQ(car->GetComponent<Image>()->sprite(), skins->cars[static_cast<size_t>(skins->enterCar)].carSprites[0]);
}

}  // namespace
}  // namespace content::puzzles::testing
