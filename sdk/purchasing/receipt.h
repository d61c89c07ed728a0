#pragma once
#include <optional>
#include <string>

namespace sdk {

// A store receipt: what was bought, under which transaction, signed by the store with Ed25519.
// Its text is JSON: {"product_id", "transaction_id", "purchase_time", "signature"} with the
// signature in hex over "product_id\ntransaction_id\npurchase_time".
struct Receipt {
  std::string productId;
  std::string transactionId;
  std::string purchaseTime;
  std::string signatureHex;
};

std::string ReceiptText(const Receipt& receipt);
std::optional<Receipt> ParseReceipt(const std::string& text);
std::string ReceiptMessage(const Receipt& receipt);

// True only for a well-formed receipt whose signature holds under `publicKeyHex` (32 bytes in hex).
bool VerifyReceiptSignature(const Receipt& receipt, const std::string& publicKeyHex);

// An Ed25519 key pair of the store's, kept as a PEM file; made there on first use.
class ReceiptSigner {
 public:
  // Loads the key from `pemFile`, or makes one and writes it there (mode 0600). An empty file
  // name keeps a fresh key in memory. `error` is set when the file can't be read or written.
  ReceiptSigner(const std::string& pemFile, std::string* error);
  ~ReceiptSigner();
  ReceiptSigner(const ReceiptSigner&) = delete;
  ReceiptSigner& operator=(const ReceiptSigner&) = delete;

  std::string PublicKeyHex() const;
  // Fills in the signature.
  void Sign(Receipt& receipt) const;

 private:
  struct Key;
  Key* key_ = nullptr;
};

}  // namespace sdk
