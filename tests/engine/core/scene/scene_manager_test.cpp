/*
 * Tests scene loading and unloading through a TestWorld whose frames advance only when a test
 * steps them. The fixture registers four small scenes; loading one runs its callback, which
 * creates a root object that reports its lifecycle events into a shared trace. A load call only
 * queues work and returns an operation, so most tests request, step, then look at the scenes, the
 * objects and the trace. Requests finish in order, which lets a held load delay the ones behind
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/game_object.h"
#include "engine/core/scene/scene_manager.h"
#include "tests/engine/core/object/trace_behaviour.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"boot", "menu", "level", "map0"}) {
      // Copied into a string that the callback captures by value, because the callback runs long
      // after this loop variable is gone.
      std::string n = name;
      sm().AddToBuildList(n, [this, n](Scene&) {
        GameObject::Create(n + "-root")->AddComponent<TraceBehaviour>(&trace);
      });
    }
  }
  SceneManager& sm() { return tw->scenes(); }
  // Keeps the order of LoadedScenes, and the tests compare that order too.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (Scene* s : sm().LoadedScenes()) out.push_back(s->name());
    return out;
  }
  TestWorld tw;
  std::vector<std::string> trace;
};

TEST_F(SceneManagerTest, SingleLoadKeepsOnlyThePersistentScene) {
  sm().LoadScene("menu");
  tw.Step();
  GameObject* keeper = GameObject::Create("keeper");
  Object::DontDestroyOnLoad(keeper);
  sm().LoadScene("level", LoadSceneMode::Additive);
  tw.Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"menu", "level", "DontDestroyOnLoad"}));
  // Drops the events of the first two loads, so the indices below count from the single load of
  // map0.
  trace.clear();
  sm().LoadScene("map0");
  tw.Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"map0", "DontDestroyOnLoad"}));
  EXPECT_EQ(sm().GetActiveScene()->name(), "map0");
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("menu-root"), nullptr);
  // The old scenes' objects are destroyed before the new scene's wake.
  ASSERT_GE(trace.size(), 6u);
  // The keeper has no TraceBehaviour, so only scene roots write here. The entries of menu-root and
  // level-root fill indices 0 to 3, which puts the first Awake of map0 at 4.
  EXPECT_EQ(trace[1], "menu-root.OnDestroy");
  EXPECT_EQ(trace[4], "map0-root.Awake");
}

TEST_F(SceneManagerTest, ObjectsMadeBeforeTheFirstSceneLeaveNoEmptySceneBehind) {
  GameObject* early = GameObject::Create("early");  // no scene loaded yet: an untitled one takes it
  EXPECT_EQ(early->scene()->name(), "Untitled");
  // Moves the only object out of the untitled scene. Left empty, that scene must disappear when a
  // real one loads, even additively, and the loaded scene becomes active.
  Object::DontDestroyOnLoad(early);
  sm().LoadScene("menu", LoadSceneMode::Additive);
  tw.Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"menu", "DontDestroyOnLoad"}));
  EXPECT_EQ(sm().GetActiveScene()->name(), "menu");
}

// Even the non-async call changes nothing until a frame runs: before the step the operation is
// pending and the root does not exist.
TEST_F(SceneManagerTest, SynchronousLoadCompletesAtTheStartOfTheNextFrame) {
  AsyncOperationPtr op = sm().LoadScene("menu");
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("menu-root"), nullptr);
  tw.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_NE(GameObject::Find("/menu-root"), nullptr);
  EXPECT_EQ(trace.front(), "menu-root.Awake");
}

TEST_F(SceneManagerTest, AdditiveKeepsTheActiveSceneAndNewObjectsGoThere) {
  sm().LoadScene("menu");
  tw.Step();
  sm().LoadSceneAsync("level", LoadSceneMode::Additive);
  tw.Step();
  EXPECT_EQ(sm().GetActiveScene()->name(), "menu");
  // New objects go to the active scene, not the one loaded last, until SetActiveScene switches it.
  EXPECT_EQ(GameObject::Create("fresh")->scene()->name(), "menu");
  ASSERT_TRUE(sm().SetActiveScene(sm().GetSceneByName("level")));
  EXPECT_EQ(GameObject::Create("fresh2")->scene()->name(), "level");
}

TEST_F(SceneManagerTest, HeldActivationStopsAt09AndHoldsBackLaterOperations) {
  sm().LoadScene("menu");
  tw.Step();
  sm().SetLoadLatencyFrames(2);
  AsyncOperationPtr held = sm().LoadSceneAsync("level", LoadSceneMode::Additive);
  // Set before any frame runs, so the load can never activate early.
  held->allowSceneActivation = false;
  AsyncOperationPtr behind = sm().LoadSceneAsync("map0", LoadSceneMode::Additive);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    tw.Step();
    progress.push_back(held->progress());
  }
  // With a latency of 2, progress climbs by 0.3 a frame and then rests at 0.9, the ceiling until
  // activation is allowed.
  EXPECT_FLOAT_EQ(progress[0], 0.3f);
  EXPECT_FLOAT_EQ(progress[1], 0.6f);
  EXPECT_FLOAT_EQ(progress[4], 0.9f);
  EXPECT_FALSE(held->isDone());
  EXPECT_FALSE(behind->isDone());  // queued behind the held load
  int completions = 0;
  held->completed.Add([&](AsyncOperation*) { ++completions; });
  held->allowSceneActivation = true;
  // One frame finishes both loads, so the queued one does not start its two latency frames afresh
  // once it is released.
  tw.Step();
  EXPECT_TRUE(held->isDone());
  EXPECT_TRUE(behind->isDone());
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, TwoCopiesOfOneSceneOneUnloadingWhileTheOtherLoads) {
  sm().LoadScene("menu");
  sm().LoadScene("level", LoadSceneMode::Additive);
  tw.Step();
  Scene* first = sm().GetSceneByName("level");
  // Stored as a number because the Scene behind first goes away with the unload; afterwards the
  // handle is the only valid way to ask about it.
  int firstHandle = first->handle();
  sm().SetUnloadLatencyFrames(1);
  AsyncOperationPtr unload = sm().UnloadSceneAsync(first);
  AsyncOperationPtr load = sm().LoadSceneAsync("level", LoadSceneMode::Additive);
  // The unload takes a frame to finish, but the scene stops counting as loaded as soon as it is
  // requested. The lookup by name below therefore finds the new copy, which already exists
  // although its load is still pending.
  EXPECT_FALSE(first->isLoaded());
  Scene* second = sm().GetSceneByName("level");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->handle(), firstHandle);
  tw.RunUntil([&] { return load->isDone(); }, 10);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(sm().GetSceneByHandle(firstHandle), nullptr);
  EXPECT_EQ(sm().GetSceneByName("level")->handle(), second->handle());
  EXPECT_EQ(Names(), (std::vector<std::string>{"menu", "level"}));
}

// Bad requests still return an operation, already done and marked failed, so callers need no null
// check. 42 is past the end of the four-entry build list, and "menu" is in the list but not
// loaded.
TEST_F(SceneManagerTest, UnknownSceneLogsAndGivesAFailedOperation) {
  AsyncOperationPtr op = sm().LoadSceneAsync("nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(tw.log().Contains("nowhere", LogLevel::Error));
  EXPECT_TRUE(sm().LoadScene(42)->failed());
  EXPECT_TRUE(sm().UnloadSceneAsync("menu")->failed());
}

// The refused request must leave the scene fully loaded, not halfway through unloading.
TEST_F(SceneManagerTest, UnloadingTheLastSceneIsRefused) {
  sm().LoadScene("menu");
  tw.Step();
  EXPECT_TRUE(sm().UnloadSceneAsync("menu")->failed());
  EXPECT_TRUE(sm().GetSceneByName("menu")->isLoaded());
}

TEST_F(SceneManagerTest, FindByPathAndScopedFind) {
  sm().AddToBuildList("ui", [](Scene&) {
    // Created inside the load callback, so it belongs to "ui" although "menu" is the active scene;
    // the scoped finds at the end rely on this.
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* bg = GameObject::Create("background", canvas->transform());
    GameObject* table = GameObject::Create("table", bg->transform());
    GameObject::Create("food", table->transform());
    GameObject::Create("hidden", table->transform())->SetActive(false);
  });
  sm().LoadScene("menu");
  sm().LoadScene("ui", LoadSceneMode::Additive);
  tw.Step();
  // A leading slash ties the path to a root object; without it the first name may match at any
  // depth.
  EXPECT_NE(GameObject::Find("/Canvas/background/table/food"), nullptr);
  EXPECT_NE(GameObject::Find("table/food"), nullptr);
  EXPECT_NE(GameObject::Find("food"), nullptr);
  EXPECT_EQ(GameObject::Find("/background/table/food"), nullptr);  // not a root
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);                   // inactive
  // The global search skips inactive objects, but a search from a parent transform does reach
  // them.
  EXPECT_NE(GameObject::Find("table")->transform()->Find("hidden"), nullptr);
  EXPECT_EQ(sm().GetSceneByName("menu")->Find("food"), nullptr);
  EXPECT_NE(sm().GetSceneByName("ui")->Find("food"), nullptr);
}

}  // namespace
}  // namespace engine::testing
