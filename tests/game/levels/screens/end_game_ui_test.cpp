/*
 * Ends deliveries with a chosen number of crashes and checks what the end screens show, log and
 * pay. A win below three stars opens the collect-stars popup first; skipping it, or earning its
 * ad's reward, leads to the win popup, which sends the summary and starts the coins. The counter
 * follows the flying coins, while the wallet changes only when Next or Home is pressed. Ads are
 * played by hand: a tap records a show, and the test then sends its reward or its closing. Tests
 * that win repeatedly close the screen between rounds and clear the logs they count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/levels/screens/level_screens_test.h"

namespace game {
namespace {

using namespace fixtures;

constexpr RewardedSlot kCashAd = RewardedSlot::Delivery_x3Cash_RewardedAd;
constexpr RewardedSlot kStarsAd = RewardedSlot::Delivery_CollectStar_RewardedAd;

class EndGameUITest : public LevelScreensTest {
 public:
  // Reads each star's own flag, so the count holds even while the win popup is still hidden behind
  // the stars popup.
  int StarsShown() const {
    int shown = 0;
    for (const Ref<GameObject>& star : s.endGame->stars) shown += star->activeSelf();
    return shown;
  }
  bool WinPopupShown() const { return s.endGame->popup->activeInHierarchy(); }
  bool StarsPopupShown() const { return s.collect->gameObject()->activeInHierarchy(); }
  std::string CoinText() const { return s.endGame->coinText->text(); }
  int Counter() const { return s.endGame->totalCashText->value(); }
  // Counts active direct children of the screen whose names begin with the template's name, so a
  // coin that has been switched off or removed no longer counts.
  int LiveCoins() const {
    int live = 0;
    const Transform* screen = s.endGame->transform();
    for (int i = 0; i < screen->childCount(); ++i) {
      const GameObject* child = screen->GetChild(i)->gameObject();
      live += child->activeSelf() && child->name().starts_with(kCoinTemplate);
    }
    return live;
  }
};

struct CrashCase {
  int crashes;
  int stars;
  int cash;
  bool starsPopupFirst;
};

TEST_F(EndGameUITest, CrashesGiveStarsCashAndThePopupThenCoinsFlyForTheCash) {
  // Stars drop at one, three and five crashes, and the cash follows the stars: 4000, 2000, 1000 or
  // nothing. Anything short of three stars brings the stars popup first.
  const CrashCase cases[] = {
      {0, 3, 4000, false}, {1, 2, 2000, true}, {2, 2, 2000, true}, {3, 1, 1000, true},
      {4, 1, 1000, true},  {5, 0, 0, true},    {6, 0, 0, true},
  };
  s.failed->SetEnabled(false);  // five crashes would open the fail screen first
  for (const CrashCase& c : cases) {
    SCOPED_TRACE(c.crashes);
    *s.coinsMade = 0;
    s.log->summaries.clear();
    Win(c.crashes);
    EXPECT_EQ(s.endGame->star, c.stars);
    EXPECT_EQ(s.endGame->addCash, c.cash);
    EXPECT_EQ(StarsShown(), c.stars);
    EXPECT_EQ(s.endGame->levelText->text(), "LEVEL 1");
    EXPECT_EQ(WinPopupShown(), !c.starsPopupFirst);
    EXPECT_EQ(StarsPopupShown(), c.starsPopupFirst);
    if (c.starsPopupFirst) {
      EXPECT_TRUE(s.log->summaries.empty());  // not before the win popup
      EXPECT_EQ(*s.coinsMade, 0);
      s.collect->_CloseButton();
      EXPECT_TRUE(WinPopupShown());
      EXPECT_FALSE(StarsPopupShown());
      EXPECT_EQ(s.endGame->star, c.stars);  // skipped: the stars as they were
    }
    FinishCoins();
    // One coin flies for every 500 of cash: 4000 makes eight, 1000 makes two and 0 makes none.
    EXPECT_EQ(*s.coinsMade, c.cash / 500);
    EXPECT_EQ(LiveCoins(), 0);  // each gone when it landed
    EXPECT_EQ(Counter(), kStartCash + c.cash);
    ASSERT_EQ(s.log->summaries.size(), 1u);
    EXPECT_EQ(s.log->summaries[0].stars, std::to_string(c.stars));
    EXPECT_EQ(s.log->summaries[0].cash, std::to_string(c.cash));
    // Closed so that the next case's win opens the screen afresh.
    s.run.ui->_ActiveEndGameUI(false);
  }
}

TEST_F(EndGameUITest, NoCrashShowsTheWinPopupAtOnceWithSeparatorsTheWinSoundOverPausedMusicAndACheer) {
  Win(0);
  EXPECT_EQ(CoinText(), "4,000");
  EXPECT_FALSE(MusicPlaying());
  // Three poses are acceptable, so the test checks the range and not one value.
  const int pose = s.winDriver->GetInteger("AnimIndex");
  EXPECT_GE(pose, 0);
  EXPECT_LE(pose, 2);
  EXPECT_EQ(Counter(), kStartCash);  // counts up only once the coins have flown
  tw.Step(8 * 7);
  EXPECT_EQ(*s.coinsMade, 8);
  FinishCoins();
  EXPECT_EQ(s.endGame->totalCashText->GetComponent<Text>()->text(), "5,000");
  EXPECT_EQ(s.wallet->cash, kStartCash);  // nothing is paid before Next or Home
}

TEST_F(EndGameUITest, TheSummaryCarriesTheRunsTimesWholeSecondsAndTheRecordsIds) {
  tw.clock().Set(DateTime{2024, 3, 5, 10, 0, 0});
  // The start time is taken here, so the clock has to be set before this call and advanced after
  // it.
  s.run.traffic->_GameplaySetup();  // the level's start
  s.run.record->playerHeadID = "hat02";
  s.run.record->playerBodyID = "body03";
  s.run.controller->puzzleCash = 2000;
  tw.clock().AdvanceSeconds(75.6);
  Win(0);
  ASSERT_EQ(s.log->summaries.size(), 1u);
  const RecordingDataLog::Summary& r = s.log->summaries[0];
  EXPECT_EQ(r.level, 1);
  // Summary times read seven hours ahead of the clock set above: 10:00:00 is written as 17:00:00,
  // and the 0.6 of a second at the end is dropped.
  EXPECT_EQ(r.start, "2024-03-05 17:00:00");
  EXPECT_EQ(r.end, "2024-03-05 17:01:15");
  EXPECT_EQ(r.duration, "75");  // all of the seconds, not the seconds of the minute
  EXPECT_EQ(r.isWin, "1");
  EXPECT_EQ(r.stars, "3");
  EXPECT_EQ(r.cash, "4000");  // the level's reward alone
  EXPECT_EQ(r.hat, "hat02");
  EXPECT_EQ(r.body, "body03");
  EXPECT_EQ(r.vehicle, kVehicleID);
  EXPECT_EQ(CoinText(), "6,000");  // shown with the puzzle cash
}

TEST_F(EndGameUITest, TheCollectAllStarsPopupShowsTheStarsPulsesAndOffersSkipAfterTwoRealSeconds) {
  Win(1);
  EXPECT_TRUE(s.collect->leftStar->enabled());
  EXPECT_TRUE(s.collect->middleStar->enabled());
  EXPECT_FALSE(s.collect->rightStar->enabled());
  EXPECT_TRUE(s.collect->IsPulsing());
  EXPECT_FALSE(s.collect->skipButton->activeSelf());
  Time::SetTimeScale(0);  // the skip timer runs on real time
  // These frames stop just short of two seconds and the next two pass them, which pins the delay
  // from both sides.
  tw.Step(127);
  EXPECT_FALSE(s.collect->skipButton->activeSelf());
  tw.Step(2);
  EXPECT_TRUE(s.collect->skipButton->activeSelf());
  Time::SetTimeScale(1);
  Tap(s.skip);
  EXPECT_FALSE(s.collect->IsPulsing());
  EXPECT_TRUE(WinPopupShown());
  EXPECT_EQ(s.endGame->star, 2);
  EXPECT_EQ(CoinText(), "2,000");
}

TEST_F(EndGameUITest, OneStarLightsTheLeftStarOnly) {
  Win(3);
  EXPECT_TRUE(s.collect->leftStar->enabled());
  EXPECT_FALSE(s.collect->middleStar->enabled());
  EXPECT_FALSE(s.collect->rightStar->enabled());
}

TEST_F(EndGameUITest, TheCollectStarAdTurnsTwoStarsIntoThreeAndTheWinPopup) {
  Win(2);
  Tap(s.getStars);
  EXPECT_EQ(s.ads->shown, std::vector<RewardedSlot>{kStarsAd});
  EXPECT_TRUE(StarsPopupShown());  // until the reward
  // The reward lifts the run from two stars to three and its cash from 2000 to 4000 before the win
  // popup opens. The summary is sent at that opening, so it already carries the third star.
  s.ads->RewardEarned(kStarsAd);
  EXPECT_EQ(s.endGame->star, 3);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_EQ(s.endGame->addCash, 4000);
  EXPECT_EQ(CoinText(), "4,000");
  EXPECT_TRUE(WinPopupShown());
  EXPECT_FALSE(StarsPopupShown());
  ASSERT_EQ(s.log->summaries.size(), 1u);
  EXPECT_EQ(s.log->summaries[0].stars, "3");
  EXPECT_TRUE(tw.log().Contains("_Get3StarsDone"));
}

TEST_F(EndGameUITest, AnAdThatHasNotLoadedShowsNothing) {
  s.ads->loaded = false;
  Win(2);
  Tap(s.getStars);
  s.collect->_CloseButton();
  Tap(s.bonus);
  EXPECT_TRUE(s.ads->shown.empty());
  EXPECT_EQ(s.ads->PendingRewardCount(), 0);
  EXPECT_FALSE(MusicPlaying());  // x3 resumes the music only for an ad that shows
}

// Two crashes, no puzzle cash: skip, x3, Next.
TEST_F(EndGameUITest, SkipThenTripleCashThenNextPaysSixThousandInOneChangeAndLoadsTheNextLevel) {
  Win(2);
  s.collect->_CloseButton();
  FinishCoins();
  *s.coinsMade = 0;
  Tap(s.bonus);
  EXPECT_EQ(s.ads->shown, std::vector<RewardedSlot>{kCashAd});
  EXPECT_TRUE(MusicPlaying());
  s.ads->RewardEarned(kCashAd);
  // The bonus is twice the level's 2000, which together with the level cash makes the promised
  // triple, 6000.
  EXPECT_EQ(s.endGame->bonusCash, 4000);
  EXPECT_EQ(CoinText(), "6,000");
  EXPECT_TRUE(tw.log().Contains("X3 Coin"));
  FinishCoins();
  // The second run flies for the whole 6000, not just the bonus: 6000 / 500 = 12. The counter
  // likewise ends at the starting cash plus 6000, without adding the first run's 2000 again.
  EXPECT_EQ(*s.coinsMade, 12);
  EXPECT_EQ(Counter(), kStartCash + 6000);

  // Cleared just before the tap, so the single entry expected below is the payment itself, with
  // level cash and bonus joined.
  s.log->moneyFlows.clear();
  Tap(s.next);
  EXPECT_EQ(s.wallet->cash, kStartCash + 6000);
  ASSERT_EQ(s.log->moneyFlows.size(), 1u);
  EXPECT_EQ(s.log->moneyFlows[0].moneyType, "0");
  EXPECT_EQ(s.log->moneyFlows[0].value, "6000");
  EXPECT_EQ(s.log->moneyFlows[0].actionId, "1");
  // Tripling the cash leaves the stars earned by driving at two.
  EXPECT_EQ(Prefs::GetInt("1_stars_"), 2);
  EXPECT_EQ(s.run.record->level, 2);
  EXPECT_TRUE(s.flow->isloading);
  EXPECT_EQ(s.log->summaries.size(), 1u);  // x3 sends no second summary
}

TEST_F(EndGameUITest, TripleCashMayBeWatchedAgainEachRewardAddingTwiceTheLevelCash) {
  Win(0);
  for (int i = 0; i < 2; ++i) {
    Tap(s.bonus);
    s.ads->RewardEarned(kCashAd);
  }
  // Each reward adds 2 x 4000, based on the level cash and not on the total so far: 8000, then
  // 16000, shown with the 4000 as 20,000.
  EXPECT_EQ(s.endGame->bonusCash, 16000);
  EXPECT_EQ(CoinText(), "20,000");
}

TEST_F(EndGameUITest, HomePaysTheLevelAndPuzzleCashAndGoesToTheMenuWithoutRaisingTheLevel) {
  s.run.controller->puzzleCash = 2000;
  Win(0);
  Tap(s.home);
  EXPECT_EQ(s.wallet->cash, kStartCash + 6000);
  EXPECT_EQ(Prefs::GetInt("1_stars_"), 3);
  tw.Step(2);
  EXPECT_EQ(Scenes::GetActiveScene()->name(), "MainMenu");
  EXPECT_EQ(s.run.record->level, 1);
}

TEST_F(EndGameUITest, NextOrHomeActsOncePerOpeningWhateverTheTaps) {
  struct Case {
    const char* what;
    std::function<void(EndGameUITest&)> taps;
  };
  const Case cases[] = {
      {"next twice in one frame", [](EndGameUITest& t) {
         t.s.endGame->_BttnNext();
         t.s.endGame->_BttnNext();
       }},
      {"two fingers on next in one frame", [](EndGameUITest& t) {
         const Vector2 at = ScreenPointOf(t.s.next);
         // Both taps are queued before any step, so they fall in the same frame and differ only in
         // the finger.
         t.tw.input().Tap(t.NextFrame(), at, 0).Tap(t.NextFrame(), at, 1);
         t.tw.Step(2);
       }},
      {"next in two frames", [](EndGameUITest& t) {
         t.Tap(t.s.next);
         t.Tap(t.s.next);
       }},
      {"home after next", [](EndGameUITest& t) {
         t.Tap(t.s.next);
         t.s.endGame->_BttnHome();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has paid the wallet and raised the level, so both go back to their starting
    // values.
    s.wallet->cash = kStartCash;
    s.run.record->level = 1;
    Win(0);
    s.log->moneyFlows.clear();
    c.taps(*this);
    EXPECT_EQ(s.wallet->cash, kStartCash + 4000);
    EXPECT_EQ(s.log->moneyFlows.size(), 1u);
    EXPECT_EQ(s.run.record->level, 2);
    // The load started by Next must finish first, or the following case would begin with the flow
    // still busy.
    ASSERT_TRUE(tw.RunUntil([&] { return !s.flow->isloading; }, 60));
    s.run.ui->_ActiveEndGameUI(false);
  }
}

TEST_F(EndGameUITest, TheStoredStarsNeverFall) {
  Object::DestroyImmediate(s.flow->gameObject());  // Home pays and stores, and goes nowhere
  struct Case {
    int stored;  // -1: none yet
    int crashes;
    int kept;
  };
  // The higher of the stored and the earned stars is kept: 3 stored with two crashes stays 3, and
  // 1 stored with none becomes 3. Zero stars on a first finish are stored as 0, which the default
  // of -1 below tells apart from no entry.
  const Case cases[] = {{-1, 2, 2}, {3, 2, 3}, {2, 2, 2}, {1, 0, 3}, {2, 5, 2}, {-1, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << " stored, " << c.crashes << " crashes");
    Prefs::DeleteKey("1_stars_");
    if (c.stored >= 0) Prefs::SetInt("1_stars_", c.stored);
    // Saved now so that the stored count survives the simulated kill unless Home writes a higher
    // one.
    Prefs::Save();
    Win(c.crashes);
    s.collect->_CloseButton();
    s.endGame->_BttnHome();
    tw.SimulateKill();  // what was saved
    EXPECT_EQ(Prefs::GetInt("1_stars_", -1), c.kept);
    s.run.ui->_ActiveEndGameUI(false);
  }
}

// The triple-cash show, then something else before its reward.
TEST_F(EndGameUITest, ARewardPaysOnlyTheShowItAnswers) {
  struct Case {
    const char* what;
    std::function<void(EndGameUITest&)> run;
    int bonus;
    int pending = 0;  // rewards still awaited
  };
  const auto skip = [](EndGameUITest& t) { t.s.collect->_CloseButton(); };
  // A reward counts only while a show of its own slot is awaited. A second reward finds none, and
  // a closing ends the wait, so closing and tapping again pays once. A reward for another slot
  // leaves the cash show pending, hence the 1. The paying cases all give 4000, twice the 2000 for
  // two crashes.
  const Case cases[] = {
      {"rewarded twice", [&](EndGameUITest& t) {
         skip(t);
         t.Tap(t.s.bonus);
         t.s.ads->RewardEarned(kCashAd);
         t.s.ads->RewardEarned(kCashAd);
       }, 4000},
      {"closed unrewarded, tapped again and rewarded", [&](EndGameUITest& t) {
         skip(t);
         t.Tap(t.s.bonus);
         t.s.ads->RewardedClosed(kCashAd);
         t.Tap(t.s.bonus);
         t.s.ads->RewardEarned(kCashAd);
       }, 4000},
      {"another slot's later reward", [&](EndGameUITest& t) {
         skip(t);
         t.Tap(t.s.bonus);
         t.s.ads->RewardEarned(RewardedSlot::Puzzle_x3Cash_RewardedAd);
       }, 0, 1},
      {"the collect-star ad closed, then skip and an x3 reward", [&](EndGameUITest& t) {
         t.Tap(t.s.getStars);
         t.s.ads->RewardedClosed(kStarsAd);
         skip(t);
         t.Tap(t.s.bonus);
         t.s.ads->RewardEarned(kCashAd);
       }, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.log->summaries.clear();
    Win(2);
    c.run(*this);
    EXPECT_EQ(s.endGame->bonusCash, c.bonus);
    EXPECT_EQ(s.endGame->star, 2);
    EXPECT_EQ(s.log->summaries.size(), 1u);
    EXPECT_EQ(s.ads->PendingRewardCount(), c.pending);
    // Ends the wait that the other-slot case leaves open, so it cannot reach the next round.
    s.ads->RewardedClosed(kCashAd);
    s.run.ui->_ActiveEndGameUI(false);
  }
}

TEST_F(EndGameUITest, ARewardAfterTheSceneWentPaysNothing) {
  Win(0);
  Tap(s.bonus);
  Object::Destroy(s.endGame->gameObject());  // the delivery scene unloaded
  // Destruction takes effect at the end of a frame, so this step makes sure the screen is gone
  // before the reward arrives.
  tw.Step();
  s.ads->RewardEarned(kCashAd);
  EXPECT_EQ(s.ads->PendingRewardCount(), 0);
  EXPECT_EQ(s.wallet->cash, kStartCash);
}

// A quick ad: the reward comes while the first coins still fly.
TEST_F(EndGameUITest, ANewCoinRunStopsTheCoinsAndTheCountOfTheOneBefore) {
  Win(2);
  s.collect->_CloseButton();
  tw.Step(10);  // two coins of four made
  ASSERT_EQ(*s.coinsMade, 2);
  Tap(s.bonus);
  s.ads->RewardEarned(kCashAd);
  EXPECT_EQ(LiveCoins(), 1);  // the new run's first; the old ones are gone
  // The new run counts from the starting cash again, dropping whatever the first run had added.
  EXPECT_EQ(Counter(), kStartCash);
  std::vector<int> shown;
  for (int i = 0; i < 5 * 64; ++i) {
    tw.Step();
    shown.push_back(Counter());
  }
  EXPECT_EQ(*s.coinsMade, 2 + 12);
  // Equal neighbours pass, but any drop fails: a first count still running beside the new one
  // would pull the number back.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the counter fell back mid-way";
  EXPECT_EQ(shown.back(), kStartCash + 6000);
}

}  // namespace
}  // namespace game
