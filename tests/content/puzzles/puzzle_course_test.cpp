/*
 * Follows a puzzle from the offer made during a delivery run to the return to that run. Set-up
 * starts a level, takes the offer and waits until the m01 scene lies over the hidden run. The
 * tests then invoke the result buttons directly, without solving anything, and read the outcome
 * from the run's puzzleCash, its puzzleID record and the fake mission log. Rewards arrive only
 * when a test tells the fake ad network to pay.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/puzzles/m01_scene.h"
#include "content/puzzles/puzzle_scene.h"
#include "engine/core/api/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/levels/flow/level_controller.h"
#include "game/puzzles/road_repair/m01_level_managers.h"
#include "game/puzzles/shared/puzzle_ui.h"
#include "game/puzzles/shared/test_puzzle.h"
#include "tests/content/puzzles/puzzle_world.h"

namespace content::puzzles::testing {
namespace {

using namespace engine;
using namespace game;
using Missions = std::vector<std::pair<std::string, std::string>>;
constexpr RewardedSlot kCashSlot = RewardedSlot::Puzzle_x3Cash_RewardedAd;
// The reward for the defeat panel's upper button, which loads the puzzle again; it is kept apart
// from the cash slot so that one cannot pay for the other.
constexpr RewardedSlot kAgainSlot = RewardedSlot::Puzzle_SkipPlayed_RewardedAd;

// Level 5 of map0 with the offer of its puzzle customer taken: m01 over the hidden run.
class PuzzleCourse : public ::testing::Test {
 protected:
  void SetUp() override {
    w.StartLevel(5);
    run = DeliveryController::Instance();
    // The manager holds the offer under another type. A failed cast gives null, which the
    // assertion below catches.
    offer = dynamic_cast<PuzzleUI*>(DeliveryUIManager::Instance()->puzzleUI.get());
    ASSERT_TRUE(run && offer);
    offer->_SetConversations(kRoadRepairScene, "Puzzled neighbour", {"Hi"});
    w.Seconds(0.2f);
    offer->_LoadPuzzleScene();
    ASSERT_TRUE(w.tw.RunUntil([] { return Scenes::GetSceneByName(kRoadRepairScene) != nullptr; }, 10));
    // Two more frames let the loaded scene's objects start before their components are fetched.
    w.tw.Step(2);
    Grab();
  }
  // The buttons of the scene now loaded.
  void Grab() {
    // The pointers belong to one copy of the scene, so this has to be called again after a reload
    // before any button is pressed.
    puzzle = Scenes::GetSceneByName(kRoadRepairScene);
    ASSERT_NE(puzzle, nullptr);
    hooks = puzzle->Find("TestPuzzle")->GetComponent<TestPuzzle>();
  }
  Button* ButtonOf(const char* panel, const char* which) const {
    return puzzle->Find(std::string(panel) + "/" + which)->GetComponent<Button>();
  }
  // Invokes the click handler itself and not a pointer tap, so a button works here even while its
  // panel is off the screen. The frame after it lets the handler's effects show.
  void Press(const char* panel, const char* which) {
    ButtonOf(panel, which)->onClick.Invoke();
    w.tw.Step();
  }
  void Done() { Press("PuzzleCanvas/VictoryPanel", "LowerButton"); }
  void DoubleCash() { Press("PuzzleCanvas/VictoryPanel", "UpperButton"); }
  void Failed() { Press("PuzzleCanvas/DefeatPanel", "LowerButton"); }
  void Again() { Press("PuzzleCanvas/DefeatPanel", "UpperButton"); }
  // A search by name finds active objects only, so null means that the run is hidden.
  bool RunShown() const { return GameObject::Find("DeliveryManagers") != nullptr; }

  PuzzleWorld w;
  DeliveryController* run = nullptr;
  PuzzleUI* offer = nullptr;
  Scene* puzzle = nullptr;
  TestPuzzle* hooks = nullptr;
};

TEST_F(PuzzleCourse, OkLoadsThePuzzleOverTheHiddenRunWithTheVehicleStoppedAndImmune) {
  EXPECT_FALSE(RunShown());
  EXPECT_FALSE(MovementDriver::Instance()->canMove);
  EXPECT_TRUE(MovementDriver::Instance()->_IsRunHeld());
  EXPECT_EQ(run->deliveryDataTransferObj->puzzleID, kRoadRepairScene);
  EXPECT_FALSE(offer->popup->activeSelf());
}

TEST_F(PuzzleCourse, DoneAddsTwoThousandLogsSuccessAndTheRunDrivesOn) {
  const int before = run->puzzleCash;
  // A double tap lands in one frame, before the unloading takes the buttons away.
  Button* done = ButtonOf("PuzzleCanvas/VictoryPanel", "LowerButton");
  // Both buttons are fetched before the first click, so that all three clicks fall into one frame.
  // Only the first may count: 2,000 once, a single success record and no failed one.
  Button* failed = ButtonOf("PuzzleCanvas/DefeatPanel", "LowerButton");
  done->onClick.Invoke();
  done->onClick.Invoke();
  failed->onClick.Invoke();
  w.tw.Step();
  EXPECT_EQ(run->puzzleCash, before + 2000);
  EXPECT_EQ(w.log->missions, (Missions{{kRoadRepairScene, "success"}}));
  w.tw.Step(3);
  EXPECT_EQ(Scenes::GetSceneByName(kRoadRepairScene), nullptr);
  EXPECT_TRUE(RunShown());
  EXPECT_TRUE(MovementDriver::Instance()->canMove);
  EXPECT_FALSE(MovementDriver::Instance()->_IsRunHeld());
  EXPECT_TRUE(run->deliveryDataTransferObj->puzzleID.empty());  // the record is cleared
  EXPECT_TRUE(w.tw.log().Contains("Puzzle m01 Done"));
}

// Two rewards of 2,000 and the 2,000 of the normal finish give 6,000. The line's text is read
// before Done, because Done unloads the scene that holds it.
TEST_F(PuzzleCourse, EachDoubleCashRewardAddsTwoThousandMore) {
  const int before = run->puzzleCash;
  DoubleCash();
  w.ads->Pay(kCashSlot);
  DoubleCash();
  w.ads->Pay(kCashSlot);
  EXPECT_EQ(puzzle->Find("PuzzleCanvas/VictoryPanel/Line")->GetComponent<Text>()->text(), "x4,000");
  Done();
  EXPECT_EQ(run->puzzleCash, before + 6000);
}

TEST_F(PuzzleCourse, FailedAddsNothingAndLogsFailed) {
  const int before = run->puzzleCash;
  Failed();
  EXPECT_EQ(run->puzzleCash, before);
  EXPECT_EQ(w.log->missions, (Missions{{kRoadRepairScene, "failed"}}));
  w.tw.Step(3);
  EXPECT_TRUE(RunShown());
  EXPECT_TRUE(w.tw.log().Contains("Puzzle m01 Failed"));
}

TEST_F(PuzzleCourse, PlayAgainLoadsAFreshCopyOnceWithNoEventOrRecord) {
  // Raises the static start flag first, so that finding it lowered after the reload proves that
  // the new copy reset it.
  Press("PuzzleCanvas", "StartButton");
  Again();
  w.ads->Pay(kAgainSlot);
  w.ads->Pay(kAgainSlot);  // a second reward reloads nothing more
  w.tw.Step(3);
  int copies = 0;
  for (int i = 0; i < Scenes::sceneCount(); ++i) copies += Scenes::GetSceneAt(i)->name() == kRoadRepairScene;
  EXPECT_EQ(copies, 1);
  // The first copy is gone, and its pointers with it.
  Grab();
  EXPECT_FALSE(m01_levelManagers::_startBtnDown);  // back at its start button
  EXPECT_FALSE(RunShown());
  // The run still waits for the same puzzle: a replay is no result, so the record stays and
  // nothing is logged until Done.
  EXPECT_EQ(run->deliveryDataTransferObj->puzzleID, kRoadRepairScene);
  EXPECT_TRUE(w.log->missions.empty());
  Done();
  EXPECT_EQ(w.log->missions, (Missions{{kRoadRepairScene, "success"}}));
}

TEST_F(PuzzleCourse, AnUnpaidAdFollowedByTheEndPaysNothingLater) {
  const int before = run->puzzleCash;
  DoubleCash();
  w.ads->RewardedClosed(kCashSlot);  // closed without a reward
  Done();
  w.tw.Step(3);
  // The scene that asked for the reward has been unloaded. A handler left behind would add another
  // 2,000 here, or show up in the pending count below.
  w.ads->Pay(kCashSlot);  // another screen's reward of the slot
  EXPECT_EQ(run->puzzleCash, before + 2000);
  EXPECT_EQ(w.ads->PendingRewardCount(), 0);
}

}  // namespace
}  // namespace content::puzzles::testing
