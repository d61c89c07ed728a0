/*
 * Holds a World's languages, text tables and current language, and passes free text to a
 * replaceable translator. Table lookups are immediate, while translator replies may come later and
 * from another thread. Such a reply goes through the shared ReplyGate into the World's dispatcher,
 * and the caller's function runs from there.
 */
#include "engine/extras/localization/localization.h"

#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/log/debug.h"
#include "engine/core/object/object.h"
#include "engine/core/world/world.h"

namespace engine {

// Lets a service thread hand a reply to the dispatcher only while this Localization (and so
// its World) is alive.
struct Localization::ReplyGate {
  // Held both while a reply is queued and while the destructor clears the pointer, so destruction
  // waits for an Enqueue in progress.
  std::mutex mutex;
  MainThreadDispatcher* dispatcher = nullptr;
};

Localization::Localization(World& world)
    : world_(world), translator_(std::make_shared<OfflineTranslator>()), gate_(std::make_shared<ReplyGate>()) {
  gate_->dispatcher = &world.dispatcher();
  // The hook reads translator_ on each run, so a translator set later is ticked without
  // registering again.
  world.AddHook(frame_order::kLocalization, [this] { translator_->Tick(); });
}

Localization::~Localization() {
  // Pending callbacks share ownership of the gate, so a late one can still lock it, finds no
  // dispatcher and drops its reply.
  std::lock_guard lock(gate_->mutex);
  gate_->dispatcher = nullptr;
}

Localization* Localization::Current() {
  World* world = World::current();
  return world ? &world->System<Localization>() : nullptr;
}

void Localization::AddLanguage(std::string code, std::string name) {
  for (Language& language : languages_) {
    if (language.code == code) {
      language.name = name;
      // current_ is a copy, not a pointer into the list, so a rename has to reach it separately.
      if (current_.code == code) current_.name = std::move(name);
      return;
    }
  }
  languages_.push_back({std::move(code), std::move(name)});
  // The first language added becomes current without raising languageChanged.
  if (current_.code.empty()) current_ = languages_.back();
}

// The result points into languages_, so adding a language may invalidate it.
const Language* Localization::FindLanguage(std::string_view code) const {
  for (const Language& language : languages_) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

bool Localization::SetLanguage(std::string_view code) {
  const Language* language = FindLanguage(code);
  if (!language) {
    Debug::LogWarning("Localization: unknown language '" + std::string(code) + "'");
    return false;
  }
  // Choosing the current language again succeeds without notifying the handlers.
  if (language->code == current_.code) return true;
  current_ = *language;
  const Language changed = current_;  // handlers may add languages meanwhile
  languageChanged.Raise(changed);
  return true;
}

void Localization::AddTable(const std::string& languageCode, const std::map<std::string, std::string>& entries) {
  // Tables for one language merge: a repeated key takes the newer text and other keys stay.
  auto& table = tables_[languageCode];
  for (const auto& [key, text] : entries) table.insert_or_assign(key, text);
}

bool Localization::AddTableFromJson(const std::string& languageCode, std::string_view json) {
  // With exceptions turned off, malformed input yields a discarded value, which is not an object
  // and so ends in the same error as a wrong shape.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  bool flat = doc.is_object();
  std::map<std::string, std::string> entries;
  if (flat) {
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (!it.value().is_string()) {
        flat = false;
        break;
      }
      entries.emplace(it.key(), it.value().get<std::string>());
    }
  }
  // Entries are added only after all have passed: {"a":"x","b":1} adds nothing, not even "a".
  if (!flat) {
    Debug::LogError("Localization: the table for '" + languageCode + "' is not a JSON object of strings");
    return false;
  }
  AddTable(languageCode, entries);
  return true;
}

std::string Localization::Translate(std::string_view key) const { return Translate(key, current_.code); }

std::string Localization::Translate(std::string_view key, std::string_view languageCode) const {
  auto table = tables_.find(languageCode);
  if (table != tables_.end()) {
    auto entry = table->second.find(key);
    if (entry != table->second.end()) return entry->second;
  }
  // A missing table or key gives the key itself; no other language is tried.
  return std::string(key);
}

void Localization::SetTranslator(std::shared_ptr<Translator> translator) {
  translator_ = translator ? std::move(translator) : std::make_shared<OfflineTranslator>();
}

void Localization::TranslateText(std::string text, std::string targetLanguage, TranslationReply reply,
                                 const Object* owner) {
  TranslateText(std::move(text), {}, std::move(targetLanguage), std::move(reply), owner);
}

void Localization::TranslateText(std::string text, std::string sourceLanguage, std::string targetLanguage,
                                 TranslationReply reply, const Object* owner) {
  const bool owned = owner != nullptr;
  // The owner may be destroyed before the reply comes, so its handle is kept instead of its
  // pointer; owned tells a dead owner from none given.
  const ObjectHandle ownerHandle = owner ? owner->handle() : ObjectHandle{};
  World* world = &world_;
  // Shared, so that copies of the callback use one flag, and atomic because they may be called
  // from different threads.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  translator_->Translate(
      {std::move(text), std::move(sourceLanguage), std::move(targetLanguage)},
      [gate = gate_, answered, world, owned, ownerHandle, reply = std::move(reply)](TranslationResult result) {
        if (answered->exchange(true)) return;  // a service answering twice is heard once
        std::lock_guard lock(gate->mutex);
        if (!gate->dispatcher) return;
        gate->dispatcher->Enqueue([world, owned, ownerHandle, reply, result = std::move(result)] {
          // Checked when the queued task runs, so an owner destroyed after the reply was queued
          // still cancels it.
          if (owned && !world->registry().IsAlive(ownerHandle)) return;
          if (reply) reply(result);
        });
      });
}

}  // namespace engine
