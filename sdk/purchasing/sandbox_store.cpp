#include "sdk/purchasing/sandbox_store.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sdk {

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::Unknown: break;
  }
  return "Unknown";
}

namespace {

struct PriceLocale {
  const char* name;
  const char* currency;
  const char* prefix;
  const char* suffix;
  char decimalPoint;
  double perDollar;  // 0 decimals when the rate is whole and large
  int decimals;
};

constexpr PriceLocale kLocales[] = {
    {"en_US", "USD", "$", "", '.', 1, 2},
    {"de_DE", "EUR", "", " €", ',', 1, 2},
    {"pt_BR", "BRL", "R$ ", "", ',', 1, 2},
    {"ja_JP", "JPY", "¥", "", '.', 150, 0},
};

const PriceLocale& LocaleOf(const std::string& name) {
  for (const PriceLocale& l : kLocales) {
    if (name == l.name) return l;
  }
  return kLocales[0];
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  // snprintf follows the C locale's decimal point; the store's text uses its own.
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  return s;
}

std::string Now() {
  const std::time_t t = std::time(nullptr);
  char text[32];
  std::tm tm{};
  gmtime_r(&t, &tm);
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

}  // namespace

SandboxStore::SandboxStore(engine::MainThreadDispatcher& mainThread, PurchasingSettings settings,
                           std::optional<std::filesystem::path> ledgerFile,
                           std::optional<std::filesystem::path> keyFile, std::string* error)
    : mainThread_(mainThread),
      settings_(std::move(settings)),
      ledgerFile_(std::move(ledgerFile)),
      signer_(keyFile ? keyFile->string() : std::string(), error) {
  LoadLedger();
}

void SandboxStore::LoadLedger() {
  if (!ledgerFile_) return;
  std::ifstream in(*ledgerFile_);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) return;
  nextTransaction_ = doc.value("next", 1LL);
  for (const auto& p : doc.value("purchases", nlohmann::json::array())) {
    if (!p.is_object()) continue;
    ledger_[p.value("transaction_id", "")] = {p.value("product_id", ""), p.value("receipt", ""), p.value("confirmed", false)};
  }
  ledger_.erase("");
}

void SandboxStore::SaveLedger() const {
  if (!ledgerFile_) return;
  nlohmann::json purchases = nlohmann::json::array();
  for (const auto& [id, e] : ledger_) {
    purchases.push_back({{"transaction_id", id}, {"product_id", e.productId}, {"receipt", e.receipt}, {"confirmed", e.confirmed}});
  }
  const std::filesystem::path temp = ledgerFile_->string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << nlohmann::json{{"next", nextTransaction_}, {"purchases", purchases}}.dump(1);
    if (!out) return;
  }
  std::error_code ec;
  std::filesystem::rename(temp, *ledgerFile_, ec);
}

void SandboxStore::SetCatalogue(std::vector<ProductDefinition> catalogue) {
  catalogue_ = std::move(catalogue);
  // Subscribers that came before the catalogue get their pending purchases now.
  std::set<std::string> products;
  for (const auto& [id, s] : subscribers_) products.insert(s.productId);
  for (const std::string& product : products) RedeliverPending(product);
}

Product SandboxStore::Priced(const ProductDefinition& def) const {
  const PriceLocale& l = LocaleOf(settings_.locale);
  const double usd = std::strtod(def.usdPrice.c_str(), nullptr);
  const double price = l.decimals == 0 ? std::round(usd * l.perDollar) : usd * l.perDollar;
  Product p;
  p.id = def.id;
  p.payout = def.payout;
  p.isoCurrencyCode = l.currency;
  p.localizedPrice = Fixed(price, l.decimals);
  std::string shown = p.localizedPrice;
  for (char& c : shown) {
    if (c == '.') c = l.decimalPoint;
  }
  p.localizedPriceString = std::string(l.prefix) + shown + l.suffix;
  return p;
}

std::optional<Product> SandboxStore::GetProduct(const std::string& productId) const {
  for (const ProductDefinition& def : catalogue_) {
    if (def.id == productId) return Priced(def);
  }
  return std::nullopt;
}

int SandboxStore::Subscribe(const std::string& productId, Completed completed, Failed failed) {
  const int id = nextSubscription_++;
  subscribers_[id] = {productId, std::move(completed), std::move(failed)};
  RedeliverPending(productId);
  return id;
}

void SandboxStore::Unsubscribe(int subscription) { subscribers_.erase(subscription); }

void SandboxStore::RedeliverPending(const std::string& productId) {
  for (const auto& [id, e] : ledger_) {
    if (e.confirmed || e.productId != productId || !redelivered_.insert(id).second) continue;
    std::optional<Product> p = GetProduct(productId);
    if (!p) continue;
    p->transactionID = id;
    p->receipt = e.receipt;
    Deliver(productId, *p, std::nullopt);
  }
}

void SandboxStore::Deliver(const std::string& productId, Product product, std::optional<PurchaseFailureReason> failure) {
  mainThread_.Enqueue([this, alive = std::weak_ptr<bool>(alive_), productId, product, failure] {
    if (alive.expired()) return;
    // Copied: a subscriber may unsubscribe while it is told.
    auto subscribers = subscribers_;
    for (auto& [id, s] : subscribers) {
      if (s.productId != productId) continue;
      if (failure) {
        if (s.failed) s.failed(product, *failure);
      } else if (s.completed) {
        s.completed(product);
      }
    }
  });
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
  std::optional<Product> p = GetProduct(productId);
  if (!p) {
    Product unknown;
    unknown.id = productId;
    Deliver(productId, unknown, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (settings_.outcome == PurchasingSettings::Outcome::Cancel) {
    Deliver(productId, *p, PurchaseFailureReason::UserCancelled);
    return;
  }
  if (settings_.outcome == PurchasingSettings::Outcome::Decline) {
    Deliver(productId, *p, PurchaseFailureReason::PaymentDeclined);
    return;
  }
  char id[32];
  std::snprintf(id, sizeof id, "SANDBOX.%06lld", nextTransaction_++);
  Receipt receipt{productId, id, Now(), ""};
  signer_.Sign(receipt);
  p->transactionID = id;
  p->receipt = ReceiptText(receipt);
  ledger_[id] = {productId, p->receipt, false};
  redelivered_.insert(id);
  SaveLedger();
  Deliver(productId, *p, std::nullopt);
}

void SandboxStore::ConfirmPendingPurchase(const Product& product) {
  auto it = ledger_.find(product.transactionID);
  if (it == ledger_.end() || it->second.confirmed) return;
  it->second.confirmed = true;
  SaveLedger();
}

std::vector<std::string> SandboxStore::PendingTransactions() const {
  std::vector<std::string> ids;
  for (const auto& [id, e] : ledger_) {
    if (!e.confirmed) ids.push_back(id);
  }
  return ids;
}

}  // namespace sdk
