#include "sdk/purchasing/receipt.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

namespace sdk {

namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

std::optional<std::vector<unsigned char>> Unhex(const std::string& text) {
  if (text.size() % 2) return std::nullopt;
  std::vector<unsigned char> out;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    for (char c : {text[i], text[i + 1]}) {
      value <<= 4;
      if (c >= '0' && c <= '9') value |= c - '0';
      else if (c >= 'a' && c <= 'f') value |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') value |= c - 'A' + 10;
      else return std::nullopt;
    }
    out.push_back(static_cast<unsigned char>(value));
  }
  return out;
}

struct PkeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

std::string ReceiptText(const Receipt& r) {
  return nlohmann::json{{"product_id", r.productId},
                        {"transaction_id", r.transactionId},
                        {"purchase_time", r.purchaseTime},
                        {"signature", r.signatureHex}}
      .dump();
}

std::optional<Receipt> ParseReceipt(const std::string& text) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  Receipt r;
  for (auto [key, field] : {std::pair{"product_id", &r.productId}, std::pair{"transaction_id", &r.transactionId},
                            std::pair{"purchase_time", &r.purchaseTime}, std::pair{"signature", &r.signatureHex}}) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return r;
}

std::string ReceiptMessage(const Receipt& r) { return r.productId + "\n" + r.transactionId + "\n" + r.purchaseTime; }

bool VerifyReceiptSignature(const Receipt& receipt, const std::string& publicKeyHex) {
  auto key = Unhex(publicKeyHex);
  auto signature = Unhex(receipt.signatureHex);
  if (!key || key->size() != 32 || !signature || signature->size() != 64) return false;
  std::unique_ptr<EVP_PKEY, PkeyFree> pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key->data(), key->size()));
  std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
  if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  const std::string message = ReceiptMessage(receipt);
  return EVP_DigestVerify(ctx.get(), signature->data(), signature->size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

struct ReceiptSigner::Key {
  std::unique_ptr<EVP_PKEY, PkeyFree> pkey;
};

ReceiptSigner::ReceiptSigner(const std::string& pemFile, std::string* error) : key_(new Key) {
  if (!pemFile.empty()) {
    if (FILE* f = std::fopen(pemFile.c_str(), "rb")) {
      key_->pkey.reset(PEM_read_PrivateKey(f, nullptr, nullptr, nullptr));
      std::fclose(f);
      if (!key_->pkey && error) *error = pemFile + ": not an Ed25519 private key";
    }
  }
  if (key_->pkey) return;
  EVP_PKEY* made = nullptr;
  if (EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr)) {
    if (EVP_PKEY_keygen_init(ctx) == 1) EVP_PKEY_keygen(ctx, &made);
    EVP_PKEY_CTX_free(ctx);
  }
  key_->pkey.reset(made);
  if (pemFile.empty() || !made) return;
  const mode_t old = umask(077);
  FILE* f = std::fopen(pemFile.c_str(), "wb");
  umask(old);
  if (!f || PEM_write_PrivateKey(f, made, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    if (error) *error = pemFile + ": the store key can't be written";
  }
  if (f) std::fclose(f);
}

ReceiptSigner::~ReceiptSigner() { delete key_; }

std::string ReceiptSigner::PublicKeyHex() const {
  unsigned char raw[32];
  std::size_t size = sizeof raw;
  if (!key_->pkey || EVP_PKEY_get_raw_public_key(key_->pkey.get(), raw, &size) != 1) return "";
  return Hex(raw, size);
}

void ReceiptSigner::Sign(Receipt& receipt) const {
  receipt.signatureHex.clear();
  std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
  if (!key_->pkey || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_->pkey.get()) != 1) return;
  const std::string message = ReceiptMessage(receipt);
  unsigned char signature[64];
  std::size_t size = sizeof signature;
  if (EVP_DigestSign(ctx.get(), signature, &size, reinterpret_cast<const unsigned char*>(message.data()),
                     message.size()) == 1) {
    receipt.signatureHex = Hex(signature, size);
  }
}

}  // namespace sdk
