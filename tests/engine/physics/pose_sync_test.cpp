#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_support.h"

// Poses reach Bullet only when a transform changed since the last step: every kind of change
// must still be seen, and nothing unchanged may be lost.
namespace engine::testing {
namespace {

// A static box at local (0, 0, 5) under "holder" at the origin, settled for a few steps; the
// change is made between two steps and a ray then looks for the box.
struct StaticCase {
  const char* name;
  std::function<void(GameObject* holder, GameObject* box)> change;
  Vector3 origin;
  Vector3 direction;
  LayerMask mask = LayerMask::Everything();
};

class StaticPoseSync : public ::testing::TestWithParam<StaticCase> {};

TEST_P(StaticPoseSync, TheBoxIsFoundWhereItsTransformPutsIt) {
  StepWorld w;
  GameObject* holder = GameObject::Create("holder");
  GameObject* box = MakeBox("box", {0, 0, 5}, Vector3::one(), false, holder->transform());
  MakeBox("bystander", {0, 50, 0});
  w.Steps(3);
  GetParam().change(holder, box);
  w.Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(GetParam().origin, GetParam().direction, hit, 100, GetParam().mask));
  EXPECT_EQ(hit.collider()->gameObject(), box);
  w.Steps(2);  // and stays there once unchanged again
  EXPECT_TRUE(Physics::Raycast(GetParam().origin, GetParam().direction, 100, GetParam().mask));
}

const StaticCase kStaticCases[] = {
    {"MoveItself",
     [](GameObject*, GameObject* b) {
       b->transform()->SetPosition({0, 10, 5});
     },
     {0, 10, 0},
     {0, 0, 1}},
    {"MoveTheParent",
     [](GameObject* h, GameObject*) {
       h->transform()->SetPosition({0, 10, 0});
     },
     {0, 10, 0},
     {0, 0, 1}},
    {"TurnTheParent",
     [](GameObject* h, GameObject*) { h->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); },
     {0, 0, 0},
     {1, 0, 0}},
    // Three times as large at (0, 0, 15): a ray 1.2 off the axis meets it.
    {"ScaleTheParent",
     [](GameObject* h, GameObject*) {
       h->transform()->SetLocalScale({3, 3, 3});
     },
     {1.2f, 0, 0},
     {0, 0, 1}},
    {"SetTheLocalPose",
     [](GameObject*, GameObject* b) {
       b->transform()->SetLocalPositionAndRotation({0, -7, 5}, Quaternion::identity());
     },
     {0, -7, 0},
     {0, 0, 1}},
    {"ReparentKeepingTheLocalPose",
     [](GameObject*, GameObject* b) {
       GameObject* other = GameObject::Create("other");
       other->transform()->SetPosition({0, 20, 0});
       b->transform()->SetParent(other->transform(), false);
     },
     {0, 20, 0},
     {0, 0, 1}},
    {"MoveAwayAndBackBetweenSteps",
     [](GameObject* h, GameObject*) {
       h->transform()->SetPosition({0, 30, 0});
       h->transform()->SetPosition({0, 0, 0});
     },
     {0, 0, 0},
     {0, 0, 1}},
    // The layer is taken again without any move: a mask of the new layer alone finds it.
    {"NewLayerOnly", [](GameObject*, GameObject* b) { b->SetLayer(3); }, {0, 0, 0}, {0, 0, 1}, LayerMask::Of({3})},
    {"DeactivateMoveActivate",
     [](GameObject*, GameObject* b) {
       b->SetActive(false);
       b->transform()->SetPosition({0, -3, 5});
       b->SetActive(true);
     },
     {0, -3, 0},
     {0, 0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Changes, StaticPoseSync, ::testing::ValuesIn(kStaticCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PoseSyncTest, ABodyFollowsAMovedAncestorAndItsChildCollidersFollowTheirOwnMoves) {
  StepWorld w;
  GameObject* holder = GameObject::Create("holder");
  GameObject* car = GameObject::Create("car", holder->transform());
  AddBody(car, true);
  MakeBox("front", {0, 0, 2}, Vector3::one(), false, car->transform());
  GameObject* back = MakeBox("back", {0, 0, -2}, Vector3::one(), false, car->transform());
  w.Steps(3);
  holder->transform()->SetPosition({10, 0, 0});
  w.Steps(1);
  EXPECT_TRUE(Physics::Raycast({10, 5, 2}, {0, -1, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 5, 2}, {0, -1, 0}));
  back->transform()->SetLocalPosition({0, 0, -4});  // moves within the body only
  w.Steps(1);
  EXPECT_TRUE(Physics::Raycast({10, 5, -4}, {0, -1, 0}));
  EXPECT_FALSE(Physics::Raycast({10, 5, -2}, {0, -1, 0}));
  w.Steps(3);  // unchanged: both stay where they are
  EXPECT_TRUE(Physics::Raycast({10, 5, -4}, {0, -1, 0}));
  EXPECT_TRUE(Physics::Raycast({10, 5, 2}, {0, -1, 0}));
  // One added later under the running body joins it and moves with it.
  GameObject* roof = MakeBox("roof", {10, 0, 6}, Vector3::one(), false, car->transform());
  w.Steps(1);
  holder->transform()->SetPosition({20, 0, 0});
  w.Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20, 5, 6}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider()->gameObject(), roof);
  EXPECT_EQ(hit.rigidbody(), car->GetComponent<Rigidbody>());
}

// A kinematic body takes the pose a trigger on its own object has just worked out: whatever
// becomes of that collider, the body's pose must be the one it would work out itself.
struct SharedPoseCase {
  const char* name;
  std::function<void(GameObject* car, BoxCollider* sensor)> change;
};

class SharedBodyPose : public ::testing::TestWithParam<SharedPoseCase> {};

TEST_P(SharedBodyPose, TheBodyIsWhereItsTransformIs) {
  StepWorld w;
  GameObject* car = MakeBox("car", {1, 0, 0}, Vector3::one(), true);
  Rigidbody* body = AddBody(car, true);
  auto* sensor = car->GetComponent<BoxCollider>();
  w.Steps(2);
  for (int i = 0; i < 3; ++i) {
    GetParam().change(car, sensor);
    car->transform()->SetPositionAndRotation({2.0f + static_cast<float>(i), 0, 0.5f * static_cast<float>(i)},
                                             Quaternion::Euler({0, 30.0f * static_cast<float>(i + 1), 0}));
    w.Steps(1);
    const Transform* t = car->transform();
    EXPECT_TRUE(IdenticalBits(body->position(), t->position())) << i;
    EXPECT_GT(std::fabs(Quaternion::Dot(body->rotation(), t->rotation())), 1 - 1e-6f) << i;
  }
}

const SharedPoseCase kSharedPoseCases[] = {
    {"Centred", [](GameObject*, BoxCollider*) {}},
    {"OffCentre", [](GameObject*, BoxCollider* sensor) { sensor->SetCenter({0, 0, 1}); }},
    {"SwitchedOff", [](GameObject*, BoxCollider* sensor) { sensor->SetEnabled(false); }},
    // The sensor is gone after the first round: only a live one is destroyed.
    {"Destroyed",
     [](GameObject* car, BoxCollider*) {
       if (auto* sensor = car->GetComponent<BoxCollider>()) Object::Destroy(sensor);
     }},
    {"Solid", [](GameObject*, BoxCollider* sensor) { sensor->SetIsTrigger(false); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, SharedBodyPose, ::testing::ValuesIn(kSharedPoseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The body writes its pose back after each step; two moves by other code before the next step
// must both count, the last one winning.
TEST(PoseSyncTest, ADynamicBodyMovedTwiceAfterItsWriteBackGoesToTheLastPlace) {
  StepWorld w;
  GameObject* ball = MakeBox("ball", {0, 0, 0});
  AddBody(ball, false, false)->SetVelocity({1, 0, 0});
  w.Steps(2);
  ball->transform()->SetPosition({0, 5, 0});
  ball->transform()->SetPosition({0, 9, 0});
  w.Steps(1);
  EXPECT_TRUE(Near(ball->transform()->position(), {0.02f, 9, 0}, 1e-3f));
  w.Steps(1);
  EXPECT_TRUE(Near(ball->transform()->position(), {0.04f, 9, 0}, 1e-3f));
}

// A kinematic body left alone is still: what rests on it settles instead of being carried on by
// the speed of its last move.
TEST(PoseSyncTest, AnUnmovedKinematicBodyStaysStillUnderWhatRestsOnIt) {
  StepWorld w;
  GameObject* lift = MakeBox("lift", {0, 0, 0}, {4, 1, 4});
  AddBody(lift, true);
  GameObject* crate = MakeBox("crate", {0, 1.0f, 0});
  Rigidbody* load = AddBody(crate, false);
  w.Steps(30);
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
  for (int i = 1; i <= 25; ++i) {  // up at 0.5 per second
    lift->transform()->SetPosition({0, 0.01f * static_cast<float>(i), 0});
    w.Steps(1);
  }
  EXPECT_NEAR(load->velocity().y, 0.5f, 0.1f);
  w.Steps(60);
  EXPECT_TRUE(Near(lift->transform()->position(), {0, 0.25f, 0}, 1e-5f));
  EXPECT_NEAR(crate->transform()->position().y, 1.25f, 0.05f);
  EXPECT_NEAR(load->velocity().y, 0, 0.05f);
}

// Bodies that come and go while the scene runs take over the colliders below them and hand them
// on to the next body up, or leave them static, where they stand.
TEST(PoseSyncTest, BodiesAddedAndRemovedLaterTakeAndHandOnTheCollidersBelowThem) {
  StepWorld w;
  GameObject* outer = GameObject::Create("outer");
  GameObject* door = MakeBox("door", {0, 0, 5}, Vector3::one(), false, outer->transform());
  MakeBox("wall", {0, 0, -5});
  w.Steps(2);
  auto ownerOfDoor = [] {
    RaycastHit hit;
    if (!Physics::Raycast({0, 5, 5}, {0, -1, 0}, hit)) return static_cast<Rigidbody*>(nullptr);
    return hit.rigidbody();
  };
  EXPECT_EQ(ownerOfDoor(), nullptr);
  Rigidbody* first = AddBody(outer, true);
  Rigidbody* second = AddBody(outer, true);
  w.Steps(1);
  EXPECT_EQ(ownerOfDoor(), first);  // the first registered of one object's bodies
  Rigidbody* own = AddBody(door, true);
  w.Steps(1);
  EXPECT_EQ(ownerOfDoor(), own);  // the nearest
  Object::DestroyImmediate(own);
  w.Steps(1);
  EXPECT_EQ(ownerOfDoor(), first);
  Object::DestroyImmediate(first);
  w.Steps(1);
  EXPECT_EQ(ownerOfDoor(), second);
  Object::DestroyImmediate(second);
  w.Steps(1);
  EXPECT_EQ(ownerOfDoor(), nullptr);
  EXPECT_TRUE(Physics::Raycast({0, 5, -5}, {0, -1, 0}));  // the wall never changed
  outer->transform()->SetPosition({0, 10, 0});
  w.Steps(1);
  EXPECT_FALSE(Physics::Raycast({0, 5, 5}, {0, -1, 0}));
  EXPECT_TRUE(Physics::Raycast({0, 15, 5}, {0, -1, 0}));
}

// Colliders leave in any order without disturbing the rest: pairs keep the order of their
// colliders' creation, also for one that comes back after its slot was taken by others.
TEST(PoseSyncTest, RemovingCollidersKeepsTheOthersAndTheOrderOfTheirCallbacks) {
  StepWorld w;
  GameObject* sensor = MakeBox("sensor", {0, 0, 0}, {20, 1, 1}, true);
  AddBody(sensor, true);
  auto* recorder = sensor->AddComponent<ContactRecorder>();
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 6; ++i)
    boxes.push_back(MakeBox("s" + std::to_string(i), {2.0f * static_cast<float>(i) - 5, 0, 0}));
  w.Steps(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"TriggerEnter s0", "TriggerEnter s1", "TriggerEnter s2",
                                                        "TriggerEnter s3", "TriggerEnter s4", "TriggerEnter s5"}));
  boxes[1]->SetActive(false);
  Object::DestroyImmediate(boxes[3]);
  boxes[4]->GetComponent<BoxCollider>()->SetEnabled(false);
  recorder->events.clear();
  w.Steps(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"TriggerStay s0", "TriggerStay s2", "TriggerStay s5"}));
  boxes[1]->SetActive(true);
  recorder->events.clear();
  w.Steps(1);
  EXPECT_EQ(recorder->events,
            (std::vector<std::string>{"TriggerStay s0", "TriggerEnter s1", "TriggerStay s2", "TriggerStay s5"}));
  const auto solid = QueryTriggerInteraction::Ignore;
  EXPECT_FALSE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, 100, LayerMask::Everything(), solid));  // where s3 stood
  EXPECT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, 100, LayerMask::Everything(), solid));   // s5
  Object::DestroyImmediate(boxes[5]);  // half the slots are empty now: they are closed up
  recorder->events.clear();
  w.Steps(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"TriggerStay s0", "TriggerStay s1", "TriggerStay s2"}));
  EXPECT_TRUE(Physics::Raycast({-3, 5, 0}, {0, -1, 0}, 100, LayerMask::Everything(), solid));  // s1
}

}  // namespace
}  // namespace engine::testing
