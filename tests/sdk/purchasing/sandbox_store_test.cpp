#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sdk/purchasing/receipt.h"
#include "sdk/purchasing/sandbox_store.h"
#include "tests/harness/temp_dir.h"
#include "tests/harness/test_world.h"

namespace sdk {
namespace {

const std::vector<ProductDefinition> kCatalogue = {
    {"item04", ProductType::Consumable, 500, "4.99"},
    {"item07", ProductType::NonConsumable, 0, "4.99"},
};

// One start of the game over a data folder: a store and what reached its subscriber.
struct Start {
  engine::testing::TestWorld tw;
  SandboxStore store;
  std::vector<Product> completed;
  std::vector<std::string> failed;

  Start(const engine::testing::TempDir& dir, PurchasingSettings settings = {})
      : store(tw->dispatcher(), settings, dir.path() / "purchases.json", dir.path() / "store_key.pem") {
    store.SetCatalogue(kCatalogue);
    for (const auto& def : kCatalogue) {
      store.Subscribe(def.id, [this](const Product& p) { completed.push_back(p); },
                      [this](const Product& p, PurchaseFailureReason r) { failed.push_back(p.id + " " + ToString(r)); });
    }
    tw->dispatcher().Drain();
  }
  void Buy(const std::string& id) {
    store.InitiatePurchase(id);
    tw->dispatcher().Drain();
  }
};

TEST(SandboxStoreTest, APurchaseCarriesAUniqueIdAndAReceiptThatVerifiesUnderTheStoresKey) {
  engine::testing::TempDir dir;
  Start s(dir);
  s.Buy("item04");
  s.Buy("item04");
  ASSERT_EQ(s.completed.size(), 2u);
  const Product& p = s.completed[0];
  EXPECT_EQ(p.payout, 500);
  EXPECT_EQ(p.isoCurrencyCode, "USD");
  EXPECT_EQ(p.localizedPriceString, "$4.99");
  EXPECT_NE(p.transactionID, s.completed[1].transactionID);
  std::optional<Receipt> r = ParseReceipt(p.receipt);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->productId, "item04");
  EXPECT_EQ(r->transactionId, p.transactionID);
  EXPECT_TRUE(VerifyReceiptSignature(*r, s.store.ReceiptPublicKey()));

  Receipt tampered = *r;
  tampered.productId = "item07";
  EXPECT_FALSE(VerifyReceiptSignature(tampered, s.store.ReceiptPublicKey()));
  engine::testing::TempDir other;
  Start stranger(other);
  EXPECT_FALSE(VerifyReceiptSignature(*r, stranger.store.ReceiptPublicKey()));
  EXPECT_FALSE(VerifyReceiptSignature(*r, "not hex"));
  EXPECT_FALSE(ParseReceipt("{\"product_id\": 3}"));
}

TEST(SandboxStoreTest, AnUnconfirmedPurchaseComesAgainAtTheNextStartWithItsId) {
  engine::testing::TempDir dir;
  std::string first, key;
  {
    Start s(dir);
    s.Buy("item04");
    s.Buy("item07");
    s.store.ConfirmPendingPurchase(s.completed[1]);
    first = s.completed[0].transactionID;
    key = s.store.ReceiptPublicKey();
  }  // killed before the coin pack's confirm
  Start again(dir);
  ASSERT_EQ(again.completed.size(), 1u);
  EXPECT_EQ(again.completed[0].transactionID, first);
  EXPECT_EQ(again.store.ReceiptPublicKey(), key) << "the store keeps its key";
  again.store.ConfirmPendingPurchase(again.completed[0]);
  again.Buy("item04");
  EXPECT_NE(again.completed.back().transactionID, first);

  Start third(dir);
  ASSERT_EQ(third.completed.size(), 1u) << "only the new, unconfirmed one";
  EXPECT_EQ(third.store.PendingTransactions().size(), 1u);
}

TEST(SandboxStoreTest, SettingsPickTheOutcomeAndThePriceLocale) {
  struct Case {
    PurchasingSettings::Outcome outcome;
    const char* locale;
    const char* failure;  // "" for a completed purchase
    const char* price;
    const char* currency;
  };
  const Case cases[] = {
      {PurchasingSettings::Outcome::Cancel, "en_US", "item04 UserCancelled", "", ""},
      {PurchasingSettings::Outcome::Decline, "en_US", "item04 PaymentDeclined", "", ""},
      {PurchasingSettings::Outcome::Complete, "de_DE", "", "4,99 €", "EUR"},
      {PurchasingSettings::Outcome::Complete, "pt_BR", "", "R$ 4,99", "BRL"},
      {PurchasingSettings::Outcome::Complete, "ja_JP", "", "¥749", "JPY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    engine::testing::TempDir dir;
    PurchasingSettings settings;
    settings.outcome = c.outcome;
    settings.locale = c.locale;
    Start s(dir, settings);
    s.Buy("item04");
    if (*c.failure) {
      EXPECT_EQ(s.failed, std::vector<std::string>{c.failure});
      EXPECT_TRUE(s.completed.empty());
      EXPECT_TRUE(s.store.PendingTransactions().empty());
    } else {
      ASSERT_EQ(s.completed.size(), 1u);
      EXPECT_EQ(s.completed[0].localizedPriceString, c.price);
      EXPECT_EQ(s.completed[0].isoCurrencyCode, c.currency);
    }
  }
  engine::testing::TempDir dir;
  Start s(dir);
  s.Buy("nothing");
  EXPECT_TRUE(s.failed.empty()) << "no subscriber of an unknown product";
}

}  // namespace
}  // namespace sdk
