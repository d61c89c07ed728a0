#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/dispatch/main_thread_dispatcher.h"
#include "sdk/purchasing/purchasing_store.h"
#include "sdk/purchasing/receipt.h"
#include "sdk/settings/service_settings.h"

namespace sdk {

// The local store: purchases end as PurchasingSettings.outcome says, priced in its locale, and a
// ledger file (JSON, written whole through a temporary file) gives each a unique transaction id
// and an Ed25519-signed receipt and remembers which were confirmed. Without a ledger file (no data
// directory) it keeps the ledger in memory.
class SandboxStore : public PurchasingStore {
 public:
  SandboxStore(engine::MainThreadDispatcher& mainThread, PurchasingSettings settings,
               std::optional<std::filesystem::path> ledgerFile, std::optional<std::filesystem::path> keyFile,
               std::string* error = nullptr);

  void SetCatalogue(std::vector<ProductDefinition> catalogue) override;
  std::optional<Product> GetProduct(const std::string& productId) const override;
  int Subscribe(const std::string& productId, Completed completed, Failed failed) override;
  void Unsubscribe(int subscription) override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override;
  std::string ReceiptPublicKey() const override { return signer_.PublicKeyHex(); }

  // The ledger's transactions not yet confirmed.
  std::vector<std::string> PendingTransactions() const;

 private:
  struct Entry {
    std::string productId;
    std::string receipt;
    bool confirmed = false;
  };
  struct Subscriber {
    std::string productId;
    Completed completed;
    Failed failed;
  };

  void LoadLedger();
  void SaveLedger() const;
  Product Priced(const ProductDefinition& def) const;
  void Deliver(const std::string& productId, Product product, std::optional<PurchaseFailureReason> failure);
  void RedeliverPending(const std::string& productId);

  engine::MainThreadDispatcher& mainThread_;
  PurchasingSettings settings_;
  std::optional<std::filesystem::path> ledgerFile_;
  ReceiptSigner signer_;
  std::vector<ProductDefinition> catalogue_;
  std::map<std::string, Entry> ledger_;  // by transaction id
  long long nextTransaction_ = 1;
  std::map<int, Subscriber> subscribers_;
  int nextSubscription_ = 1;
  // Pending purchases already handed out in this run.
  std::set<std::string> redelivered_;
  // Any answer handed to the main thread checks that the store is still there.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
