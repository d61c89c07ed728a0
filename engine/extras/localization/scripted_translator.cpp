/*
 * Queues translation requests and answers them after a number of ticks or on command. A request's
 * id is its index in the list, and entries are not erased, so an id stays valid. Every way of
 * answering ends in Deliver, which lets an entry's reply run once and refuses unknown or answered
 * ids.
 */
#include "engine/extras/localization/scripted_translator.h"

namespace engine {

ScriptedTranslator::ScriptedTranslator()
    : answer_([](const TranslationRequest& r) { return TranslationResult{"[" + r.targetLanguage + "] " + r.text, {}}; }) {}

void ScriptedTranslator::Translate(const TranslationRequest& request, Translator::Reply reply) {
  requests_.push_back({request, std::move(reply)});
}

void ScriptedTranslator::Tick() {
  if (delayFrames_ < 0) return;
  // The size is read again on each pass, so a request added by a reply is visited in this same
  // Tick. With a delay of 2, waited reads 0, 1, 2, and the third visit answers.
  for (size_t id = 0; id < requests_.size(); ++id) {
    Entry& e = requests_[id];
    if (e.answered) continue;
    if (e.waited++ >= delayFrames_) Reply(static_cast<int>(id));
  }
}

std::vector<int> ScriptedTranslator::pending() const {
  std::vector<int> ids;
  for (size_t id = 0; id < requests_.size(); ++id) {
    if (!requests_[id].answered) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

bool ScriptedTranslator::Deliver(int id, TranslationResult result) {
  if (id < 0 || id >= requestCount() || requests_[static_cast<size_t>(id)].answered) return false;
  Entry& e = requests_[static_cast<size_t>(id)];
  // Marked before the callback runs, so a reply that tries to answer its own id again gets false.
  e.answered = true;
  // The reply may ask for more translations, which grows the list: keep it out of the vector.
  Translator::Reply reply = std::move(e.reply);
  reply(std::move(result));
  return true;
}

bool ScriptedTranslator::Reply(int id) {
  if (id < 0 || id >= requestCount()) return false;
  return Deliver(id, answer_(requests_[static_cast<size_t>(id)].request));
}

bool ScriptedTranslator::Reply(int id, std::string translation) { return Deliver(id, {std::move(translation), {}}); }

bool ScriptedTranslator::Fail(int id, std::string error) { return Deliver(id, {{}, std::move(error)}); }

void ScriptedTranslator::ReplyAll() {
  // Works on a snapshot of ids: requests that the replies add stay pending, and an id answered
  // meanwhile is refused by Deliver.
  for (int id : pending()) Reply(id);
}

}  // namespace engine
