#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  SignatureInvalid,
  Unknown,
};
// "UserCancelled", ...
const char* ToString(PurchaseFailureReason reason);

enum class ProductType { Consumable, NonConsumable };

// A catalogue entry: the id, its kind, the payout quantity and the price in US dollars.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  double payout = 0;
  std::string usdPrice;
};

// A product as the store sells it; after a purchase it carries its transaction id and receipt.
struct Product {
  std::string id;
  double payout = 0;
  std::string isoCurrencyCode;
  std::string localizedPriceString;  // "$4.99", "4,99 €"
  std::string localizedPrice;        // the decimal price with a point: "4.99"
  std::string transactionID;
  std::string receipt;
};

// The store. Outcomes reach the subscribers of their product on the main thread. A completed
// purchase stays pending until confirmed: an unconfirmed one comes again, with the same
// transaction id, to the first subscriber of its product at the next start.
class PurchasingStore {
 public:
  using Completed = std::function<void(const Product&)>;
  using Failed = std::function<void(const Product&, PurchaseFailureReason)>;

  virtual ~PurchasingStore() = default;
  virtual void SetCatalogue(std::vector<ProductDefinition> catalogue) = 0;
  virtual std::optional<Product> GetProduct(const std::string& productId) const = 0;
  virtual int Subscribe(const std::string& productId, Completed completed, Failed failed) = 0;
  virtual void Unsubscribe(int subscription) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
  // The key that the store's receipts verify under, in hex.
  virtual std::string ReceiptPublicKey() const = 0;
};

}  // namespace sdk
