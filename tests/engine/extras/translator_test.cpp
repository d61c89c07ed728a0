/*
 * Follows translation requests from the call, through a replaceable service, to the reply
 * callback. The scripted service holds requests by index until a test answers them, so answers can
 * come out of order, late, from another thread or after the world has ended. An answer does not
 * run the callback at once: it waits for a later frame on the main thread, so the tests check that
 * nothing has arrived, step the world and then look at what was collected.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/object/game_object.h"
#include "engine/extras/localization/localization.h"
#include "engine/extras/localization/scripted_translator.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// Collects replies as "translation" or "!error", noting whether they came on the main thread.
struct Replies {
  std::vector<std::string> got;
  bool allOnMainThread = true;
  // The returned callback keeps this and a reference to the world, so both must still exist
  // whenever it runs.
  Localization::TranslationReply Make(World& world) {
    return [this, &world](const TranslationResult& r) {
      // Once a reply arrives off the main thread the flag stays false, so one check at the end
      // covers them all.
      allOnMainThread = allOnMainThread && world.dispatcher().IsMainThread();
      got.push_back(r.ok() ? r.translation : "!" + r.error);
    };
  }
};

TEST(TranslatorTest, OfflineDefaultIsUnavailableAndAnswersWithAnErrorNextFrame) {
  TestWorld tw;
  Localization& loc = tw->System<Localization>();
  EXPECT_FALSE(loc.isTranslationAvailable());
  Replies replies;
  loc.TranslateText("Hello", "en", "vi", replies.Make(tw.world()));
  EXPECT_TRUE(replies.got.empty());  // never inside the request
  tw.Step();
  EXPECT_EQ(replies.got, (std::vector<std::string>{"!Machine translation is not available"}));
}

TEST(TranslatorTest, RepliesArriveInTheOrderTheServiceAnswersAndOnlyToLiveOwners) {
  TestWorld tw;
  Localization& loc = tw->System<Localization>();
  auto service = std::make_shared<ScriptedTranslator>();
  loc.SetTranslator(service);
  ASSERT_TRUE(loc.isTranslationAvailable());

  GameObject* asker = GameObject::Create("asker");
  GameObject* gone = GameObject::Create("gone");
  Replies replies;
  loc.TranslateText("one", "en", "vi", replies.Make(tw.world()), asker);
  loc.TranslateText("two", "en", "vi", replies.Make(tw.world()), gone);
  loc.TranslateText("three", "en", "vi", replies.Make(tw.world()), asker);
  // This is request 3, as indices count from 0 in the order of asking. With no source given, the
  // service sees an empty source language.
  loc.TranslateText("four", "vi", replies.Make(tw.world()));  // no owner, source detected
  ASSERT_EQ(service->requestCount(), 4);
  EXPECT_EQ(service->request(3).sourceLanguage, "");
  EXPECT_EQ(service->request(3).targetLanguage, "vi");

  // Without a text the scripted service makes one up from the target code and the input, giving
  // "[vi] three".
  service->Reply(2);
  service->Fail(0, "quota");
  // The owner is still alive when this answer is given, yet the reply is dropped: what counts is
  // whether the owner exists at hand-over.
  service->Reply(1);
  Object::DestroyImmediate(gone);  // gone by the time the replies are handed over
  tw.Step(2);
  EXPECT_EQ(replies.got, (std::vector<std::string>{"[vi] three", "!quota"}));
  EXPECT_FALSE(service->Reply(2));  // answered already
  // A failure counts as an answer too, so request 0 is no longer pending and only 3 remains.
  EXPECT_EQ(service->pending(), (std::vector<int>{3}));
  service->Reply(3, "bốn");
  tw.Step();
  EXPECT_EQ(replies.got, (std::vector<std::string>{"[vi] three", "!quota", "bốn"}));
  EXPECT_TRUE(replies.allOnMainThread);
}

TEST(TranslatorTest, DelayedAnswersComeAfterTheirFrames) {
  TestWorld tw;
  Localization& loc = tw->System<Localization>();
  auto service = std::make_shared<ScriptedTranslator>();
  // Here the service answers by itself after the delay, with no call to Reply().
  service->SetDelayFrames(2);
  loc.SetTranslator(service);
  Replies replies;
  loc.TranslateText("a", "en", "ja", replies.Make(tw.world()));
  tw.Step(3);  // answered in the third frame's tick, handed over at the start of the fourth
  EXPECT_TRUE(replies.got.empty());
  tw.Step();
  EXPECT_EQ(replies.got, (std::vector<std::string>{"[ja] a"}));
}

TEST(TranslatorTest, AnswersFromAServiceThreadAreHandedToTheMainThread) {
  TestWorld tw;
  Localization& loc = tw->System<Localization>();
  auto service = std::make_shared<ScriptedTranslator>();
  loc.SetTranslator(service);
  Replies replies;
  loc.TranslateText("x", "en", "vi", replies.Make(tw.world()));
  std::thread worker([&] { service->Reply(0, "y"); });
  // Joining first makes sure the answer is in before the checks. The empty list then shows that
  // the worker did not run the callback itself.
  worker.join();
  EXPECT_TRUE(replies.got.empty());
  tw.Step();
  EXPECT_EQ(replies.got, (std::vector<std::string>{"y"}));
  EXPECT_TRUE(replies.allOnMainThread);
}

TEST(TranslatorTest, ALateAnswerAfterItsWorldIsGoneIsIgnored) {
  // The service and the collector are made outside the block so that they outlive the world and
  // the request can still be answered afterwards.
  auto service = std::make_shared<ScriptedTranslator>();
  Replies replies;
  {
    TestWorld tw;
    Localization& loc = tw->System<Localization>();
    loc.SetTranslator(service);
    loc.TranslateText("x", "en", "vi", replies.Make(tw.world()));
  }
  // True means only that the request was still open in the service, not that anybody received the
  // answer.
  EXPECT_TRUE(service->Reply(0));  // nowhere to go: dropped, no crash
  EXPECT_TRUE(replies.got.empty());
}

}  // namespace
}  // namespace engine::testing
