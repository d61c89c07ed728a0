/*
 * Checks what the confirm panels show and how they slide, and how the town deals with the ad and
 * log objects that live outside its scene. The panel tests store stars and cash, open the town,
 * request a panel through the hub and read its labels, then compare them with the level table
 * built by the fixture. The last two tests cover the ad-closed subscription, which has to end with
 * the town, and a town opened with neither ads nor log present.
 */
#include "game/town/buildings/building_earnings.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Vector2;

// A label's text and colour compared as one value, so the right number in the wrong colour fails.
struct Look {
  std::string text;
  Color color;
  bool operator==(const Look&) const = default;
};
Look Of(const Ref<engine::Text>& label) { return {label->text(), label->color()}; }
// Lets a failed comparison print both looks. Blue is left out: colours that differ only in blue
// compare unequal but print alike.
std::ostream& operator<<(std::ostream& os, const Look& l) { return os << '"' << l.text << "\" " << l.color.r << ',' << l.color.g; }

TEST_F(TownTest, TheUnlockPanelShowsEachRequirementInItsOwnColour) {
  struct Case {
    int stars, cash;
    Look star, price;
    Color caption;
  };
  const Color ok = Color::green(), no = Color::red();
  // The first two rows each miss one requirement, cash then stars, and the third meets both
  // exactly. The caption is white only when both hold.
  const Case cases[] = {
      {5, 1250, {"5", ok}, {"1,250/3,000", no}, Color::grey()},
      {4, 3000, {"5", no}, {"3,000/3,000", ok}, Color::grey()},
      {5, 3000, {"5", ok}, {"3,000/3,000", ok}, Color::white()},
  };
  for (const Case& c : cases) {
    CloseAndForget();
    StoreStars(c.stars);
    SetCash(c.cash);
    Open();
    // The fixture's first entry asks for 0 stars, which cannot be missed, so it is raised to 5 for
    // this pass. Both buildings load their table under one name, so the 0 is put back before the
    // next row.
    B("bakery").buildingRef->upgradeConditions[0].starRequire = 5;
    std::vector<bool> responses;
    const engine::EventToken listening = hub->onUnlockConfirm.Add([&](const std::string&, bool r) { responses.push_back(r); });
    hub->UnlockBuilding("bakery");
    EXPECT_EQ(Of(confirm->starRequire), c.star);
    EXPECT_EQ(Of(confirm->unlockRequire), c.price);
    EXPECT_EQ(confirm->unlockButtonText->color(), c.caption);
    EXPECT_TRUE(confirm->dimBG->enabled());
    const bool allowed = c.caption == Color::white();
    EXPECT_EQ(confirm->canUnlock, allowed);
    confirm->ConfirmUnlock();
    EXPECT_EQ(responses, std::vector<bool>{allowed});
    EXPECT_EQ(B("bakery").isUnlocked, allowed);
    EXPECT_EQ(money->cash, allowed ? c.cash - 3000 : c.cash);
    EXPECT_FALSE(confirm->dimBG->enabled());
    B("bakery").buildingRef->upgradeConditions[0].starRequire = 0;
    // The listener holds a reference to `responses`, which ends with this pass, so it must not
    // stay on the hub.
    hub->onUnlockConfirm.Remove(listening);
  }
}

