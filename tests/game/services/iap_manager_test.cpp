/*
 * Drives the shop through sandbox purchases and checks what a completed, repeated, spoiled or
 * failed one does to the wallet, the preferences and the analytics log. Buy() gets a product with
 * its receipt from the store, and the test hands it to IAPManager itself, which lets it deliver
 * the product twice or alter it first. The log double keeps events and recharge records as text
 * lines. SimulateKill() separates what was saved at once from what was only in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/iap_manager.h"
#include "game/services/data_log_manager.h"
#include "sdk/purchasing/receipt.h"
#include "sdk/services.h"
#include "tests/harness/temp_dir.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
const std::string kCoins = "com.ondrel.kerbsprint.item04";
const std::string kNoAds = "com.ondrel.kerbsprint.item07";

// Keeps the purchase events and recharge records instead of sending them.
class RecordingLog : public DataLogManager {
 public:
  Strings events, recharges;
  void SendPurchaseEvent(const std::string& id, const std::string& revenue, const std::string& currency) override {
    events.push_back(id + " " + revenue + " " + currency);
  }
  Coroutine SendOndrelRechargeLog(const std::string& inGame, const std::string& product, const std::string& money,
                                  const std::string& charged, const std::string& status, const std::string& tx,
                                  const std::string& first) override {
    // Each line reads payout, product, currency, price, status and first-charge flag. The
    // transaction id is left out, so expected lines need not know it.
    recharges.push_back(inGame + " " + product + " " + money + " " + charged + " " + status + " " + first);
    (void)tx;
    // Makes the override a coroutine like the method it replaces.
    co_return;
  }

 protected:
  void Start() override {}
  void Update() override {}
};

// A shop over the sandbox in a data folder; purchases bought through the store are kept.
struct Shop {
  // Declared before the world, so the folder is removed only after the world that keeps its data
  // there is gone.
  engine::testing::TempDir dir;
  engine::testing::TestWorld tw;
  IAPManager* iap = nullptr;
  RecordingLog* log = nullptr;
  Ref<MoneyDisplayData> money;
  std::vector<sdk::Product> bought;

  Shop() {
    sdk::ServiceSettings settings;
    settings.dataDir = dir.path();
    sdk::Services::Of(tw.world()).Configure(settings);
    sdk::Services::Current().store().SetCatalogue({{kCoins, sdk::ProductType::Consumable, 500, "4.99"},
                                                   {kNoAds, sdk::ProductType::NonConsumable, 0, "4.99"}});
    tw->assets().Register("Money", [] {
      auto m = std::make_unique<MoneyDisplayData>();
      // The balance is saved under this key, which the tests read back from the preferences after
      // a kill.
      m->coinPrefKey = "Coin";
      m->cashPrefKey = "Cash";
      return m;
    });
    money = tw->assets().Load<MoneyDisplayData>("Money");
    log = GameObject::Create("DataLog")->AddComponent<RecordingLog>();
    iap = GameObject::Create("Shop")->AddComponent<IAPManager>();
    iap->Coin = money;
    iap->cashExchangeTutorial = GameObject::Create("Hint");
    iap->cashExchangeTutorial->SetActive(false);
    for (const std::string& id : {kCoins, kNoAds}) {
      // Only collects the products; nothing here calls IAPManager. The callback holds this, so a
      // Shop must stay where it was built.
      sdk::Services::Current().store().Subscribe(id, [this](const sdk::Product& p) { bought.push_back(p); }, {});
    }
    tw.Step();
  }
  // The purchase is delivered during the frame, and back() needs that delivery since the list may
  // be empty before it. The caller gets a copy and can change it without touching the kept one.
  sdk::Product Buy(const std::string& id) {
    sdk::Services::Current().store().InitiatePurchase(id);
    tw.Step();
    return bought.back();
  }
};

TEST(IAPManagerTest, ACoinPackGrantsItsPayoutOnceAndSurvivesAKill) {
  Shop s;
  sdk::Product p = s.Buy(kCoins);
  s.iap->OnPurchaseComplete(p);
  s.tw.Step();
  EXPECT_EQ(s.money->coin, 500);
  EXPECT_EQ(s.log->events, Strings{kCoins + " 4.99 USD"});
  // Payout 500, price 4.99 USD, status 1 for success, and a last 1 for the first charge.
  EXPECT_EQ(s.log->recharges, Strings{"500 " + kCoins + " USD 4.99 1 1"});
  EXPECT_TRUE(s.iap->cashExchangeTutorial->activeSelf());
  s.tw.SimulateKill();
  EXPECT_EQ(Prefs::GetInt("Coin", 0), 500) << "saved with the grant";

  // The same transaction again: the balance stays at 500 and no second record is made.
  s.iap->OnPurchaseComplete(p);  // delivered again
  EXPECT_EQ(s.money->coin, 500);
  EXPECT_EQ(s.log->recharges.size(), 1u);

  // Hidden by hand so that the last check can tell whether a later purchase brings it back.
  s.iap->cashExchangeTutorial->SetActive(false);
  // A new purchase has its own transaction, so it does grant: 500 + 500 = 1000, now with the
  // first-charge flag at 0.
  s.iap->OnPurchaseComplete(s.Buy(kCoins));
  s.tw.Step();
  EXPECT_EQ(s.money->coin, 1000);
  EXPECT_EQ(s.log->recharges.back(), "500 " + kCoins + " USD 4.99 1 0") << "a later charge";
  EXPECT_FALSE(s.iap->cashExchangeTutorial->activeSelf());
}

TEST(IAPManagerTest, AReceiptThatDoesNotHoldGrantsNothingAndFails) {
  struct Case {
    const char* what;
    void (*spoil)(sdk::Product&);
  };
  const Case cases[] = {
      {"bad signature",
       [](sdk::Product& p) {
         auto r = *sdk::ParseReceipt(p.receipt);
         // Swaps one hex digit for another, so the receipt still parses and only the signature
         // fails to match.
         r.signatureHex[0] = r.signatureHex[0] == '0' ? '1' : '0';
         p.receipt = sdk::ReceiptText(r);
       }},
      {"another product's receipt", [](sdk::Product& p) { p.id = "com.ondrel.kerbsprint.item06"; }},
      {"another transaction", [](sdk::Product& p) { p.transactionID = "SANDBOX.999999"; }},
      {"no receipt", [](sdk::Product& p) { p.receipt.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shop s;
    // Each case starts from a genuine purchase and spoils one thing, so the refusal has a single
    // cause.
    sdk::Product p = s.Buy(kCoins);
    c.spoil(p);
    s.iap->OnPurchaseComplete(p);
    s.tw.Step();
    EXPECT_EQ(s.money->coin, 0);
    EXPECT_TRUE(s.log->events.empty());
    ASSERT_EQ(s.log->recharges.size(), 1u);
    // The spaces tie the match to the status field. A refused purchase still leaves a recharge
    // record, but no purchase event.
    EXPECT_NE(s.log->recharges[0].find(" -1 "), std::string::npos) << s.log->recharges[0];
    EXPECT_TRUE(s.tw.log().Contains("FailToPurchaseSignatureInvalid"));
  }
}

TEST(IAPManagerTest, NoAdsIsSavedAtOnceAndRecordsTheFirstChargeAsItWas) {
  Shop s;
  s.iap->OnPurchaseNoAdsComplete(s.Buy(kNoAds));
  s.tw.Step();
  s.tw.SimulateKill();
  EXPECT_EQ(Prefs::GetInt("NoAds", 0), 1);
  // The payout is 0 because no coins are granted. The first-charge flag is 0 even though this is
  // the player's first purchase, where a coin pack records 1.
  EXPECT_EQ(s.log->recharges, Strings{"0 " + kNoAds + " USD 4.99 1 0"});
  s.iap->OnPurchaseFailed(s.bought.back(), sdk::PurchaseFailureReason::UserCancelled);
  s.tw.Step();
  EXPECT_EQ(s.log->recharges.back(), "0 " + kNoAds + " USD 4.99 -1 0");
  EXPECT_TRUE(s.tw.log().Contains("FailToPurchaseUserCancelled"));
}

TEST(IAPManagerTest, PricesNormalizeToADecimalWithAPoint) {
  const std::pair<const char*, const char*> cases[] = {
      {"$0.99", "0.99"}, {"$1,234.00", "1234"}, {"$1,234.50", "1234.5"}, {"1,99 €", "1.99"},
      {"¥120", "120"},   {"¥1,200", "1200"},     {"R$ 4,99", "4.99"},    {"", ""},
  };
  for (const auto& [price, normal] : cases) EXPECT_EQ(IAPManager::NormalizePrice(price), normal) << price;
  // No Shop exists in this test, so these answers do not depend on a store catalogue. An unknown
  // product costs "0", and the no-ads product pays out "0" whatever amount is passed.
  EXPECT_EQ(IAPManager::Getprice(kCoins), "4.99");
  EXPECT_EQ(IAPManager::Getprice("other"), "0");
  EXPECT_EQ(IAPManager::Payout(kNoAds, "7"), "0");
  EXPECT_EQ(IAPManager::Payout(kCoins, "500"), "500");
}

}  // namespace
}  // namespace game
