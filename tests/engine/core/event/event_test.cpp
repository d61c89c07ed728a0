/*
 * Checks which handlers an Event calls, in what order, and what happens when handlers are removed
 * or their owners destroyed. Handlers append a short string to the shared g_calls, and each test
 * compares that log with the exact sequence it expects. ActionList is held to the same rule for
 * targets that are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event/action_list.h"
#include "engine/core/event/event.h"
#include "engine/core/object/game_object.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

std::vector<std::string> g_calls;

class Listener : public Behaviour {
 public:
  // An entry is name, member letter and argument, so listener x called as OnA(1) logs "xA1".
  void OnA(int v) { g_calls.push_back(name() + "A" + std::to_string(v)); }
  void OnB(int v) { g_calls.push_back(name() + "B" + std::to_string(v)); }
};

void Free(int v) { g_calls.push_back("free" + std::to_string(v)); }

class EventTest : public ::testing::Test {
 protected:
  // The log is a global that outlives each test, so entries left by an earlier one must go first.
  void SetUp() override { g_calls.clear(); }
  Listener* Make(const std::string& name) {
    auto* l = GameObject::Create(name)->AddComponent<Listener>();
    l->SetName(name);
    return l;
  }
  TestWorld tw;
};

TEST_F(EventTest, RunsInOrderAddedAndDuplicatesRunTwice) {
  Event<int> e;
  Listener* x = Make("x");
  e.Add(x, &Listener::OnA);
  e.Add(&Free);
  e.Add(x, &Listener::OnA);
  e.Raise(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"xA1", "free1", "xA1"}));
}

TEST_F(EventTest, RemoveTakesTheLastEqualOccurrenceOnly) {
  Event<int> e;
  Listener* x = Make("x");
  e.Add(x, &Listener::OnA);
  e.Add(x, &Listener::OnB);
  e.Add(x, &Listener::OnA);
  // The list is OnA, OnB, OnA. Dropping the last OnA leaves OnA, OnB, so the raise logs A before
  // B; dropping the first would swap them.
  e.Remove(x, &Listener::OnA);
  e.Raise(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"xA2", "xB2"}));
  e.Remove(x, &Listener::OnB);
  e.Remove(x, &Listener::OnB);  // absent: nothing
  EXPECT_EQ(e.count(), 1u);
}

TEST_F(EventTest, HandlersOfOtherObjectsOrMembersAreNotEqual) {
  Event<int> e;
  Listener* x = Make("x");
  Listener* y = Make("y");
  e.Add(x, &Listener::OnA);
  e.Add(y, &Listener::OnA);
  // Matches nothing, since x was added with OnA; only the removal for y below takes effect.
  e.Remove(x, &Listener::OnB);
  e.Remove(y, &Listener::OnA);
  e.Raise(3);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"xA3"}));
}

TEST_F(EventTest, LambdasAreRemovedByToken) {
  Event<int> e;
  EventToken t1 = e.Add([](int v) { g_calls.push_back("l1-" + std::to_string(v)); });
  e.Add([](int v) { g_calls.push_back("l2-" + std::to_string(v)); });
  e.Remove(t1);
  e.Raise(4);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"l2-4"}));
}

TEST_F(EventTest, ChangesDuringARaiseApplyToTheNextRaise) {
  Event<int> e;
  EventToken self;
  EventToken other;
  // The tokens are captured by reference because they are assigned only after Add returns. In
  // Raise(1) both original handlers run although both get removed, and the lambda added meanwhile
  // waits; Raise(2) then finds that lambda alone.
  self = e.Add([&](int v) {
    g_calls.push_back("self" + std::to_string(v));
    e.Remove(self);
    e.Remove(other);  // still runs in this raise: the raise works on a snapshot
    e.Add([](int w) { g_calls.push_back("new" + std::to_string(w)); });
  });
  other = e.Add([](int v) { g_calls.push_back("other" + std::to_string(v)); });
  e.Raise(1);
  e.Raise(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"self1", "other1", "new2"}));
}

TEST_F(EventTest, HandlersOfDestroyedOwnersAreSkipped) {
  Event<int> e;
  Listener* x = Make("x");
  Listener* y = Make("y");
  e.Add(x, &Listener::OnA);
  // The second argument makes y the owner of the lambda, so it is skipped once y is destroyed.
  e.Add([](int) { g_calls.push_back("owned"); }, y);
  e.Add(y, &Listener::OnB);
  Object::DestroyImmediate(x->gameObject());
  Object::DestroyImmediate(y);
  e.Raise(5);
  EXPECT_TRUE(g_calls.empty());
  tw.Step();  // the destroyed memory is freed; raising stays safe
  e.Raise(6);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventTest, ActionListSkipsTargetsThatAreGone) {
  ActionList actions;
  Listener* x = Make("x");
  // The lambda holds a raw pointer, so passing x as the target is what keeps the second Invoke
  // from calling into a destroyed listener.
  actions.Add([x] { x->OnA(7); }, x);
  actions.Add([] { g_calls.push_back("plain"); });
  actions.Invoke();
  Object::DestroyImmediate(x->gameObject());
  actions.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"xA7", "plain", "plain"}));
}

}  // namespace
}  // namespace engine::testing
