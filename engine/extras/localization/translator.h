#pragma once
#include <functional>
#include <string>

namespace engine {

struct TranslationRequest {
  std::string text;
  std::string sourceLanguage;  // a language code, e.g. "en"; empty lets the service detect it
  std::string targetLanguage;
};

// A translation, or an error (then the translation is empty).
struct TranslationResult {
  std::string translation;
  std::string error;
  bool ok() const { return error.empty(); }
};

// A machine translation service. Translate may answer at once or later, from any thread, and
// must answer each request once. The Localization takes care of bringing the reply to the main
// thread and of dropping it when its requester is gone.
class Translator {
 public:
  using Reply = std::function<void(TranslationResult)>;
  virtual ~Translator() = default;
  virtual bool available() const = 0;
  virtual void Translate(const TranslationRequest& request, Reply reply) = 0;
  // Once a frame on the main thread (at the end of the frame), for services that work in frames.
  virtual void Tick() {}
};

// The default without a service: not available, and every request fails.
class OfflineTranslator : public Translator {
 public:
  static constexpr const char* kError = "Machine translation is not available";
  bool available() const override { return false; }
  void Translate(const TranslationRequest&, Reply reply) override { reply({{}, kError}); }
};

}  // namespace engine
