/*
 * Turns store outcomes into coins or the removal of ads, and reports them to analytics. Both
 * success handlers first pass Admit, which checks the receipt and turns away transactions already
 * granted. They then record the grant, save it and only afterwards confirm the purchase to the
 * store. That order matters: an interruption before the save leaves the purchase unconfirmed, and
 * one after it is caught by the stored transaction id.
 */
#include "game/services/iap_manager.h"

#include <sstream>

#include "engine/ui/controls/button.h"
#include "game/foundation/audio_system.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "sdk/purchasing/receipt.h"
#include "sdk/services.h"

namespace game {

namespace {

// `usd` is the price reported in the purchase event, and `noAds` marks products that are reported
// with an in-game value of "0".
struct ProductPrice {
  const char* id;
  const char* usd;
  bool noAds;
};

constexpr ProductPrice kProducts[] = {
    {"com.ondrel.kerbsprint.item00", "2.99", true},  {"com.ondrel.kerbsprint.item01", "0.99", false},
    {"com.ondrel.kerbsprint.item02", "1.99", false}, {"com.ondrel.kerbsprint.item03", "2.99", false},
    {"com.ondrel.kerbsprint.item04", "4.99", false}, {"com.ondrel.kerbsprint.item05", "9.99", false},
    {"com.ondrel.kerbsprint.item06", "24.99", false}, {"com.ondrel.kerbsprint.item07", "4.99", true},
};

std::string InGameValue(const sdk::Product& product) {
  return IAPManager::Payout(product.id, std::to_string(static_cast<long long>(product.payout)));
}

std::string FirstCharge() { return Prefs::GetString("is_first_charge", "0"); }

}  // namespace

std::string IAPManager::Getprice(const std::string& product_id) {
  for (const ProductPrice& p : kProducts) {
    if (product_id == p.id) return p.usd;
  }
  return "0";
}

std::string IAPManager::Payout(const std::string& product_id, const std::string& payout) {
  for (const ProductPrice& p : kProducts) {
    if (product_id == p.id && p.noAds) return "0";
  }
  return payout;
}

// Reduces a localized price to plain digits with a point. "$1,234.50" has two digits after its
// last separator, so it becomes "1234.5"; "1.234" has three, so the point only groups and the
// result is "1234". Text without digits gives "".
std::string IAPManager::NormalizePrice(const std::string& price) {
  std::string digits;  // digits and separators only
  for (char c : price) {
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') digits += c;
  }
  // The last separator is the decimal point when one or two digits follow it; the others group.
  const std::size_t last = digits.find_last_of(".,");
  std::string whole, fraction;
  const bool decimal = last != std::string::npos && digits.size() - last - 1 >= 1 && digits.size() - last - 1 <= 2;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c == '.' || c == ',') continue;
    (decimal && i > last ? fraction : whole) += c;
  }
  if (whole.empty() && fraction.empty()) return "";
  // For "0,99" this empties `whole`, and the next line puts a single "0" back, giving "0.99". The
  // min covers the case where no other digit is found.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  // With only zeros the search gives npos, and npos + 1 wraps to 0, so the whole fraction goes:
  // "2.00" becomes "2".
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return fraction.empty() ? whole : whole + "." + fraction;
}

bool IAPManager::Granted(const std::string& transactionId) {
  std::istringstream ids(Prefs::GetString(kGrantedPref, ""));
  for (std::string id; std::getline(ids, id);) {
    if (id == transactionId) return true;
  }
  return false;
}

// Appends one id per line, the form Granted reads back. It doesn't save; the caller must do so
// before confirming the purchase.
void IAPManager::MarkGranted(const std::string& transactionId) {
  std::string ids = Prefs::GetString(kGrantedPref, "");
  Prefs::SetString(kGrantedPref, ids + transactionId + "\n");
}

