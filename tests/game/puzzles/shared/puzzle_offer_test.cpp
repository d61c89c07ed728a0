/*
 * Plays the puzzle offer over a spawned delivery run: the typed lines, the skip by ad, the close
 * button and the start of the puzzle scene. SetUp leaves an offer for "m01" open with the run
 * held. Each way out is then judged by whether driving comes back, what cash was added and which
 * puzzle the record names. The ad's outcome is fed in by calling the manager's reward and close
 * handlers directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/levels/flow/level_controller.h"
#include "game/puzzles/shared/puzzle_ui.h"
#include "game/services/ads_manager.h"
#include "tests/game/delivery/spawned_vehicle_test.h"

namespace game {
namespace {

using namespace fixtures;
constexpr RewardedSlot kSkip = RewardedSlot::Puzzle_x3Cash_RewardedAd;

// Reports each slot as loaded, so the offer can ask for its ad without waiting for a real load.
class LoadedAds : public AdsManager {
 public:
  bool IsRewardedLoaded(RewardedSlot) const override { return true; }
};

// The offer of the delivery fixture, with "m01" in the build list and the lines typed out.
class PuzzleOfferTest : public SpawnedVehicleTest {
 protected:
  void SetUp() override {
    SpawnedVehicleTest::SetUp();
    // A failed assert in the base SetUp returns only from there; going on could use a vehicle that
    // was never spawned.
    if (HasFatalFailure()) return;
    tw->scenes().AddToBuildList("m01", [](Scene&) { GameObject::Create("m01"); });
    ads = GameObject::Create("AdsManager")->AddComponent<LoadedAds>();
    flow = GameObject::Create("LevelController")->AddComponent<LevelController>();
    detector = scene.vehicles->spawnedVehicle->GetComponent<VehicleColliderDetector>();
    offer = scene.puzzle;
    offer->_SetConversations("m01", "Ann", {"Hi"});
    // "Hi" has its first character at once, the second after one frame and the buttons after two,
    // so four frames leave some spare.
    tw.Step(4);
  }
  // Three separate things can stop the run, and a resume has to undo them together: the drive
  // flag, the hold and the detector's immunity.
  bool Driving() const { return scene.input->canMove && !scene.input->_IsRunHeld() && !detector->isImmortal; }

  LoadedAds* ads = nullptr;
  LevelController* flow = nullptr;
  VehicleColliderDetector* detector = nullptr;
  PuzzleUI* offer = nullptr;
};

TEST_F(PuzzleOfferTest, TypesOneCharacterAWaitEachLineReplacingTheLast) {
  offer->_CloseButton();  // the next offer opens the panel afresh
  offer->_SetConversations("m01", "Ann", {"ab", "cdefgh"});
  EXPECT_EQ(offer->popupTitleText->text(), "Ann");
  EXPECT_TRUE(offer->closeBttn->activeSelf());
  // One frame is one wait at 60 frames per second; the buttons come one wait after the last line.
  const char* const frames[] = {"a", "ab", "c", "cd", "cde", "cdef", "cdefg", "cdefgh"};
  // The first character is there before a step is run, so each text is checked before stepping.
  // The eighth step, after "cdefgh", brings the buttons.
  for (const char* shown : frames) {
    EXPECT_EQ(offer->contentText->text(), shown);
    EXPECT_FALSE(offer->okBttn->activeSelf()) << shown;
    EXPECT_FALSE(offer->adBttn->activeSelf()) << shown;
    tw.Step();
  }
  EXPECT_EQ(offer->contentText->text(), "cdefgh");
  EXPECT_TRUE(offer->adBttn->activeSelf());
  EXPECT_TRUE(offer->okBttn->activeSelf());
}

TEST_F(PuzzleOfferTest, ACustomerWithNoLinesGetsTheButtonsAtOnce) {
  offer->_CloseButton();
  offer->_SetConversations("m01", "Ann", {});
  EXPECT_EQ(offer->contentText->text(), "");
  EXPECT_TRUE(offer->adBttn->activeSelf());
  EXPECT_TRUE(offer->okBttn->activeSelf());
  EXPECT_TRUE(offer->closeBttn->activeSelf());
}

TEST_F(PuzzleOfferTest, SkipByAdAddsThePuzzleCashAndResumesWithNoPuzzle) {
  const int before = scene.controller->puzzleCash;
  offer->_RewardAd();
  // Asking for the ad does not let the run go; only the reward does.
  EXPECT_FALSE(Driving());
  ads->RewardEarned(kSkip);
  EXPECT_EQ(scene.controller->puzzleCash, before + 2000);
  EXPECT_TRUE(Driving());
  EXPECT_FALSE(offer->popup->activeSelf());
  EXPECT_TRUE(scene.record->puzzleID.empty());
  EXPECT_TRUE(tw.log().Contains("Puzzle reward ad"));
  // A frame for a wrongly requested scene load to show itself.
  tw.Step();
  EXPECT_EQ(Scenes::GetSceneByName("m01"), nullptr);
}

TEST_F(PuzzleOfferTest, AnUnpaidAdThenCloseLeavesNothingToPayLater) {
  const int before = scene.controller->puzzleCash;
  offer->_RewardAd();
  ads->RewardedClosed(kSkip);
  offer->_RewardAd();  // pressed again: one handler still
  offer->_CloseButton();
  EXPECT_TRUE(Driving());
  // Closing has dropped the offer's handler, so the reward finds nobody to pay.
  ads->RewardEarned(kSkip);  // a later screen's reward of the slot
  EXPECT_EQ(scene.controller->puzzleCash, before);
  EXPECT_EQ(ads->PendingRewardCount(), 0);
}

TEST_F(PuzzleOfferTest, OkHoldsTheRunUntilThePuzzleEndsEvenWhileHidden) {
  offer->_LoadPuzzleScene();
  EXPECT_EQ(scene.record->puzzleID, "m01");
  EXPECT_FALSE(scene.record->puzzleDone);
  // The scene is loaded over the next frames, and the offer's object is inactive once it is up.
  tw.Step(2);
  EXPECT_NE(Scenes::GetSceneByName("m01"), nullptr);
  EXPECT_FALSE(offer->gameObject()->activeInHierarchy());
  scene.input->canMove = true;  // something else lets go: the hold and the immunity stay
  EXPECT_TRUE(scene.input->_IsRunHeld());
  EXPECT_TRUE(detector->isImmortal);
  // Ending the puzzle through the level controller releases the hold and the immunity together.
  flow->TriggerPuzzleControl(false);
  EXPECT_TRUE(Driving());
}

TEST_F(PuzzleOfferTest, AnIdOfNoSceneOnlyClosesTheOfferAndWarns) {
  // "m99" was never added to the build list, unlike "m01".
  offer->_SetConversations("m99", "Ann", {"Hi"});
  tw.Step(4);
  offer->_LoadPuzzleScene();
  EXPECT_TRUE(Driving());
  EXPECT_FALSE(offer->popup->activeSelf());
  EXPECT_TRUE(scene.record->puzzleID.empty());
  EXPECT_TRUE(tw.log().Contains("m99", LogLevel::Warning));
  tw.Step();
  // Only the delivery scene is left, so no load was started for the unknown id.
  EXPECT_EQ(Scenes::sceneCount(), 1);
}

}  // namespace
}  // namespace game