TEST_F(TownTest, TheUpgradePanelComparesThisLevelWithTheNext) {
  Store("bakery", 1, 1, CollectStamp::Write(tw.clock().UtcNow()));
  Store("garage", 1, 2, CollectStamp::Write(tw.clock().UtcNow()));
  StoreStars(12);
  SetCash(7000);
  Open();
  hub->UpgradeBuilding("bakery");
  EXPECT_EQ(confirm->nextLevelText->text(), "Level 1 > Level 2");
  EXPECT_EQ(confirm->nextLevelBenifit->text(), "100/2h > 250/2h");
  EXPECT_EQ(Of(confirm->employeeRequire), (Look{"10", Color::green()}));
  EXPECT_EQ(Of(confirm->upgradeRequire), (Look{"7,000/6,000", Color::green()}));
  EXPECT_TRUE(confirm->canUpgrade);
  // Requested while the bakery's panel is still open: the same panel has to switch to the garage.
  // Its next entry asks for 20 stars and 12000, which 12 stars and 7000 do not meet.
  hub->UpgradeBuilding("garage");
  EXPECT_EQ(confirm->nextLevelText->text(), "Level 2 > Level 3");
  EXPECT_EQ(confirm->nextLevelBenifit->text(), "250/2h > 500/2h");
  EXPECT_EQ(Of(confirm->employeeRequire), (Look{"20", Color::red()}));
  EXPECT_EQ(Of(confirm->upgradeRequire), (Look{"7,000/12,000", Color::red()}));
  EXPECT_EQ(confirm->upgradeButtonText->color(), Color::grey());
  EXPECT_EQ(confirm->targetBuilding, "garage");
}

TEST_F(TownTest, OpeningOnePanelMidSlideSendsTheOtherBackFromWhereItIs) {
  SetCash(5000);
  Store("garage", 1, 1, CollectStamp::Write(tw.clock().UtcNow()));
  Open();
  engine::RectTransform* unlock = confirm->unlockDialog.get();
  engine::RectTransform* upgrade = confirm->upgradeDialog.get();
  EXPECT_EQ(unlock->anchoredPosition(), confirm->closePosition);
  hub->UnlockBuilding("bakery");
  tw.Step(12);  // part of the half-second slide
  const float midway = unlock->anchoredPosition().y;
  // Proves the panel really is between its two positions; at either end the comparison after the
  // next step would say nothing.
  ASSERT_GT(midway, -1000);
  ASSERT_LT(midway, 0);
  hub->UpgradeBuilding("garage");
  tw.Step();
  EXPECT_LT(unlock->anchoredPosition().y, midway);  // going back, not on to the open position
  // At 60 frames a second this is about 0.67 s, longer than the half-second slide, so both panels
  // come to rest.
  tw.Step(40);
  EXPECT_EQ(unlock->anchoredPosition(), confirm->closePosition);
  EXPECT_EQ(upgrade->anchoredPosition(), confirm->openPosition);
  confirm->CloseDialog();
  tw.Step(40);
  EXPECT_EQ(upgrade->anchoredPosition(), confirm->closePosition);
  EXPECT_FALSE(confirm->dimBG->enabled());
}

TEST_F(TownTest, TheDialogReplacesTheInterstitialWheneverAnAdClosesWhileTheTownIsOpen) {
  Open();
  EXPECT_EQ(ads->banners, 1);  // asked for when the town starts
  ads->OnAdClosedEvent.Raise();
  ads->OnAdClosedEvent.Raise();
  EXPECT_EQ(ads->interstitialsReplaced, 2);
  confirm->RequestInitAd();
  EXPECT_EQ(ads->interstitialsShown, 1);
  // The ads object outlives the town's scene, so a subscription left behind would still be called
  // after leaving; the count stays at 2 and the event ends up empty.
  CloseAndForget();
  ads->OnAdClosedEvent.Raise();
  EXPECT_EQ(ads->interstitialsReplaced, 2);
  EXPECT_TRUE(ads->OnAdClosedEvent.empty());
}

TEST_F(TownTest, TheTownStandsWithoutAdsOrAnalytics) {
  // Both must be gone before Open, so that the town starts without them.
  Object::DestroyImmediate(ads);
  Object::DestroyImmediate(log);
  Store("bakery", 1, 1, CollectStamp::Write(tw.clock().UtcNow() - engine::TimeSpan::FromHours(2)));
  Open();
  hub->CollectBuilding("bakery");
  EXPECT_EQ(money->cash, 100);
}

}  // namespace
}  // namespace game::testing
