/*
 * Drives ads made by SimulatedAdsNetwork through load, show and destroy, and compares the order of
 * their callbacks with expected lists. Trace hooks an ad's callbacks so that each appends a text
 * to a Traced record and notes whether it ran off the main thread. The callbacks arrive through
 * the dispatcher of a TestWorld, so a test has to pump it, with AwaitUntil or Drain, before it
 * looks at the record. The later tests cover the repeatable random fills and the two ways an ad
 * can outlast its use: destroyed with an answer pending, and left over after its network has gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/ads/simulated_ads_network.h"
#include "tests/harness/task_wait.h"
#include "tests/harness/test_world.h"

namespace sdk {
namespace {

using Strings = std::vector<std::string>;

// Every callback of `ad` traced by name, with the thread it ran on checked against the main one.
struct Traced {
  std::shared_ptr<Ad> ad;
  Strings trace;
  // Once set it is never cleared, so one check at the end of a run covers the callbacks recorded
  // up to then.
  bool offMain = false;
};

// Needs t.ad to be set already. The callbacks keep references to both arguments, so the record and
// the dispatcher must stay in place for as long as the ad can call back.
void Trace(Traced& t, engine::MainThreadDispatcher& main) {
  auto note = [&t, &main](std::string what) {
    if (!main.IsMainThread()) t.offMain = true;
    t.trace.push_back(std::move(what));
  };
  AdCallbacks& c = t.ad->callbacks;
  c.loaded = [note] { note("loaded"); };
  c.failedToLoad = [note](const AdError& e) { note("failed to load: " + e.message); };
  c.opening = [note] { note("opening"); };
  c.opened = [note] { note("opened"); };
  // The error's message is dropped here, so the expected lists say only that showing failed, while
  // a load failure is compared with its text.
  c.failedToShow = [note](const AdError&) { note("failed to show"); };
  c.paid = [note](const AdValue& v) { note("paid " + std::to_string(v.micros) + " " + v.currencyCode); };
  c.reward = [note](const AdReward& r) { note("reward " + r.type); };
  c.closed = [note] { note("closed"); };
}

// The empty check comes first because back() on an empty vector is undefined.
bool Ends(const Strings& trace, const std::string& last) { return !trace.empty() && trace.back() == last; }

TEST(SimulatedAdsNetworkTest, LoadsAndShowsAsTheSettingsSayOnTheMainThread) {
  struct Case {
    const char* what;
    AdsSettings settings;
    AdKind kind;
    Strings trace;
  };
  AdsSettings full;
  full.paidMicros = 1234;
  // Each variant starts as a copy of the full settings, so a row differs from the first one only
  // in what is changed here, and a paid callback reads 1234 throughout.
  AdsSettings noFill = full;
  noFill.fillPercent = 0;
  AdsSettings failing = full;
  failing.loadFailPercent = 100;
  AdsSettings showFails = full;
  showFails.showFailPercent = 100;
  AdsSettings early = full;
  early.earnReward = false;
  AdsSettings slow = full;
  slow.latencyMs = 20;
  slow.showMs = 20;
  // After a failed load the test still calls Show, which is why those two rows end in "failed to
  // show". A banner has no "opening" or "closed" step: it pays and opens after loading.
  const Case cases[] = {
      {"rewarded, full fill", full, AdKind::Rewarded, {"loaded", "opening", "paid 1234 USD", "reward coins", "closed"}},
      {"interstitial", full, AdKind::Interstitial, {"loaded", "opening", "paid 1234 USD", "closed"}},
      {"banner pays on load", full, AdKind::Banner, {"loaded", "paid 1234 USD", "opened"}},
      {"no fill", noFill, AdKind::Rewarded, {"failed to load: No fill.", "failed to show"}},
      {"load failure", failing, AdKind::Interstitial, {"failed to load: Network error.", "failed to show"}},
      {"show failure", showFails, AdKind::Rewarded, {"loaded", "failed to show"}},
      {"closed early", early, AdKind::Rewarded, {"loaded", "opening", "paid 1234 USD", "closed"}},
      {"latency and show time", slow, AdKind::Rewarded, {"loaded", "opening", "paid 1234 USD", "reward coins", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::TestWorld tw;
    auto& main = tw->dispatcher();
    SimulatedAdsNetwork network(main, c.settings);
    // Declared after the network, so the record and its hold on the ad are released before the
    // network and the world.
    Traced t;
    t.ad = c.kind == AdKind::Banner ? network.CreateBanner("unit", AdSize::AnchoredAdaptive, AdPosition::Bottom)
           : c.kind == AdKind::Interstitial ? network.CreateInterstitial("unit")
                                            : network.CreateRewarded("unit");
    Trace(t, main);
    t.ad->Load();
    // Show must not be called before the load has been answered, and the first entry in the trace
    // is that answer, whether good or bad.
    ASSERT_TRUE(engine::testing::AwaitUntil(tw.world(), [&] { return !t.trace.empty(); }));
    t.ad->Show();
    const std::string last = c.trace.back();
    // Waits for the last expected entry; the comparison below then finds anything missing, extra
    // or out of order before it.
    ASSERT_TRUE(engine::testing::AwaitUntil(tw.world(), [&] { return Ends(t.trace, last); }));
    EXPECT_EQ(t.trace, c.trace);
    EXPECT_FALSE(t.offMain);
    if (c.kind != AdKind::Banner) { EXPECT_FALSE(t.ad->IsLoaded()) << "a full-screen ad shows once"; }
  }
}

// No ad is loaded here: the text is there from creation, and a banner's size and position do not
// show in it.
TEST(SimulatedAdsNetworkTest, TheTextFormNamesTheKindAndUnit) {
  engine::testing::TestWorld tw;
  SimulatedAdsNetwork network(tw->dispatcher(), {});
  EXPECT_EQ(network.CreateBanner("b1", AdSize::MediumRectangle, AdPosition::Center)->ToString(), "BannerView(b1)");
  EXPECT_EQ(network.CreateInterstitial("i1")->ToString(), "InterstitialAd(i1)");
  EXPECT_EQ(network.CreateRewarded("r1")->ToString(), "RewardedAd(r1)");
}

TEST(SimulatedAdsNetworkTest, ASeedReplaysTheSameFills) {
  // Builds a new world and network on each call, so that a second run with the same seed starts
  // from the beginning of its random sequence.
  auto fills = [](std::uint64_t seed) {
    engine::testing::TestWorld tw;
    AdsSettings s;
    s.fillPercent = 50;
    s.seed = seed;
    SimulatedAdsNetwork network(tw->dispatcher(), s);
    std::vector<std::shared_ptr<Ad>> ads;
    int answered = 0;
    // Each ad writes to its own slot, so the pattern does not depend on the order in which answers
    // arrive. A '?' left over would mean an ad that was not answered.
    std::string pattern(24, '?');
    for (int i = 0; i < 24; ++i) {
      ads.push_back(network.CreateInterstitial("u"));
      // The index is captured by value because the loop variable moves on before the answer comes;
      // the pattern and the counter are shared by reference.
      ads.back()->callbacks.loaded = [&, i] { pattern[i] = 'L'; ++answered; };
      ads.back()->callbacks.failedToLoad = [&, i](const AdError&) { pattern[i] = '-'; ++answered; };
      ads.back()->Load();
    }
    EXPECT_TRUE(engine::testing::AwaitUntil(tw.world(), [&] { return answered == 24; }));
    return pattern;
  };
  const std::string first = fills(7);
  EXPECT_EQ(fills(7), first);
  // With 50 percent fill both outcomes must occur among the 24, or two equal patterns would say
  // nothing about the seed.
  EXPECT_NE(first.find('L'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST(SimulatedAdsNetworkTest, ADestroyedAdDoesNothingAndItsLateCallbacksAreDropped) {
  engine::testing::TestWorld tw;
  SimulatedAdsNetwork network(tw->dispatcher(), {});
  Traced t;
  t.ad = network.CreateInterstitial("u");
  Trace(t, tw->dispatcher());
  t.ad->Load();
  // The answer is on its way (or queued) when the ad goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  t.ad->Destroy();
  // A second Destroy, and a Show or Load after it, must be accepted and produce no callback.
  t.ad->Destroy();
  t.ad->Show();
  t.ad->Load();
  // Runs whatever is still queued, so that an empty trace means the answer was dropped and not
  // merely undelivered.
  tw->dispatcher().Drain();
  EXPECT_TRUE(t.trace.empty());
  EXPECT_FALSE(t.ad->IsLoaded());
}

TEST(SimulatedAdsNetworkTest, ANetworkThatGoesWithCallbacksQueuedLeavesThemHarmless) {
  engine::testing::TestWorld tw;
  Traced t;
  {
    SimulatedAdsNetwork network(tw->dispatcher(), {});
    t.ad = network.CreateRewarded("u");
    Trace(t, tw->dispatcher());
    t.ad->Load();
  }  // joined: the load's answer is queued
  t.ad->Show();  // the network is gone: nothing
  tw->dispatcher().Drain();
  // The queued answer still reaches the ad, but the Show made after the network's end adds no
  // entry, not even "failed to show".
  EXPECT_EQ(t.trace, Strings{"loaded"});
  // Letting go of the ad after its network must work too, so it is done here explicitly while the
  // world still exists.
  t.ad.reset();
}

}  // namespace
}  // namespace sdk
