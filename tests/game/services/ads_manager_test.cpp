/*
 * Plays the ad network's part by hand: ShowRewardedFor hands over a handler with its owner, then
 * RewardEarned and RewardedClosed are called as the network would call them. Each test builds a
 * fresh scene, and both the handlers and the event write to one trace, so a single comparison
 * checks who paid, how often and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/services/ads_manager.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
constexpr RewardedSlot kCash = RewardedSlot::Delivery_x3Cash_RewardedAd;
constexpr RewardedSlot kStars = RewardedSlot::Delivery_CollectStar_RewardedAd;

// An ad network whose slots have all loaded; shows are recorded.
class LoadedAds : public AdsManager {
 public:
  // One flag answers for each slot. While it is false, ShowRewardedFor returns false and
  // ShowRewarded is not reached, so shown stays empty.
  bool loaded = true;
  std::vector<RewardedSlot> shown;
  bool IsRewardedLoaded(RewardedSlot) const override { return loaded; }

 protected:
  void ShowRewarded(RewardedSlot slot) override { shown.push_back(slot); }
};

class Screen : public Behaviour {};

// Two screens over the ad manager; what pays is traced, with "event" for OnUserEarnedRewardEvent.
struct AdScene {
  // Declared first because members are built in this order: the world has to exist before the
  // GameObject::Create calls below, and it is destroyed after the other members.
  engine::testing::TestWorld tw;
  LoadedAds* ads = GameObject::Create("AdsManager")->AddComponent<LoadedAds>();
  Screen* win = GameObject::Create("Win")->AddComponent<Screen>();
  Screen* shop = GameObject::Create("Shop")->AddComponent<Screen>();
  Strings trace;

  AdScene() { ads->OnUserEarnedRewardEvent.Add([this] { trace.push_back("event"); }); }
  // The text is captured by value because the handler runs after this call has returned; this is
  // captured as a pointer, so the scene must outlive its handlers.
  std::function<void()> Pays(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
};

TEST(RewardedForTest, TheRewardPaysItsOwnHandlerOnceThenTheEventRuns) {
  AdScene s;
  ASSERT_TRUE(s.ads->ShowRewardedFor(kCash, s.win, s.Pays("x3")));
  EXPECT_EQ(s.ads->shown, std::vector<RewardedSlot>{kCash});
  s.ads->RewardEarned(kCash);
  s.ads->RewardedClosed(kCash);
  s.ads->RewardEarned(kCash);  // a later reward of the slot, from another show
  EXPECT_EQ(s.trace, (Strings{"x3", "event", "event"}));
  EXPECT_EQ(s.ads->PendingRewardCount(), 0);
}

TEST(RewardedForTest, NothingShowsOrWaitsWhenTheSlotHasNotLoaded) {
  AdScene s;
  s.ads->loaded = false;
  EXPECT_FALSE(s.ads->ShowRewardedFor(kCash, s.win, s.Pays("x3")));
  // With no handler waiting, the reward still raises the event, so the trace holds just that.
  s.ads->RewardEarned(kCash);
  EXPECT_TRUE(s.ads->shown.empty());
  EXPECT_EQ(s.trace, Strings{"event"});
}

// The win screen shows the cash slot; then something happens before that slot pays.
TEST(RewardedForTest, AHandlerIsDroppedByAnUnrewardedCloseItsOwnersEndOrASecondShow) {
  struct Case {
    const char* what;
    std::function<void(AdScene&)> between;
    Strings paid;
  };
  // A second show by the same owner replaces its handler, while a show by another owner queues
  // behind it, giving "first", "shop", "event". A reward on the stars slot raises the event but
  // leaves the cash handler waiting, so "event" comes before "first" in that row.
  const Case cases[] = {
      {"closed unrewarded", [](AdScene& s) { s.ads->RewardedClosed(kCash); }, {"event"}},
      {"owner destroyed", [](AdScene& s) { Object::DestroyImmediate(s.win->gameObject()); }, {"event"}},
      {"shown again", [](AdScene& s) { s.ads->ShowRewardedFor(kCash, s.win, s.Pays("second")); },
       {"second", "event"}},
      {"another slot pays first", [](AdScene& s) { s.ads->RewardEarned(kStars); }, {"event", "first", "event"}},
      {"another screen on the slot", [](AdScene& s) { s.ads->ShowRewardedFor(kCash, s.shop, s.Pays("shop")); },
       {"first", "shop", "event"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdScene s;
    s.ads->ShowRewardedFor(kCash, s.win, s.Pays("first"));
    c.between(s);
    s.ads->RewardEarned(kCash);
    EXPECT_EQ(s.trace, c.paid);
  }
}

}  // namespace
}  // namespace game
