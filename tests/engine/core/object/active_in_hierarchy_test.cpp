#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/assets/template.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/ref.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// The answer activeInHierarchy keeps, worked out by walking the parent chain.
bool Walk(const GameObject* go) {
  for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
    if (!go->activeSelf()) return false;
  }
  return true;
}

// A small tree: root / a / b / c and root / d; each case changes it and then every object's kept
// flag must equal the walk.
struct Tree {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* c = GameObject::Create("c", b->transform());
  GameObject* d = GameObject::Create("d", root->transform());
  GameObject* loose = GameObject::Create("loose");
  std::vector<GameObject*> all() const { return {root, a, b, c, d, loose}; }
};

struct ActiveCase {
  std::string name;
  std::function<void(Tree&)> change;
};

class ActiveInHierarchyTest : public ::testing::TestWithParam<ActiveCase> {};

TEST_P(ActiveInHierarchyTest, KeptFlagEqualsTheWalk) {
  TestWorld tw;
  Tree tree;
  GetParam().change(tree);
  std::vector<Ref<GameObject>> kept;
  for (GameObject* go : tree.all()) {
    EXPECT_EQ(go->activeInHierarchy(), Walk(go)) << go->name();
    kept.emplace_back(go);
  }
  tw.Step();  // deferred destruction runs; the survivors still agree
  for (const Ref<GameObject>& go : kept) {
    if (!go) continue;
    EXPECT_EQ(go->activeInHierarchy(), Walk(go.get())) << go->name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActiveInHierarchyTest,
    ::testing::Values(
        ActiveCase{"Untouched", [](Tree&) {}},
        ActiveCase{"ParentOff", [](Tree& t) { t.a->SetActive(false); }},
        ActiveCase{"ParentOffThenOn", [](Tree& t) { t.a->SetActive(false); t.a->SetActive(true); }},
        ActiveCase{"ChildOffThenParentOffAndOn",
                   [](Tree& t) { t.b->SetActive(false); t.root->SetActive(false); t.root->SetActive(true); }},
        ActiveCase{"UnderInactiveParent", [](Tree& t) { t.d->SetActive(false); t.b->transform()->SetParent(t.d->transform()); }},
        ActiveCase{"OutFromInactiveParent",
                   [](Tree& t) { t.a->SetActive(false); t.c->transform()->SetParent(t.d->transform()); }},
        ActiveCase{"InactiveToRoot", [](Tree& t) { t.a->SetActive(false); t.b->transform()->SetParent(nullptr); }},
        ActiveCase{"LooseUnderInactive",
                   [](Tree& t) { t.root->SetActive(false); t.loose->transform()->SetParent(t.c->transform(), false); }},
        ActiveCase{"InactiveChildUnderActive",
                   [](Tree& t) { t.c->SetActive(false); t.c->transform()->SetParent(t.loose->transform()); }},
        ActiveCase{"CreatedUnderInactive",
                   [](Tree& t) { t.a->SetActive(false); t.loose = GameObject::Create("new", t.b->transform()); }},
        ActiveCase{"DestroyedParentOfInactive", [](Tree& t) { t.b->SetActive(false); Object::Destroy(t.a); }},
        ActiveCase{"DestroyedNowUnderInactive", [](Tree& t) {
                     t.root->SetActive(false);
                     GameObject* gone = t.c;
                     t.c = t.loose;  // no longer asked about
                     Object::DestroyImmediate(gone);
                   }},
        ActiveCase{"CloneOfInactiveSubtree",
                   [](Tree& t) {
                     t.b->SetActive(false);
                     t.loose = Object::Instantiate(t.a);
                     t.d = t.loose->transform()->GetChild(0)->GetChild(0)->gameObject();  // c's copy
                   }}),
    [](const auto& info) { return info.param.name; });

// Two Worlds in one process each make and keep their own systems.
struct CountingSystem : WorldSystem {
  explicit CountingSystem(World& w) : world(&w) {}
  World* world;
};
struct OtherSystem : WorldSystem {
  explicit OtherSystem(World& w) { w.System<CountingSystem>(); }  // one system makes another
};

TEST(WorldSystemTest, EachWorldHasItsOwn) {
  TestWorld first;
  EXPECT_EQ(first->FindSystem<CountingSystem>(), nullptr);
  first->System<OtherSystem>();
  CountingSystem* mine = first->FindSystem<CountingSystem>();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->world, &first.world());
  EXPECT_EQ(&first->System<CountingSystem>(), mine);
  {
    TestWorld second;
    EXPECT_EQ(second->FindSystem<CountingSystem>(), nullptr);
    EXPECT_EQ(second->System<CountingSystem>().world, &second.world());
    EXPECT_NE(&second->System<CountingSystem>(), mine);
  }
  EXPECT_EQ(first->FindSystem<CountingSystem>(), mine);
}

}  // namespace
}  // namespace engine::testing
