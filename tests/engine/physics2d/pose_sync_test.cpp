#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/math/quaternion.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/harness/test_world.h"

// A collider is read again only when its transform, its body's transform, its shape or the set
// of bodies changed: every kind of change must still reach Box2D.
namespace engine::testing {
namespace {

// A 1 x 1 box at local (0, 5) under "holder" at the origin, settled for a few steps.
struct Case {
  const char* name;
  std::function<void(GameObject* holder, BoxCollider2D* box)> change;
  Vector2 point;  // inside the box only after the change
  LayerMask mask = LayerMask::Everything();
};

class ColliderSync2D : public ::testing::TestWithParam<Case> {};

TEST_P(ColliderSync2D, TheBoxIsFoundWhereItsTransformAndShapePutIt) {
  TestWorld tw;
  GameObject* holder = GameObject::Create("holder");
  GameObject* piece = GameObject::Create("piece", holder->transform());
  piece->transform()->SetLocalPosition({0, 5, 0});
  auto* box = piece->AddComponent<BoxCollider2D>();
  GameObject::Create("bystander")->AddComponent<BoxCollider2D>()->transform()->SetPosition({50, 0, 0});
  tw.Step(3);
  ASSERT_EQ(Physics2D::OverlapPoint(GetParam().point, GetParam().mask), nullptr);
  GetParam().change(holder, box);
  tw.Step(1);
  EXPECT_EQ(Physics2D::OverlapPoint(GetParam().point, GetParam().mask), box);
  tw.Step(2);
  EXPECT_EQ(Physics2D::OverlapPoint(GetParam().point, GetParam().mask), box);
}

const Case kCases[] = {
    {"MoveItself",
     [](GameObject*, BoxCollider2D* b) {
       b->transform()->SetPosition({0, 10, 0});
     },
     {0, 10}},
    {"MoveTheParent",
     [](GameObject* h, BoxCollider2D*) {
       h->transform()->SetPosition({3, 0, 0});
     },
     {3, 5}},
    {"TurnTheParent",
     [](GameObject* h, BoxCollider2D*) { h->transform()->SetRotation(Quaternion::Euler(0, 0, 90)); },
     {-5, 0}},
    {"ScaleTheParent",
     [](GameObject* h, BoxCollider2D*) {
       h->transform()->SetLocalScale({3, 3, 1});
     },
     {1.2f, 15}},
    {"GrowTheBox",
     [](GameObject*, BoxCollider2D* b) {
       b->SetSize({4, 4});
     },
     {1.5f, 5}},
    {"ShiftTheBox",
     [](GameObject*, BoxCollider2D* b) {
       b->SetOffset({2, 0});
     },
     {2, 5}},
    {"NewLayerOnly", [](GameObject*, BoxCollider2D* b) { b->gameObject()->SetLayer(3); }, {0, 5}, LayerMask::Of({3})},
};

INSTANTIATE_TEST_SUITE_P(Changes, ColliderSync2D, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A body added above a collider takes it over: the box falls with it instead of staying on a
// hidden body of its own.
TEST(ColliderSync2DTest, ABodyAddedOnTheParentCarriesTheCollider) {
  TestWorld tw;
  GameObject* holder = GameObject::Create("holder");
  GameObject* piece = GameObject::Create("piece", holder->transform());
  piece->transform()->SetLocalPosition({0, 5, 0});
  auto* box = piece->AddComponent<BoxCollider2D>();
  tw.Step(3);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), box);
  auto* body = holder->AddComponent<Rigidbody2D>();
  tw.Step(30);
  EXPECT_EQ(box->attachedRigidbody(), body);
  const float y = piece->transform()->position().y;
  EXPECT_LT(y, 4.0f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, y}), box);
  body->SetEnabled(false);  // back on its own: it stays where the body left it
  tw.Step(3);
  EXPECT_EQ(Physics2D::OverlapPoint({0, y}), box);
}

}  // namespace
}  // namespace engine::testing
