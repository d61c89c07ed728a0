#include <gtest/gtest.h>

#include <vector>

#include "game/delivery/following/delivery_movement.h"
#include "tests/game/levels/screens/level_screens_test.h"

namespace game {
namespace {

using namespace fixtures;

constexpr RewardedSlot kContinueAd = RewardedSlot::Delivery_x3Cash_RewardedAd;

// A run on the road network, four crashes behind it; the fifth crash comes from a cause ahead.
class FailedUITest : public LevelScreensTest {
 public:
  void SetUp() override {
    LevelScreensTest::SetUp();
    SpawnRun();
    follower = s.run.vehicles->spawnedVehicle->GetComponent<DeliveryMovement>();
    tw.input().Down(NextFrame(), 0, {540, 300});  // the throttle held throughout
    tw.Step(32);
  }
  Vector3 VehiclePosition() const { return follower->transform()->position(); }
  // A crash against something just ahead, counted as the run's fifth.
  void FifthCrash() {
    s.run.controller->crashCount = 4;
    GameObject* cause = GameObject::Create("cause");
    cause->transform()->SetPosition(VehiclePosition() + Vector3{0, 0, 2});
    follower->_SetCrash(cause->transform());
  }
  bool PopupShown() const { return s.failed->popup->activeSelf(); }

  DeliveryMovement* follower = nullptr;
};

TEST_F(FailedUITest, TheFifthCrashOpensThePopupThatFrameOnceAndTheVehicleNeverDrivesUnderIt) {
  const Vector3 checkpoint = Vector3::zero();  // the start lane's entry
  FifthCrash();
  EXPECT_FALSE(PopupShown());
  tw.Step();
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(s.sadDriver->GetInteger("AnimIndex"), 3);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_FALSE(s.run.input->canMove);
  EXPECT_TRUE(s.run.input->_IsRunHeld());
  ASSERT_EQ(s.log->summaries.size(), 1u);
  EXPECT_EQ(s.log->summaries[0].isWin, "0");
  EXPECT_EQ(s.log->summaries[0].stars, "0");
  EXPECT_EQ(s.log->summaries[0].cash, "0");

  // The crash's return to the checkpoint comes under the popup and leaves the vehicle there.
  s.run.controller->crashCount = 6;
  tw.Step(200);
  EXPECT_EQ(s.run.input->crashDir, 0);
  EXPECT_EQ(VehiclePosition(), checkpoint);
  EXPECT_FALSE(s.run.input->canMove);
  EXPECT_EQ(s.log->summaries.size(), 1u);
  EXPECT_EQ(s.wallet->cash, kStartCash);
}

// Continue: the reward comes before the crash's own return (a quick ad) or after it.
TEST_F(FailedUITest, ContinueClearsTheCrashesAndDrivesOnFromTheCheckpoint) {
  for (int waitBeforeReward : {10, 200}) {
    SCOPED_TRACE(waitBeforeReward);
    FifthCrash();
    tw.Step();
    Tap(s.continueButton);
    ASSERT_FALSE(s.ads->shown.empty());
    EXPECT_EQ(s.ads->shown.back(), kContinueAd);
    EXPECT_TRUE(MusicPlaying());
    tw.Step(waitBeforeReward);
    s.ads->RewardEarned(kContinueAd);
    EXPECT_EQ(s.run.controller->crashCount, 0);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(s.run.input->_IsRunHeld());
    EXPECT_TRUE(tw.log().Contains("continue delivery"));
    tw.Step();  // back at the checkpoint, and a first step on from it
    EXPECT_EQ(s.run.input->crashDir, 0);
    EXPECT_TRUE(s.run.input->canMove);
    EXPECT_GT(VehiclePosition().z, 0);
    EXPECT_LT(VehiclePosition().z, 0.1f);
  }
}

TEST_F(FailedUITest, AContinueUnderAnotherHolderLeavesTheVehicleStopped) {
  FifthCrash();
  tw.Step(200);  // back at the checkpoint
  s.pausePanel->Active();
  s.failed->_BttnContinue();
  s.ads->RewardEarned(kContinueAd);
  EXPECT_FALSE(s.run.input->canMove);
  s.pausePanel->Deative();
  EXPECT_TRUE(s.run.input->canMove);
}

TEST_F(FailedUITest, ContinueWithoutALoadedAdOrWithAnAdClosedUnrewardedChangesNothing) {
  FifthCrash();
  tw.Step();
  s.ads->loaded = false;
  Tap(s.continueButton);
  EXPECT_TRUE(s.ads->shown.empty());
  s.ads->loaded = true;
  Tap(s.continueButton);
  s.ads->RewardedClosed(kContinueAd);
  s.ads->RewardEarned(kContinueAd);  // a later reward of another show
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(s.run.controller->crashCount, 5);
  EXPECT_FALSE(s.run.input->canMove);
}

TEST_F(FailedUITest, FiveNewCrashesAfterAContinueOpenItAgainWithALaterSummary) {
  tw.clock().Set(DateTime{2024, 6, 1, 8, 0, 0});
  s.run.traffic->_GameplaySetup();
  tw.clock().AdvanceSeconds(30);
  FifthCrash();
  tw.Step();
  s.failed->_BttnContinue();
  s.ads->RewardEarned(kContinueAd);
  tw.Step(200);
  tw.clock().AdvanceSeconds(45);
  FifthCrash();
  tw.Step();
  EXPECT_TRUE(PopupShown());
  ASSERT_EQ(s.log->summaries.size(), 2u);
  EXPECT_EQ(s.log->summaries[0].end, "2024-06-01 15:00:30");
  EXPECT_EQ(s.log->summaries[0].duration, "30");
  EXPECT_EQ(s.log->summaries[1].start, "2024-06-01 15:00:00");
  EXPECT_EQ(s.log->summaries[1].end, "2024-06-01 15:01:15");
  EXPECT_EQ(s.log->summaries[1].duration, "75");
  EXPECT_EQ(s.log->summaries[1].level, 1);
  EXPECT_EQ(s.log->summaries[1].vehicle, kVehicleID);
}

TEST_F(FailedUITest, ReplayReloadsTheLevelOnceAndResumesTheMusic) {
  int levelEvents = 0;
  const EventToken token = LevelController::OnLevelChanged.Add([&] { ++levelEvents; });
  FifthCrash();
  tw.Step();
  s.failed->_BttnReplay();
  EXPECT_EQ(levelEvents, 1);
  EXPECT_TRUE(s.flow->isloading);
  EXPECT_TRUE(MusicPlaying());
  s.run.audio->PauseMusic();
  s.failed->_BttnReplay();  // a second tap mid-reload
  EXPECT_EQ(levelEvents, 1);
  EXPECT_FALSE(MusicPlaying());
  ASSERT_TRUE(tw.RunUntil([&] { return levelEvents == 2; }, 60));  // the reloaded level's own
  EXPECT_FALSE(s.flow->isloading);
  EXPECT_EQ(s.run.record->level, 1);
  LevelController::OnLevelChanged.Remove(token);
}

}  // namespace
}  // namespace game
