#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/extras/localization/translator.h"

namespace engine {

// A translator for tests, answering when and how the test says: after a number of frames, or
// only when told; in any order; with a translation or an error.
//
// Requests are numbered from 0 in the order they arrive. With a delay of N frames (N >= 0) a
// request is answered by the N+1-th Tick after it arrived (the Localization ticks at the end of
// every frame), with answer(request). With the manual delay, requests wait for Reply or Fail.
class ScriptedTranslator : public Translator {
 public:
  static constexpr int kManual = -1;
  using Answer = std::function<TranslationResult(const TranslationRequest&)>;

  // By default: available, manual, and the answer "[<target>] <text>".
  ScriptedTranslator();

  bool available() const override { return available_; }
  void SetAvailable(bool available) { available_ = available; }
  void SetDelayFrames(int frames) { delayFrames_ = frames; }
  void SetAnswer(Answer answer) { answer_ = std::move(answer); }

  void Translate(const TranslationRequest& request, Translator::Reply reply) override;
  void Tick() override;

  int requestCount() const { return static_cast<int>(requests_.size()); }
  const TranslationRequest& request(int id) const { return requests_.at(static_cast<size_t>(id)).request; }
  // Ids of the requests not answered yet, oldest first.
  std::vector<int> pending() const;
  // Answer one request now; false if it is unknown or already answered.
  bool Reply(int id);  // with answer(request)
  bool Reply(int id, std::string translation);
  bool Fail(int id, std::string error);
  // Answers every pending request with answer(request), oldest first.
  void ReplyAll();

 private:
  struct Entry {
    TranslationRequest request;
    Translator::Reply reply;
    int waited = 0;
    bool answered = false;
  };
  bool Deliver(int id, TranslationResult result);

  std::vector<Entry> requests_;
  Answer answer_;
  int delayFrames_ = kManual;
  bool available_ = true;
};

}  // namespace engine
