/*
 * Checks what a copied object tree carries over, both from a registered template and from a live
 * object, and what happens when a Transform subtype is added to an object. Vehicle holds a plain
 * value, a reference into its own tree, a reference out of it and a count of Awake calls, so a
 * copy shows which of them were carried over, remapped or kept. Each test sets up a TestWorld
 * before it creates or registers anything.
 */
#include <gtest/gtest.h>

#include "engine/core/assets/template.h"
#include "engine/core/object/game_object.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

class Vehicle : public Behaviour {
 public:
  int vehicleID = 0;
  Ref<Transform> seat;         // inside the tree: remapped when copied
  Ref<GameObject> outside;     // outside the tree: kept
  int awakes = 0;
  void Awake() override { ++awakes; }
};

TEST(InstantiateTest, TemplateValuesAreReadableWithoutInstantiating) {
  TestWorld tw;
  Resources::Register("Car", [](GameObject& root) {
    auto* v = root.AddComponent<Vehicle>();
    v->vehicleID = 7;
    v->seat = GameObject::Create("Seat", root.transform())->transform();
  });
  const Template* car = Resources::Load("Car");
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->Get<Vehicle>()->vehicleID, 7);
  EXPECT_EQ(car->Get<Vehicle>()->awakes, 0);  // the prototype never wakes
  // The template holds a built Vehicle, yet searches for live objects must not find it.
  EXPECT_EQ(GameObject::FindObjectOfType<Vehicle>(), nullptr);

  GameObject* a = Object::Instantiate(car, {1, 0, 0}, Quaternion::identity());
  GameObject* b = Object::Instantiate(car);
  EXPECT_EQ(a->transform()->position(), (Vector3{1, 0, 0}));
  // Without remapping, both copies would still refer to the prototype's Seat and compare equal.
  EXPECT_NE(a->GetComponent<Vehicle>()->seat.get(), b->GetComponent<Vehicle>()->seat.get());
  EXPECT_EQ(a->GetComponent<Vehicle>()->awakes, 1);
}

TEST(InstantiateTest, CopyOfAnExistingObjectRemapsReferencesInsideItsTree) {
  TestWorld tw;
  GameObject* other = GameObject::Create("other");
  GameObject* original = GameObject::Create("car");
  original->SetTag("Player");
  auto* v = original->AddComponent<Vehicle>();
  v->vehicleID = 3;
  v->seat = GameObject::Create("Seat", original->transform())->transform();
  v->outside = other;
  GameObject* copy = Object::Instantiate(original, {0, 5, 0}, Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "car(Clone)");
  EXPECT_EQ(copy->tag(), "Player");
  auto* cv = copy->GetComponent<Vehicle>();
  ASSERT_NE(cv, nullptr);
  EXPECT_EQ(cv->vehicleID, 3);
  // The original woke once when the component was added, so its count is 1 and the copy reads 2. A
  // copy built from fresh state would read 1.
  EXPECT_EQ(cv->awakes, v->awakes + 1);  // copied state, then its own Awake
  EXPECT_EQ(cv->seat.get(), copy->transform()->Find("Seat"));
  EXPECT_EQ(cv->outside.get(), other);
  EXPECT_EQ(v->seat.get(), original->transform()->Find("Seat"));  // the original is untouched
}

TEST(InstantiateTest, NoneTemplateOrUnknownNameLogsAndGivesNone) {
  TestWorld tw;
  EXPECT_EQ(Resources::Load("Nope"), nullptr);
  EXPECT_TRUE(tw.log().Contains("Nope", LogLevel::Error));
  // The cast picks the Template overload, since a bare nullptr carries no pointee type.
  EXPECT_EQ(Object::Instantiate(static_cast<const Template*>(nullptr)), nullptr);
}

TEST(InstantiateTest, AddingARectLikeTransformReplacesTheTransform) {
  struct Rect2 : Transform {};
  TestWorld tw;
  GameObject* go = GameObject::Create("ui");
  go->transform()->SetLocalPosition({1, 2, 3});
  Rect2* rt = go->AddComponent<Rect2>();
  EXPECT_EQ(go->transform(), rt);
  EXPECT_EQ(rt->localPosition(), (Vector3{1, 2, 3}));
  // The new component counts as a Transform too, so a size of 1 shows that the old one is gone and
  // not kept beside it.
  EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
}

}  // namespace
}  // namespace engine::testing
