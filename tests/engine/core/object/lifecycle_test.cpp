#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/assets/template.h"
#include "engine/core/object/game_object.h"
#include "engine/core/scene/scene_manager.h"
#include "tests/engine/core/object/trace_behaviour.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

using Trace = std::vector<std::string>;

// Frame 1 (1/60 s) has no fixed step; frame 2 has one. A frame's update callbacks are recorded
// as FixedUpdate*, Update, LateUpdate.
class LifecycleTest : public ::testing::Test {
 protected:
  TestWorld tw;
  Trace trace;

  TraceBehaviour* Make(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<TraceBehaviour>(&trace);
  }
  Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(LifecycleTest, CreationThenStartBeforeFirstFixedAndFrameUpdate) {
  Make("a");
  EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable"}));
  tw.Step();  // no fixed step due yet
  EXPECT_EQ(Take(), (Trace{"a.Start", "a.Update", "a.LateUpdate"}));
  tw.Step();
  EXPECT_EQ(Take(), (Trace{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateRunsAwakeAndEnableBeforeReturningAndStartsNextFrame) {
  Resources::Register("thing", [this](GameObject& root) {
    root.AddComponent<TraceBehaviour>(&trace, "root");
    GameObject::Create("child", root.transform())->AddComponent<TraceBehaviour>(&trace, "child");
  });
  tw.Step();
  GameObject* go = Object::Instantiate(Resources::Load("thing"));
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "thing(Clone)");
  EXPECT_EQ(Take(), (Trace{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  tw.Step();
  Trace t = Take();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0], "root.Start");
  EXPECT_EQ(t[1], "child.Start");
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  auto* b = go->AddComponent<TraceBehaviour>(&trace);
  tw.Step(3);
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable"}));
  EXPECT_TRUE(b->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  auto* b = go->AddComponent<TraceBehaviour>(&trace);
  b->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (Trace{"a.Awake"}));
  tw.Step(2);
  EXPECT_TRUE(Take().empty());
  b->SetEnabled(true);
  EXPECT_EQ(Take(), (Trace{"a.OnEnable"}));
  tw.Step();
  EXPECT_EQ(Take().front(), "a.Start");
}

TEST_F(LifecycleTest, ParentActivationEnablesAndDisablesActiveDescendantsOnly) {
  TraceBehaviour* p = Make("p");
  Make("c", p->transform());
  TraceBehaviour* off = Make("off", p->transform());
  off->gameObject()->SetActive(false);
  Take();
  p->gameObject()->SetActive(false);
  EXPECT_EQ(Take(), (Trace{"p.OnDisable", "c.OnDisable"}));
  p->gameObject()->SetActive(false);  // no real change
  EXPECT_TRUE(Take().empty());
  p->gameObject()->SetActive(true);
  EXPECT_EQ(Take(), (Trace{"p.OnEnable", "c.OnEnable"}));
}

// An OnEnable that switches another tree on refreshes it in a nested walk; the outer walk then
// goes on with its own remaining components and children, every time the pair is toggled.
class SwitchOnEnable : public Behaviour {
 public:
  GameObject* other = nullptr;
  void OnEnable() override {
    if (other) other->SetActive(true);
  }
  void OnDisable() override {
    if (other) other->SetActive(false);
  }
};

TEST_F(LifecycleTest, EnableCallbackSwitchingAnotherTreeNestsAndTheOuterWalkGoesOn) {
  TraceBehaviour* a = Make("a");
  GameObject* root = a->gameObject();
  a->gameObject()->AddComponent<SwitchOnEnable>();
  a->gameObject()->AddComponent<TraceBehaviour>(&trace, "a2");
  Make("a.child", a->transform());
  TraceBehaviour* b = Make("b");
  Make("b.child", b->transform());
  root->SetActive(false);
  b->gameObject()->SetActive(false);
  root->GetComponent<SwitchOnEnable>()->other = b->gameObject();
  Take();
  for (int round = 0; round < 3; ++round) {
    root->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"a.OnEnable", "b.OnEnable", "b.child.OnEnable", "a2.OnEnable", "a.child.OnEnable"}));
    root->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"a.OnDisable", "b.OnDisable", "b.child.OnDisable", "a2.OnDisable", "a.child.OnDisable"}));
  }
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
  TraceBehaviour* p = Make("p");
  Make("c", p->transform());
  tw.Step();
  Take();
  Ref<GameObject> ref(p->gameObject());
  Ref<TraceBehaviour> behaviourRef(p);
  Object::Destroy(p->gameObject());
  EXPECT_TRUE(ref);  // still live until the end of the frame
  tw.Step();
  EXPECT_EQ(Take(), (Trace{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                           "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(behaviourRef);
  EXPECT_TRUE(ref == nullptr);
}

TEST_F(LifecycleTest, DestroyTwiceAndDestroyImmediateOfTheDeadDoNothing) {
  TraceBehaviour* a = Make("a");
  GameObject* go = a->gameObject();
  Ref<GameObject> gone(go);
  Object::Destroy(go);
  Object::Destroy(go);
  tw.Step();
  Trace t = Take();
  EXPECT_EQ(std::count(t.begin(), t.end(), "a.OnDestroy"), 1);
  EXPECT_FALSE(gone);
  Object::Destroy(gone.get());  // a dead Ref gives none: nothing happens
  Object::DestroyImmediate(gone.get());
  tw.Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForScaledTime) {
  TraceBehaviour* a = Make("a");
  Ref<GameObject> ref(a->gameObject());
  Object::Destroy(a->gameObject(), 0.1f);
  tw.Step(5);  // 0.083 s
  EXPECT_TRUE(ref);
  tw.Step(2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  TraceBehaviour* a = Make("a");
  GameObject* go = a->gameObject();
  Object::Destroy(a);
  tw.Step();
  EXPECT_EQ(go->GetComponent<TraceBehaviour>(), nullptr);
  Trace t = Take();
  EXPECT_EQ(t.back(), "a.OnDestroy");
}

// Enabled, disabled and enabled again between two frames, a behaviour is updated once a frame,
// and destroying it afterwards leaves nothing of it to update.
TEST_F(LifecycleTest, TogglingTwiceBetweenFramesUpdatesOnceAndDestroysCleanly) {
  TraceBehaviour* a = Make("a");
  tw.Step(2);
  a->SetEnabled(false);
  tw.Step();
  a->SetEnabled(true);
  a->SetEnabled(false);
  a->SetEnabled(true);
  Take();
  tw.Step();
  EXPECT_EQ(Take(), (Trace{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  Object::Destroy(a->gameObject());
  tw.Step(3);  // no call reaches the freed behaviour
  EXPECT_EQ(Take().back(), "a.OnDestroy");
}

// A behaviour that destroys its own object immediately from Update must not crash.
class SelfDestroyer : public Behaviour {
 public:
  void Update() override {
    Object::DestroyImmediate(gameObject());
    destroyed = true;  // still safe: memory is kept until the end of the frame
  }
  bool destroyed = false;
};

TEST_F(LifecycleTest, DestroyImmediateOfOwnObjectDuringUpdate) {
  GameObject* go = GameObject::Create("self");
  go->AddComponent<SelfDestroyer>();
  Ref<GameObject> ref(go);
  TraceBehaviour* later = Make("later");
  tw.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("self"), nullptr);
  tw.Step();
  (void)later;
}

TEST_F(LifecycleTest, QuitSendsApplicationQuitThenDestroysEverything) {
  Make("a");
  tw.Step();
  Take();
  tw->Quit();
  EXPECT_EQ(Take(), (Trace{"a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy"}));
  tw.Step();
  EXPECT_TRUE(Take().empty());
}

class Early : public TraceBehaviour {
 public:
  using TraceBehaviour::TraceBehaviour;
  int ExecutionOrder() const override { return -10; }
};

TEST_F(LifecycleTest, ExecutionOrderThenCreationSequenceWithinAPhase) {
  Make("first");
  GameObject::Create("early")->AddComponent<Early>(&trace);
  Make("second");
  tw.Step();
  Take();
  tw.Step();
  Trace t = Take();
  EXPECT_EQ(t, (Trace{"early.FixedUpdate", "first.FixedUpdate", "second.FixedUpdate", "early.Update", "first.Update",
                      "second.Update", "early.LateUpdate", "first.LateUpdate", "second.LateUpdate"}));
}

// Behaviours switched back on in any order, some in the same frame and some later, take their
// places again by creation among those that stayed on.
TEST_F(LifecycleTest, BehavioursSwitchedBackOnRunInCreationOrder) {
  std::vector<TraceBehaviour*> all;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) all.push_back(Make(name));
  tw.Step();
  for (int i : {4, 0, 2}) all[i]->SetEnabled(false);
  tw.Step();
  for (int i : {4, 0}) all[i]->SetEnabled(true);
  tw.Step();
  all[2]->SetEnabled(true);
  Take();
  tw.Step();
  Trace updates;
  for (const std::string& call : Take()) {
    if (call.ends_with(".Update")) updates.push_back(call);
  }
  EXPECT_EQ(updates, (Trace{"a.Update", "b.Update", "c.Update", "d.Update", "e.Update", "f.Update"}));
}

// The World calls only the per-frame callbacks a class declares: one declared in a base between
// the class and Behaviour, or out of reach (private), still counts, in order with the others.
class LateOnly : public Behaviour {
 public:
  explicit LateOnly(Trace* trace) : trace_(trace) {}
  void LateUpdate() override { trace_->push_back(gameObject()->name() + ".LateUpdate"); }

 protected:
  Trace* trace_;
};
class InheritsLate : public LateOnly {
 public:
  using LateOnly::LateOnly;
  InheritsLate(const InheritsLate&) = default;
};
class PrivateFixed : public Behaviour {
 public:
  explicit PrivateFixed(Trace* trace) : trace_(trace) {}

 private:
  void FixedUpdate() override { trace_->push_back(gameObject()->name() + ".FixedUpdate"); }
  Trace* trace_;
};

TEST_F(LifecycleTest, OnlyTheDeclaredFrameCallbacksRunInOrder) {
  Make("first");
  GameObject::Create("late")->AddComponent<LateOnly>(&trace);
  auto* inherits = GameObject::Create("inherits")->AddComponent<InheritsLate>(&trace);
  GameObject::Create("fixed")->AddComponent<PrivateFixed>(&trace);
  Object::Instantiate(inherits->gameObject())->SetName("copy");
  Make("last");
  tw.Step();
  Take();
  inherits->SetEnabled(false);
  inherits->SetEnabled(true);
  tw.Step();
  EXPECT_EQ(Take(), (Trace{"first.FixedUpdate", "fixed.FixedUpdate", "last.FixedUpdate", "first.Update", "last.Update",
                           "first.LateUpdate", "late.LateUpdate", "inherits.LateUpdate", "copy.LateUpdate",
                           "last.LateUpdate"}));
}

// A builder that keeps one of its objects across loads: it wakes with the scene's others, in the
// order they were made, and lives on through the next single load.
TEST_F(LifecycleTest, ObjectKeptAcrossLoadsInsideASceneBuilderWakesWithTheScene) {
  tw->scenes().AddToBuildList("level", [this](Scene&) {
    Make("before");
    TraceBehaviour* keeper = Make("keeper");
    Object::DontDestroyOnLoad(keeper->gameObject());
    Make("after");
  });
  tw->scenes().AddToBuildList("next", [](Scene&) {});
  tw->scenes().LoadScene("level");
  tw.Step();
  Trace t = Take();
  ASSERT_GE(t.size(), 9u);
  EXPECT_EQ(Trace(t.begin(), t.begin() + 6), (Trace{"before.Awake", "before.OnEnable", "keeper.Awake",
                                                    "keeper.OnEnable", "after.Awake", "after.OnEnable"}));
  EXPECT_EQ(t[6], "before.Start");
  EXPECT_EQ(t[7], "keeper.Start");
  GameObject* keeper = GameObject::Find("keeper");
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");

  tw->scenes().LoadScene("next");
  tw.Step();
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("after"), nullptr);
  t = Take();
  EXPECT_NE(std::find(t.begin(), t.end(), "keeper.Update"), t.end());
}

}  // namespace
}  // namespace engine::testing
