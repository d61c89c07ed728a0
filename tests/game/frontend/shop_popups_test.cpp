/*
 * Runs the cash shop, the no-ads offer and the new shop inside a simulated game world. Each scene
 * struct builds and wires its objects in its constructor, then steps the world once so the
 * components start; the tests call the shop directly and read balances, object states, logged
 * errors and records. KillingFlowLog makes itself the money-flow writer and simulates a kill in
 * the middle of an exchange, which shows which balances were stored by then.
 * CheckSaleDate::IsSaleDay is static and outlives a scene, so the code that sets it also puts it
 * back to false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/ui/ui_objects.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/money_flow_log.h"
#include "game/frontend/shops/shop_popups.h"
#include "game/services/ads_manager.h"
#include "game/services/check_sale_date.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// Keeps the wallet's money-flow records as "flow type value before after action"; at the second
// record it notes what a kill then would leave in the preference store.
class KillingFlowLog : public Behaviour, public MoneyFlowLog {
 public:
  Strings records;
  engine::testing::TestWorld* tw = nullptr;
  // Stays -1 when no second record arrives; -1 is also what GetInt returns for a missing key, so
  // neither case passes for a real balance.
  int coinsAfterKill = -1, cashAfterKill = -1;

  void Awake() override { SetWriter(this); }
  void SendOndrelMoneyFlowLog(const std::string& flow, const std::string& type, const std::string& value,
                              const std::string& before, const std::string& after, const std::string& action) override {
    records.push_back(flow + " " + type + " " + value + " " + before + " " + after + " " + action);
    // One exchange sends two records, so the kill falls within the exchange, before CoinToCash
    // returns.
    if (records.size() != 2) return;
    tw->SimulateKill();
    coinsAfterKill = Prefs::GetInt("Coin", -1);
    cashAfterKill = Prefs::GetInt("Cash", -1);
  }
};

struct CashShopScene {
  engine::testing::TestWorld tw;
  Ref<MoneyDisplayData> money;
  UICashShop* shop = nullptr;
  KillingFlowLog* log = nullptr;
  AudioClipPtr chime = AudioClip::Create("chime", 0.3f);

  CashShopScene(int coins, int cash) {
    tw->assets().Register("Money", [] {
      auto m = std::make_unique<MoneyDisplayData>();
      m->coinPrefKey = "Coin";
      m->cashPrefKey = "Cash";
      return m;
    });
    // The starting balances are saved, not just set, so a simulated kill falls back to them and
    // not to missing keys.
    Prefs::SetInt("Coin", coins);
    Prefs::SetInt("Cash", cash);
    Prefs::Save();
    money = tw->assets().Load<MoneyDisplayData>("Money");
    GameObject* sound = GameObject::Create("SoundManager");
    AudioSystem* audio = sound->AddComponent<AudioSystem>();
    audio->_soundsSource = GameObject::Create("sounds", sound->transform())->AddComponent<AudioSource>();
    log = GameObject::Create("DataLog")->AddComponent<KillingFlowLog>();
    // The log uses the world at its second record, so this must be set before a test makes an
    // exchange.
    log->tw = &tw;
    shop = CreateUIObject<UICashShop>("CashShop");
    shop->moneyDisplayData = money;
    shop->rewardAudio = chime;
    shop->InsufficientBalance = GameObject::Create("Notice");
    // Starts hidden, so a test that finds it active knows the shop turned it on.
    shop->InsufficientBalance->SetActive(false);
    tw.Step();
  }
  int Chimes() { return AudioEngine::Current().nullBackend()->PlayCount("chime"); }
};

// One coin buys 1000 cash: 3 of 5 coins leave 2 and raise 700 cash to 3700. Having exactly the
// amount is enough, while 2 coins for a value of 3 change nothing and bring up the notice.
TEST(CashShopTest, AnExchangeChangesBothBalancesBeforeTheFirstRecord) {
  struct Case {
    const char* what;
    int coins, value;
    bool exchanged;
  };
  const Case cases[] = {{"enough", 5, 3, true}, {"short", 2, 3, false}, {"exact", 3, 3, true}};
  for (const Case& c : cases) {
    CashShopScene s(c.coins, 700);
    // The notice starts in the state opposite to the expected one: shown before a good exchange,
    // which must hide it, and hidden before a failed one, which must show it.
    s.shop->InsufficientBalance->SetActive(c.exchanged);  // a notice left from before
    s.shop->CoinToCash(c.value);
    const int coins = c.exchanged ? c.coins - c.value : c.coins;
    const int cash = c.exchanged ? 3700 : 700;
    EXPECT_EQ(s.money->coin, coins) << c.what;
    EXPECT_EQ(s.money->cash, cash) << c.what;
    EXPECT_EQ(s.Chimes(), c.exchanged ? 1 : 0) << c.what;
    EXPECT_NE(s.shop->InsufficientBalance->activeSelf(), c.exchanged) << c.what;
    if (!c.exchanged) {
      EXPECT_TRUE(s.log->records.empty()) << c.what;
      continue;
    }
    // For 5 coins the first record reads "1 1 3 5 2 4": value 3, before 5, after 2. The cash
    // record follows with 3000, 700 and 3700.
    EXPECT_EQ(s.log->records, (Strings{"1 1 3 " + std::to_string(c.coins) + " " + std::to_string(coins) + " 4",
                                       "0 0 3000 700 3700 4"}))
        << c.what << ": coins first";
    // Both new balances are already in the store at the kill, so the player can't lose the coins
    // without getting the cash, or the reverse.
    EXPECT_EQ(s.log->coinsAfterKill, coins) << c.what << ": a kill between the records";
    EXPECT_EQ(s.log->cashAfterKill, 3700) << c.what << ": a kill between the records";
  }
}

TEST(CashShopTest, AnAmountBelowOneOrPastTheCashRangeIsRefused) {
  struct Case {
    int coins, cash, value;
  };
  // The last case has coins enough, but 2147483000 + 1000 is 2147484000, above the int limit of
  // 2147483647. The sum has to be refused before it is stored.
  for (const Case& c : {Case{5, 0, 0}, Case{5, 0, -2}, Case{5, 2147483000, 1}}) {
    CashShopScene s(c.coins, c.cash);
    s.shop->CoinToCash(c.value);
    EXPECT_EQ(s.money->coin, c.coins) << c.value;
    EXPECT_EQ(s.money->cash, c.cash) << c.value;
    EXPECT_TRUE(s.log->records.empty()) << c.value;
    EXPECT_TRUE(s.tw.log().Contains("UICashShop", LogLevel::Error)) << c.value;
    // A refused amount is logged as an error; the notice is kept for a lack of coins, and here
    // there are 5.
    EXPECT_FALSE(s.shop->InsufficientBalance->activeSelf()) << c.value;
  }
}

class CountingAds : public AdsManager {
 public:
  int interstitials = 0;
  void ShowInterstitialAd() override { ++interstitials; }
};

// The manager is created after the shop has started, so the button has to look for it at each tap
// and not once at the start.
TEST(CashShopTest, TheAdButtonShowsAnInterstitialWhenThereIsAnAdsManager) {
  CashShopScene s(0, 0);
  s.shop->PlayAds();  // none yet: nothing
  auto* ads = GameObject::Create("AdsManager")->AddComponent<CountingAds>();
  s.shop->PlayAds();
  EXPECT_EQ(ads->interstitials, 1);
}

// The no-ads popup and the new shop side by side, as the sale check left IsSaleDay.
struct NoAdsScene {
  engine::testing::TestWorld tw;
  UINoAds* offer = nullptr;
  UIShopNew* shop = nullptr;
  // Three separate objects, so comparing pointers tells which picture the popup ended up with.
  SpritePtr sale = std::make_shared<Sprite>(), normal = std::make_shared<Sprite>(), editor = std::make_shared<Sprite>();

  NoAdsScene(bool noAds, bool saleDay) {
    if (noAds) Prefs::SetInt("NoAds", 1);
    // Set before the step below, because the popup picks its look when it starts.
    CheckSaleDate::IsSaleDay = saleDay;
    offer = CreateUIObject<UINoAds>("NoAds");
    offer->noAdsSale = GameObject::Create("Sale");
    offer->noAdsSale->SetActive(false);
    offer->noAdsNormal = GameObject::Create("Normal");
    offer->noAdsSaleSprite = sale;
    offer->noAdsNormalSprite = normal;
    offer->noAdsImage = CreateUIObject<Image>("Picture");
    offer->noAdsImage->SetSprite(editor);
    shop = CreateUIObject<UIShopNew>("ShopNew");
    shop->buttonNoAds = CreateUIObject<Button>("NoAdsButton");
    shop->buttonNoAdsSale = CreateUIObject<Button>("NoAdsSaleButton");
    // Hidden at first, so the test can see the new shop turn it on by itself.
    shop->buttonNoAdsSale->gameObject()->SetActive(false);
    tw.Step();
    // The look is settled by now; a flag left true would leak into the next scene.
    CheckSaleDate::IsSaleDay = false;
  }
};

TEST(NoAdsLooksTest, TheOfferFollowsTheSaleUnlessNoAdsWasBought) {
  struct Case {
    const char* what;
    bool noAds, saleDay;
    bool saleShown, normalShown;
    int picture;  // 0 the scene's, 1 normal, 2 sale
  };
  // The last row is a sale day for a player who owns no-ads: ownership wins, and the popup leaves
  // the picture and both objects as the scene set them.
  const Case cases[] = {
      {"normal days", false, false, false, true, 1},
      {"a sale", false, true, true, false, 2},
      {"bought: the scene's look", true, true, false, true, 0},
  };
  for (const Case& c : cases) {
    NoAdsScene s(c.noAds, c.saleDay);
    EXPECT_EQ(s.offer->isSale, c.saleDay && !c.noAds) << c.what;
    EXPECT_EQ(s.offer->noAdsSale->activeSelf(), c.saleShown) << c.what;
    EXPECT_EQ(s.offer->noAdsNormal->activeSelf(), c.normalShown) << c.what;
    const SpritePtr pictures[] = {s.editor, s.normal, s.sale};
    EXPECT_EQ(s.offer->noAdsImage->sprite(), pictures[c.picture]) << c.what;
  }
}

// No sale is on in either round, yet the sale button replaces the normal one. Owning no-ads makes
// both buttons non-interactable but does not change which one is visible.
TEST(NoAdsLooksTest, TheNewShopAlwaysOffersTheSaleButtonWhichNoAdsLocks) {
  for (bool noAds : {false, true}) {
    NoAdsScene s(noAds, false);
    EXPECT_TRUE(s.shop->buttonNoAdsSale->gameObject()->activeSelf()) << noAds;
    EXPECT_FALSE(s.shop->buttonNoAds->gameObject()->activeSelf()) << noAds;
    EXPECT_EQ(s.shop->buttonNoAdsSale->interactable(), !noAds) << noAds;
    EXPECT_EQ(s.shop->buttonNoAds->interactable(), !noAds) << noAds;
  }
}

TEST(NoAdsLooksTest, ASaleFoundAfterTheStartChangesNothing) {
  NoAdsScene s(false, false);
  // The flag turns true after the popup has started; three more steps show that it isn't read
  // again.
  CheckSaleDate::IsSaleDay = true;
  s.tw.Step(3);
  EXPECT_FALSE(s.offer->noAdsSale->activeSelf());
  EXPECT_EQ(s.offer->noAdsImage->sprite(), s.normal);
  CheckSaleDate::IsSaleDay = false;
}

}  // namespace
}  // namespace game
