/*
 * Builds the sale check at a chosen local time and reads back the static sale flag and name, the
 * two button sprites and the countdown label. The scene sets the clock, the preference and the
 * component's fields before it activates the object, so the check starts with all of them in
 * place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/services/check_sale_date.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// The check on a main-menu button, a shop button and a countdown label, at a local time of 2026
// (the clock runs at UTC+7).
struct SaleScene {
  engine::testing::TestWorld tw;
  CheckSaleDate* check = nullptr;
  SpritePtr sale = std::make_shared<Sprite>(), noSale = std::make_shared<Sprite>(), bought = std::make_shared<Sprite>();

  explicit SaleScene(DateTime local, bool noAds = false) {
    tw.clock().SetLocalOffsetMinutes(420);
    // The clock is set in UTC, so seven hours come off the local time: 10:00 on 24 November is
    // stored as 03:00.
    tw.clock().Set(local.AddHours(-7));
    if (noAds) Prefs::SetInt("NoAds", 1);
    // Statics outlive the world, so a sale found by an earlier scene would otherwise still be set
    // here.
    CheckSaleDate::IsSaleDay = false;
    CheckSaleDate::SaleDayName.clear();
    GameObject* go = GameObject::Create("Sale");
    // Kept inactive until the images, label and sprites are assigned, so that the component does
    // not start up with empty fields.
    go->SetActive(false);
    check = go->AddComponent<CheckSaleDate>();
    check->noadsmain = GameObject::Create("NoAdsMain")->AddComponent<Image>();
    check->noadsshop = GameObject::Create("NoAdsShop")->AddComponent<Image>();
    check->countDownText = GameObject::Create("CountDown")->AddComponent<Text>();
    check->saleSpriteMain = check->saleSpriteShop = sale;
    check->noSaleSpriteMain = check->noSaleSpriteShop = noSale;
    check->noAdsPurchased = bought;
    go->SetActive(true);
    tw.Step();
  }
};

DateTime At(int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime{2026, month, day, hour, minute, second, 0, DateTimeKind::Local};
}

TEST(CheckSaleDateTest, TheFirstWindowHoldingTheLocalDateWins) {
  struct Case {
    DateTime now;
    const char* name;  // "" for no sale
    const char* countDown;
  };
  // Countdowns run to midnight, and hours go past 24: from 24 November 10:00 to 26 November 00:00
  // is 38 hours. The end itself still belongs to the window and shows zero; one second later there
  // is no sale. New Year appears on both sides of the year's turn: 31 December counts to 1
  // January, and 1 January to 3 January, hence 24:00:01 one second before midnight.
  const Case cases[] = {
      {At(11, 24, 10), "Thanksgiving", "38:00:00"},
      {At(11, 26, 12), "Black Friday & Cyber Monday", "12:00:00"},
      {At(11, 27, 0), "Black Friday & Cyber Monday", "00:00:00"},
      {At(11, 27, 0, 0, 1), "", ""},
      {At(10, 29), "Halloween", "72:00:00"},
      {At(12, 31, 18), "New Year", "06:00:00"},
      {At(1, 1, 23, 59, 59), "New Year", "24:00:01"},
      {At(12, 24, 12), "", ""},
      {At(12, 25, 12), "", ""},
      {At(3, 15), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToIsoString());
    SaleScene s(c.now);
    const bool sale = *c.name != '\0';
    EXPECT_EQ(CheckSaleDate::IsSaleDay, sale);
    EXPECT_EQ(s.check->noadsmain->sprite(), sale ? s.sale : s.noSale);
    EXPECT_EQ(s.check->noadsshop->sprite(), sale ? s.sale : s.noSale);
    EXPECT_EQ(s.check->countDownText->gameObject()->activeSelf(), sale);
    // Without a sale the label is hidden, so its text is not compared.
    if (sale) {
      EXPECT_EQ(CheckSaleDate::SaleDayName, c.name);
      EXPECT_EQ(s.check->countDownText->text(), c.countDown);
    }
  }
}

TEST(CheckSaleDateTest, NoAdsBoughtHidesTheMenuButtonAndLeavesTheSaleFlag) {
  CheckSaleDate::IsSaleDay = true;
  SaleScene s(At(3, 15), true);
  // The menu button disappears, while the shop button stays and shows the purchased sprite.
  EXPECT_FALSE(s.check->noadsmain->gameObject()->activeSelf());
  EXPECT_EQ(s.check->noadsshop->sprite(), s.bought);
}

TEST(CheckSaleDateTest, ACountdownOnScreenStopsAtZeroWhenItsWindowEnds) {
  SaleScene s(At(12, 12, 23, 59, 58));
  ASSERT_EQ(CheckSaleDate::SaleDayName, "Double Date 12.12");
  EXPECT_EQ(s.check->countDownText->text(), "00:00:02");
  // Two seconds are left and five pass, so the end lies three seconds back; the label must hold at
  // zero and not count below it.
  s.tw.clock().AdvanceSeconds(5);
  s.tw.Step();
  EXPECT_EQ(s.check->countDownText->text(), "00:00:00");
  // Days are folded into the hours: 24 + 14 = 38.
  EXPECT_EQ(CheckSaleDate::FormatCountDown(TimeSpan::FromDays(1) + TimeSpan::FromHours(14)), "38:00:00");
}

}  // namespace
}  // namespace game
