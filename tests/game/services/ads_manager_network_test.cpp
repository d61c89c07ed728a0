/*
 * Runs the ad manager against the simulated ad service: loading, banners, interstitials, rewarded
 * slots, retries and paid values. AdsWorld sets up scenes, progress and service settings before it
 * creates the manager, since the manager starts its requests on its first frame. Answers arrive
 * asynchronously, so tests wait for a state or a log line instead of counting frames. Counted
 * steps are kept for what runs on game time, the idle counter and the retry waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "game/shared/map_progress.h"
#include "sdk/services.h"
#include "tests/harness/task_wait.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using engine::testing::AwaitUntil;

// Records the paid callbacks that reach the analytics manager.
class PaidLog : public DataLogManager {
 public:
  std::vector<std::string> paid;
  void SendAdMonitizedEvent(const std::string& value, const std::string& code, const std::string& adType,
                            const std::string& location, float) override {
    // Joined into one string so that a test can compare a whole callback at once; the float is
    // left out.
    paid.push_back(value + " " + code + " " + adType + " " + location);
  }

 protected:
  // Empty overrides keep the base class's own start and frame work from running in these tests.
  void Start() override {}
  void Update() override {}
};

// A bare component to stand as the owner of a reward handler.
class Screen : public Behaviour {};

// The ad manager over the simulator, in a map scene (build index 1) after level 3; one frame is
// one physics step.
struct AdsWorld {
  // Declared first and so destroyed last, after the other members.
  engine::testing::TestWorld tw;
  AdsManager* ads = nullptr;
  PaidLog* log = nullptr;
  int loadCount = 0;

  explicit AdsWorld(sdk::AdsSettings settings = {}, bool noAds = false) {
    tw.SetFrameTime(0.02f);
    // Build indices follow the order of adding: "Loading" is 0 and "map0" is 1.
    tw->scenes().AddToBuildList("Loading", [](Scene&) {});
    tw->scenes().AddToBuildList("map0", [](Scene&) {});
    Scenes::LoadScene("map0");
    tw.Step();
    Tarnix::MapProgress::topPassedLevel = 3;
    // Set before the manager exists, so that it sees the purchase when it starts.
    if (noAds) Prefs::SetInt("NoAds", 1);
    // Must come before the manager's first frame, or its first requests would run on other
    // settings.
    sdk::Services::Of(tw.world()).Configure([&] {
      sdk::ServiceSettings s;
      s.ads = settings;
      return s;
    }());
    log = GameObject::Create("DataLog")->AddComponent<PaidLog>();
    GameObject* root = GameObject::Create("AdsManager");
    ads = root->AddComponent<AdsManager>();
    // Persistent, as the start-up hook makes them: some cases load another scene.
    Object::DontDestroyOnLoad(log->gameObject());
    Object::DontDestroyOnLoad(root);
    ads->bottomBannerAdIdAndroid = "bottom";
    ads->afkBannerAdIdAndroid = "idle";
    ads->interestialAdIdAndroid = "i0";
    ads->interestialAdIdAndroid1 = "i1";
    ads->interestialAdIdAndroid2 = "i2";
    ads->rewardAdIdAndroid = {"r0", "r1", "r2", "r3", "r4", "r5", "r6"};
    ads->AFKBannerUI = GameObject::Create("AFKBannerUI");
    // Hands out a pointer, not a value, so the manager can also set the count back to 0.
    ads->levelLoadCount = [this] { return &loadCount; };
    tw.Step();
  }
  // The level is static and would otherwise leak into the next test.
  ~AdsWorld() { Tarnix::MapProgress::topPassedLevel = 0; }

  bool Await(const std::function<bool()>& done) { return AwaitUntil(tw.world(), done); }
  bool AllLoaded() {
    for (int s = 0; s < kRewardedSlotCount; ++s) {
      if (!ads->IsRewardedLoaded(static_cast<RewardedSlot>(s))) return false;
    }
    // The null check covers a manager that made no interstitials, as with NoAds set.
    return ads->interstitial && ads->interstitial->IsLoaded() && ads->interstitial1->IsLoaded() &&
           ads->interstitial2->IsLoaded();
  }
  bool Logged(const std::string& line) { return tw.log().Contains(line); }
  bool AwaitLog(const std::string& line) { return Await([&] { return Logged(line); }); }
};

TEST(AdsManagerNetworkTest, FullFillLoadsThreeInterstitialsAndSevenRewardedAtStart) {
  AdsWorld w;
  ASSERT_TRUE(w.Await([&] { return w.AllLoaded(); }));
  EXPECT_EQ(w.ads->adType, "reward");
  EXPECT_EQ(w.ads->Rewarded(RewardedSlot::Delivery_CollectStar_RewardedAd)->unitId(), "r0");
  EXPECT_EQ(w.ads->Delivery_x3Cash_RewardedAd->unitId(), "r1");
  EXPECT_EQ(w.ads->bannerView, nullptr) << "the first screen asks for the banner";
  EXPECT_FALSE(w.ads->AFKBannerUI->activeSelf());
}

TEST(AdsManagerNetworkTest, TooFewRewardedIdsLeaveTheSlotsPastThemEmpty) {
  // AdsWorld fills in seven ids, so this case builds its own world with two.
  engine::testing::TestWorld tw;
  auto* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  ads->rewardAdIdAndroid = {"r0", "r1"};
  tw.Step();
  EXPECT_TRUE(tw.log().Contains("rewardAdIdAndroid has 2 of 7", LogLevel::Error));
  EXPECT_NE(ads->Rewarded(RewardedSlot::Delivery_x3Cash_RewardedAd), nullptr);
  // Two ids fill slots 0 and 1; a later slot stays null, and asking whether it is loaded answers
  // false.
  EXPECT_EQ(ads->Rewarded(RewardedSlot::Puzzle_SkipNonplay_RewardedAd), nullptr);
  EXPECT_FALSE(ads->IsRewardedLoaded(RewardedSlot::SkinGame_Cash_RewardedAd));
}

TEST(AdsManagerNetworkTest, TheIdleCounterCountsOnlyIdleStepsPastLevelTwoOutsideTheLoadingScene) {
  struct Case {
    const char* what;
    int topLevel;
    bool loadingScene;
    int touchAt;  // step of a touch, 0 for none
    int steps;
    int time;
    bool idleRequested;
  };
  // The 600th idle step requests the idle banner and sets the counter back to 0. With a tap at
  // step 599 the finger counts on steps 599 and 600, so counting restarts at 601 and reaches 1198
  // - 600 = 598.
  const Case cases[] = {
      {"600 idle steps", 3, false, 0, 600, 0, true},
      {"599 idle steps", 3, false, 0, 599, 599, false},
      // A tap is down on its step and lifted on the next.
      {"a tap at 599 restarts the count", 3, false, 599, 1198, 598, false},
      {"level 2", 2, false, 0, 700, 0, false},
      {"the loading scene", 3, true, 0, 700, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdsWorld w;
    if (c.loadingScene) {
      Scenes::LoadScene("Loading");
      w.tw.Step();
    }
    Tarnix::MapProgress::topPassedLevel = c.topLevel;
    // The frames run while setting up may have counted already.
    w.ads->time = 0;
    const int first = Time::frameCount() + 1;
    // Step 1 is frame `first`, so step n is frame first + n - 1.
    if (c.touchAt) w.tw.input().Tap(first + c.touchAt - 1, {10, 10});
    w.tw.Step(c.steps);
    EXPECT_EQ(w.ads->time, c.time);
    EXPECT_EQ(w.ads->bannerViewAFK != nullptr, c.idleRequested);
  }
}

TEST(AdsManagerNetworkTest, TheIdleBannerReplacesTheBottomOneUntilItsCloseControl) {
  AdsWorld w;
  w.ads->RequestBanner();
  ASSERT_TRUE(w.Await([&] { return w.ads->bannerView->IsVisible(); }));
  // 600 steps without a touch are enough for the idle banner to be requested.
  w.tw.Step(600);
  ASSERT_NE(w.ads->bannerViewAFK, nullptr);
  ASSERT_TRUE(w.Await([&] { return w.ads->AFKBannerUI->activeSelf(); }));
  EXPECT_EQ(w.ads->bannerView, nullptr);
  EXPECT_TRUE(w.ads->bannerViewAFK->IsVisible());

  w.ads->CloseAFKUI();
  EXPECT_FALSE(w.ads->AFKBannerUI->activeSelf());
  EXPECT_TRUE(w.ads->bannerViewAFK->destroyed()) << "kept, destroyed";
  // Closing the idle banner requests a new bottom one, which then has to load before it is
  // visible.
  ASSERT_NE(w.ads->bannerView, nullptr);
  EXPECT_TRUE(w.Await([&] { return w.ads->bannerView->IsVisible(); }));
  w.ads->CloseAFKUI();  // the gone idle banner again: nothing
}

TEST(AdsManagerNetworkTest, NoAdsFromTheStartLeavesOnlyRewardedAds) {
  AdsWorld w({}, true);
  ASSERT_TRUE(w.Await([&] { return w.ads->IsRewardedLoaded(RewardedSlot::SkinGame_Cash_RewardedAd); }));
  w.ads->RequestBanner();
  // As many idle steps as would bring the idle banner if ads were still on.
  w.tw.Step(600);
  EXPECT_EQ(w.ads->bannerView, nullptr);
  EXPECT_EQ(w.ads->bannerViewAFK, nullptr);
  EXPECT_EQ(w.ads->interstitial, nullptr);
  w.ads->ShowInterstitialAd();
  EXPECT_TRUE(w.Logged("Interstitial ad is not ready yet."));
  Screen* screen = GameObject::Create("Skins")->AddComponent<Screen>();
  EXPECT_TRUE(w.ads->ShowRewardedFor(RewardedSlot::SkinGame_Cash_RewardedAd, screen, [] {}));
  // Closing a rewarded ad still tries the third interstitial; here there is none, so only the
  // message comes.
  EXPECT_TRUE(w.AwaitLog("interstitial2 ad is not ready yet."));
}

TEST(AdsManagerNetworkTest, NoAdsMidRunStopsLoadedInterstitialsAndBanners) {
  AdsWorld w;
  w.ads->RequestBanner();
  ASSERT_TRUE(w.Await([&] { return w.AllLoaded() && w.ads->bannerView->IsVisible(); }));
  w.ads->RequestBanner();  // one loading when the purchase lands
  Prefs::SetInt("NoAds", 1);
  // Kept here because the manager lets go of its own pointer, and the banner's end is checked
  // afterwards.
  AdPtr loading = w.ads->bannerView;
  w.ads->RemoveAdsForGood();
  EXPECT_EQ(w.ads->bannerView, nullptr);
  w.ads->ShowInterstitialAd();
  w.ads->ShowInterstitialAd1();
  EXPECT_TRUE(w.Logged("Interstitial ad is not ready yet."));
  EXPECT_TRUE(w.Logged("Interstitial1 ad is not ready yet."));
  EXPECT_TRUE(w.ads->interstitial->IsLoaded()) << "kept, never shown";
  EXPECT_TRUE(loading->destroyed());
}

TEST(AdsManagerNetworkTest, TheInterstitialClosingAtLoadCountSevenShowsInterstitialOne) {
  AdsWorld w;
  ASSERT_TRUE(w.Await([&] { return w.AllLoaded(); }));
  // Holding the old ad lets the test see both that it was destroyed and that another took its
  // place.
  AdPtr first = w.ads->interstitial;
  w.loadCount = 7;
  w.ads->ShowInterstitialAd();
  // Interstitial i1 closes last in the chain, so once its line is there, the line of i0 and the
  // reset of the count can be checked without more waiting.
  ASSERT_TRUE(w.AwaitLog("InterstitialAd(i1) HandleAdClosed event received"));
  EXPECT_TRUE(w.Logged("InterstitialAd(i0) HandleAdClosed event received"));
  EXPECT_EQ(w.loadCount, 0);
  EXPECT_NE(w.ads->interstitial, first) << "requested again";
  EXPECT_TRUE(first->destroyed());
  ASSERT_TRUE(w.Await([&] { return w.AllLoaded(); }));

  // Destroying twice: the first logs and requests, the second destroys the new one.
  AdPtr third = w.ads->interstitial;
  w.ads->DestroyInterstitialAd();
  EXPECT_TRUE(w.Logged("destroyInterstitialAd(i0)"));
  EXPECT_TRUE(third->destroyed());
  EXPECT_NE(w.ads->interstitial, third);
}

TEST(AdsManagerNetworkTest, ARewardedClosePaysItsScreenShowsInterstitialTwoAndRecreatesOnlyItsSlot) {
  AdsWorld w;
  ASSERT_TRUE(w.Await([&] { return w.AllLoaded(); }));
  std::vector<AdPtr> before;
  // A snapshot of the slots, to show below that only slot 4, the one with id "r4", got a new ad.
  for (int s = 0; s < kRewardedSlotCount; ++s) before.push_back(w.ads->Rewarded(static_cast<RewardedSlot>(s)));
  Screen* puzzle = GameObject::Create("Puzzle")->AddComponent<Screen>();
  int paid = 0, events = 0;
  w.ads->OnUserEarnedRewardEvent.Add([&] { ++events; });
  ASSERT_TRUE(w.ads->ShowRewardedFor(RewardedSlot::Puzzle_x3Cash_RewardedAd, puzzle, [&] { ++paid; }));
  // The i2 interstitial is shown after the rewarded ad closes, so its own closing means the reward
  // has been dealt with.
  ASSERT_TRUE(w.AwaitLog("InterstitialAd(i2) HandleAdClosed event received"));
  EXPECT_TRUE(w.Logged("RewardedAd(r4) HandleRewardedAdRewarded event received for 1 coins"));
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(events, 1);
  for (int s = 0; s < kRewardedSlotCount; ++s) {
    EXPECT_EQ(w.ads->Rewarded(static_cast<RewardedSlot>(s)) != before[s], s == 4) << "slot " << s;
  }
  EXPECT_TRUE(w.Await([&] { return w.ads->IsRewardedLoaded(RewardedSlot::Puzzle_x3Cash_RewardedAd); }));
}

TEST(AdsManagerNetworkTest, AnEarlyCloseDropsTheHandler) {
  sdk::AdsSettings early;
  // The simulated ad then closes without earning its reward.
  early.earnReward = false;
  AdsWorld w(early);
  ASSERT_TRUE(w.Await([&] { return w.AllLoaded(); }));
  Screen* win = GameObject::Create("Win")->AddComponent<Screen>();
  int paid = 0;
  ASSERT_TRUE(w.ads->ShowRewardedFor(RewardedSlot::Delivery_x3Cash_RewardedAd, win, [&] { ++paid; }));
  ASSERT_TRUE(w.AwaitLog("InterstitialAd(i2) HandleAdClosed event received"));
  EXPECT_EQ(paid, 0);
  // The handler must be gone too, or a later reward in the slot would pay this screen.
  EXPECT_EQ(w.ads->PendingRewardCount(), 0);
}

TEST(AdsManagerNetworkTest, AFailedRewardedLoadRetriesAfterAWaitThatDoubles) {
  sdk::AdsSettings empty;
  // No load is ever filled, so each request ends in the error that starts a retry wait.
  empty.fillPercent = 0;
  AdsWorld w(empty);
  auto slot = [&] { return w.ads->Rewarded(RewardedSlot::Delivery_CollectStar_RewardedAd); };
  // The answers come in request order: the rewarded ones after the interstitials' logged ones.
  auto answered = [&] {
    ASSERT_TRUE(w.AwaitLog("Load error string: No fill."));
    // Answers come from outside the game loop: the pause gives them real time to be queued, and
    // the drain delivers them without running a frame. On the second call the error line is
    // already in the log, so these two lines do the waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    w.tw->dispatcher().Drain();
  };
  answered();
  AdPtr first = slot();
  // The first wait is about 2 s: 95 steps of 0.02 s stop at 1.9 s, and 10 more reach 2.1 s.
  w.tw.Step(95);  // 1.9 s
  EXPECT_EQ(slot(), first);
  w.tw.Step(10);
  AdPtr second = slot();
  ASSERT_NE(second, first);
  answered();
  // The second wait is about 4 s: 190 steps stop at 3.8 s, and 15 more reach 4.1 s.
  w.tw.Step(190);  // 3.8 s: the wait has doubled
  EXPECT_EQ(slot(), second);
  w.tw.Step(15);
  EXPECT_NE(slot(), second);
}

TEST(AdsManagerNetworkTest, PaidValuesCarryThePayingAdsKindInAnyLocale) {
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale where there is one
  // Values come in millionths: 1234 / 1000000 is 0.001234, written with nine decimals and a point
  // whatever the locale.
  EXPECT_EQ(AdsManager::PaidValueText(1234), "0.001234000");
  EXPECT_EQ(AdsManager::PaidValueText(2500000), "2.500000000");
  sdk::AdsSettings s;
  s.paidMicros = 1234;
  AdsWorld w(s);
  ASSERT_TRUE(w.Await([&] { return w.AllLoaded(); }));
  // The last load left "reward" here, so the "interstitial" expected below can only come from the
  // ad that paid.
  ASSERT_EQ(w.ads->adType, "reward");
  w.ads->ShowInterstitialAd();
  ASSERT_TRUE(w.AwaitLog("InterstitialAd(i0) HandleAdClosed event received"));
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_TRUE(w.Logged("estimateValue 0.001234000_Estimated"));
  // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
  ASSERT_FALSE(w.log->paid.empty());
  EXPECT_EQ(w.log->paid.front(), "0.001234000 USD interstitial InterstitialAd(i0)");
}

TEST(AdsManagerNetworkTest, AWorldThatGoesWithCallbacksQueuedIsClean) {
  // Several rounds, so that a late answer to one world's request can also arrive while the next
  // world is up.
  for (int i = 0; i < 3; ++i) {
    AdsWorld w;
    w.ads->RequestBanner();
    // No drain: the loads' answers are queued or on their way when the World goes.
  }
  // Nothing is compared: the test passes when the worlds go down without a crash.
  SUCCEED();
}

}  // namespace
}  // namespace game