// True means the caller must grant the purchase now. A receipt that doesn't match is logged,
// reported as a failure and left unconfirmed.
bool IAPManager::Admit(const sdk::Product& product) {
  sdk::Services& services = sdk::Services::Current();
  std::optional<sdk::Receipt> receipt = sdk::ParseReceipt(product.receipt);
  // The order of the tests matters: `receipt` is dereferenced only once it's known to be present.
  const bool holds = receipt && receipt->productId == product.id && receipt->transactionId == product.transactionID &&
                     !product.transactionID.empty() && sdk::VerifyReceiptSignature(*receipt, services.receiptKey());
  if (!holds) {
    Debug::LogWarning("IAPManager: the receipt of " + product.id + " does not hold; nothing granted");
    OnPurchaseFailed(product, sdk::PurchaseFailureReason::SignatureInvalid);
    return false;
  }
  if (Granted(product.transactionID)) {
    // The purchase was saved in an earlier delivery but came again, so it's only confirmed and no
    // second reward is given.
    services.store().ConfirmPendingPurchase(product);
    return false;
  }
  return true;
}

void IAPManager::Recharge(const sdk::Product& product, const std::string& status, const std::string& isFirstCharge) {
  DataLogManager* log = DataLogManager::Instance();
  if (!log) return;
  StartCoroutine(log->SendOndrelRechargeLog(InGameValue(product), product.id, product.isoCurrencyCode,
                                            NormalizePrice(product.localizedPriceString), status,
                                            product.transactionID, isFirstCharge));
}

void IAPManager::OnPurchaseComplete(const sdk::Product& product) {
  if (!Admit(product)) return;
  // Read before the preference changes below, because the recharge record at the end still needs
  // the old answer.
  const bool first = FirstCharge() == "0";
  if (first) {
    if (cashExchangeTutorial) cashExchangeTutorial->SetActive(true);
    Prefs::SetString("is_first_charge", "1");
  }
  const int amount = static_cast<int>(product.payout);
  // Must come before the wallet change, whose save has to include this id; coins saved without it
  // could be granted again.
  MarkGranted(product.transactionID);
  if (Coin) {
    Coin->coin += amount;
    Coin->ChangeValue(CashType::coin, 6);  // saves the wallet, the grant and the first charge
  } else {
    Prefs::Save();
  }
  sdk::Services::Current().store().ConfirmPendingPurchase(product);
  if (AudioSystem* audio = AudioSystem::Instance(); audio && rewardSound) audio->PlaySound(rewardSound, 1);
  Debug::Log("You received " + std::to_string(amount) + " Coins! You have total " +
             std::to_string(Coin ? Coin->coin : 0) + " Coins!");
  Debug::Log(Getprice(product.id));
  // The event reports the table's dollar price, while the recharge record takes the store's
  // localized price and currency.
  if (DataLogManager* log = DataLogManager::Instance()) log->SendPurchaseEvent(product.id, Getprice(product.id), "USD");
  Recharge(product, "1", first ? "1" : "0");
}

void IAPManager::OnPurchaseNoAdsComplete(const sdk::Product& product) {
  if (!Admit(product)) return;
  Prefs::SetInt("NoAds", 1);
  MarkGranted(product.transactionID);
  Prefs::Save();  // a kill must not lose what was paid for
  sdk::Services::Current().store().ConfirmPendingPurchase(product);
  if (AdsManager* ads = AdsManager::Instance()) ads->RemoveAdsForGood();
  if (noAds) {
    // From here on only the display and the log follow; the grant is already saved, so a missing
    // object costs nothing but its visual change.
    if (Button* button = noAds->GetComponent<Button>()) button->SetInteractable(false);
  }
  if (noadsdone) noadsdone->SetSprite(noadsdoneSprite);
  if (noAdsObj) noAdsObj->SetActive(false);
  if (showMainMenu) showMainMenu();
  Recharge(product, "1", FirstCharge());
}

// Also called by Admit for a receipt that doesn't hold. It leaves the wallet and the store
// untouched and records the attempt with status "-1".
void IAPManager::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason) {
  Debug::Log(std::string("FailToPurchase") + sdk::ToString(reason));
  Recharge(product, "-1", FirstCharge());
}

}  // namespace game
