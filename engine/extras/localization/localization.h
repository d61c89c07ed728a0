#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event/event.h"
#include "engine/core/world/world_system.h"
#include "engine/extras/localization/translator.h"

namespace engine {

class Object;
class World;

struct Language {
  std::string code;  // e.g. "en", "vi"
  std::string name;  // as shown to the player, e.g. "English"
};

// The World's languages, string tables and machine translation.
//
// The first language added becomes the current one. String tables map keys to text per
// language code; Translate falls back to the key itself when the current language has no entry.
//
// Machine translation replies always arrive on the main thread, through the World's
// MainThreadDispatcher (so at the start of a later frame, even when the service answers at once),
// in the order the service answers. A reply whose owner object has been destroyed meanwhile is
// dropped.
class Localization : public WorldSystem {
 public:
  using TranslationReply = std::function<void(const TranslationResult&)>;

  explicit Localization(World& world);
  ~Localization() override;

  // The current World's localization, made on first use; none without a World.
  static Localization* Current();

  // Adding a code again renames it.
  void AddLanguage(std::string code, std::string name);
  const std::vector<Language>& languages() const { return languages_; }
  const Language* FindLanguage(std::string_view code) const;
  // Empty while no language has been added.
  const std::string& currentLanguageCode() const { return current_.code; }
  const std::string& currentLanguage() const { return current_.name; }
  // Switches to a listed language and raises languageChanged if it differs from the current
  // one. An unlisted code is refused with a warning (false).
  bool SetLanguage(std::string_view code);
  Event<const Language&> languageChanged;

  // Merges entries into the language's table (later values win).
  void AddTable(const std::string& languageCode, const std::map<std::string, std::string>& entries);
  // The same from a flat JSON object of strings; false (and an error) when it is not one.
  bool AddTableFromJson(const std::string& languageCode, std::string_view json);
  std::string Translate(std::string_view key) const;
  std::string Translate(std::string_view key, std::string_view languageCode) const;

  // Machine translation; the offline translator until another one is set (none restores it).
  void SetTranslator(std::shared_ptr<Translator> translator);
  Translator& translator() { return *translator_; }
  bool isTranslationAvailable() const { return translator_->available(); }
  // Source language detected by the service.
  void TranslateText(std::string text, std::string targetLanguage, TranslationReply reply,
                     const Object* owner = nullptr);
  void TranslateText(std::string text, std::string sourceLanguage, std::string targetLanguage,
                     TranslationReply reply, const Object* owner = nullptr);

 private:
  struct ReplyGate;
  World& world_;
  std::vector<Language> languages_;
  Language current_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
  std::shared_ptr<Translator> translator_;
  std::shared_ptr<ReplyGate> gate_;
};

}  // namespace engine
