#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_support.h"

namespace engine::testing {
namespace {

// A car switched off keeps its Bullet objects for its return; back on, it must behave as a car
// built fresh in the same state. The scene: a static box "near" at the origin and a static
// trigger "far" at x = 10; the car has a kinematic body, a solid "hull" and a trigger "sensor"
// at local x = 1, which overlaps "near" as it starts.
enum class Change { None, Move, Resize, Relayer, FlipHull, DropBody };

struct Car {
  GameObject* root;
  BoxCollider* hull;
  BoxCollider* sensor;
  ContactRecorder* recorder;
};

constexpr int kIgnoredLayer = 8;

Car BuildScene() {
  MakeBox("near", {0, 0, 0});
  MakeBox("far", {10, 0, 0}, Vector3::one(), true);
  Physics::IgnoreLayerCollision(kIgnoredLayer, 0);
  GameObject* root = GameObject::Create("car");
  AddBody(root, true, false);
  auto* recorder = root->AddComponent<ContactRecorder>();
  GameObject* hull = MakeBox("hull", {0, 0, 0}, Vector3::one(), false, root->transform());
  GameObject* sensor = MakeBox("sensor", {1, 0, 0}, {1.2f, 1, 1}, true, root->transform());
  return {root, hull->GetComponent<BoxCollider>(), sensor->GetComponent<BoxCollider>(), recorder};
}

void Apply(const Car& car, Change change) {
  switch (change) {
    case Change::None: break;
    case Change::Move: car.root->transform()->SetPosition({10, 0, 0}); break;
    case Change::Resize: car.sensor->SetSize({0.2f, 1, 1}); break;  // no longer reaches "near"
    case Change::Relayer: car.sensor->gameObject()->SetLayer(kIgnoredLayer); break;
    case Change::FlipHull: car.hull->SetIsTrigger(true); break;  // a trigger now meets "near"
    case Change::DropBody: Object::DestroyImmediate(car.root->GetComponent<Rigidbody>()); break;
  }
}

// What the car meets over three steps, and what a ray along x finds of it.
struct Outcome {
  std::string events;
  std::string rayHits;
  bool operator==(const Outcome&) const = default;
};

Outcome Observe(StepWorld& w, const Car& car) {
  car.recorder->events.clear();
  w.Steps(3);
  Outcome out;
  std::vector<std::string> events = car.recorder->events;
  std::sort(events.begin(), events.end());
  for (const std::string& e : events) out.events += e + "; ";
  std::vector<std::string> hits;
  for (const RaycastHit& hit : Physics::RaycastAll({-5, 0, 0}, Vector3::right(), 30))
    hits.push_back(hit.collider()->gameObject()->name());
  std::sort(hits.begin(), hits.end());
  for (const std::string& h : hits) out.rayHits += h + " ";
  return out;
}

// The scene after three steps with the car on and two with it off.
Car SwitchedOffCar(StepWorld& w) {
  const Car car = BuildScene();
  w.Steps(3);
  car.root->SetActive(false);
  w.Steps(2);
  return car;
}

struct ReuseCase {
  const char* name;
  Change change;
};

class SwitchedOffReuse : public ::testing::TestWithParam<ReuseCase> {};

TEST_P(SwitchedOffReuse, BehavesAsAFreshCar) {
  Outcome fresh;
  {
    StepWorld w;
    const Car car = BuildScene();
    Apply(car, GetParam().change);
    fresh = Observe(w, car);
  }
  StepWorld w;
  const Car car = SwitchedOffCar(w);
  EXPECT_EQ(Observe(w, car).rayHits, "far near ") << "a switched-off car is not found by queries";
  Apply(car, GetParam().change);
  car.root->SetActive(true);
  EXPECT_EQ(Observe(w, car), fresh);
}

const ReuseCase kReuseCases[] = {
    {"Unchanged", Change::None},  {"Moved", Change::Move},          {"Resized", Change::Resize},
    {"Relayered", Change::Relayer}, {"HullMadeTrigger", Change::FlipHull}, {"BodyRemoved", Change::DropBody},
};

INSTANTIATE_TEST_SUITE_P(Table, SwitchedOffReuse, ::testing::ValuesIn(kReuseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Switched off, a car's objects are switched off in Bullet too; back on, a car that then drives
// on has its boxes follow it, as a fresh car's do: a ray from above at x = 11.2 meets only the
// sensor of the car moved to x = 10 (and no stale box of where it was).
TEST(SwitchedOffReuseTest, ACarBackOnThatMovesOnIsFoundWhereItIs) {
  auto seenFromAbove = [] {
    std::string names;
    for (const RaycastHit& hit : Physics::RaycastAll({11.2f, 5, 0}, Vector3::down(), 10))
      names += hit.collider()->gameObject()->name() + " ";
    return names;
  };
  Outcome fresh;
  std::string freshAbove;
  {
    StepWorld w;
    const Car car = BuildScene();
    w.Steps(1);
    car.root->transform()->SetPosition({10, 0, 0});
    fresh = Observe(w, car);
    freshAbove = seenFromAbove();
  }
  StepWorld w;
  const Car car = SwitchedOffCar(w);
  car.root->SetActive(true);
  w.Steps(1);
  car.root->transform()->SetPosition({10, 0, 0});
  const Outcome back = Observe(w, car);
  EXPECT_EQ(freshAbove, "sensor ");
  EXPECT_EQ(seenFromAbove(), freshAbove);
  EXPECT_EQ(back.rayHits, fresh.rayHits);
  EXPECT_NE(back.events.find("far"), std::string::npos) << back.events;
}

// Cars switched off and on by turns, many in one frame: their colliders come back while others
// of the same frame wait to be attached, and the scene's list of colliders may close its gaps
// then rather than grow. Every car on is found, each hull on its own body; none off is.
TEST(SwitchedOffReuseTest, CarsOnAndOffByTurnsAreFoundOnTheirOwnBodies) {
  StepWorld w;
  constexpr int kCars = 24;
  std::vector<GameObject*> cars;
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < kCars; ++i) {
    const Vector3 at{3.0f * static_cast<float>(i), 0, 0};
    GameObject* root = GameObject::Create("car" + std::to_string(i));
    root->transform()->SetPosition(at);
    bodies.push_back(AddBody(root, true, false));
    MakeBox("hull" + std::to_string(i), at, Vector3::one(), false, root->transform());
    MakeBox("roof" + std::to_string(i), at + Vector3{0, 2, 0}, Vector3::one(), true, root->transform());
    cars.push_back(root);
  }
  for (int round = 0; round < 9; ++round) {
    for (int i = 0; i < kCars; ++i) cars[static_cast<size_t>(i)]->SetActive((i + round) % 3 != 0 || round % 4 == 3);
    w.Steps(1);
    std::string expected, found;
    for (int i = 0; i < kCars; ++i) {
      if (cars[static_cast<size_t>(i)]->activeSelf()) expected += "hull" + std::to_string(i) + " ";
    }
    for (const RaycastHit& hit : Physics::RaycastAll({-5, 0, 0}, Vector3::right(), 200)) {
      const std::string name = hit.collider()->gameObject()->name();
      found += name + " ";
      const size_t car = std::stoul(name.substr(4));
      EXPECT_EQ(hit.rigidbody(), bodies[car]) << name << " in round " << round;
    }
    EXPECT_EQ(found, expected) << "round " << round;
  }
}

// A dynamic body switched off stands still meanwhile and comes back with the velocity it had.
TEST(SwitchedOffReuseTest, ADynamicBodyComesBackWithItsVelocity) {
  StepWorld w;
  GameObject* box = MakeBox("box", {0, 0, 0});
  Rigidbody* body = AddBody(box, false, false);
  body->SetVelocity({0, 0, 5});
  w.Steps(5);
  box->SetActive(false);
  const Vector3 left = box->transform()->position();
  w.Steps(5);
  EXPECT_TRUE(Near(box->transform()->position(), left, 1e-5f));
  box->SetActive(true);
  w.Steps(5);
  EXPECT_TRUE(Near(box->transform()->position(), left + Vector3{0, 0, 0.5f}, 1e-3f));
  EXPECT_TRUE(Near(body->velocity(), {0, 0, 5}, 1e-3f));
}

// A collider switched off and destroyed while off, and one whose world ends while it is off,
// leave nothing behind that a later step trips over.
TEST(SwitchedOffReuseTest, DestroyedWhileOffLeavesNoTrace) {
  StepWorld w;
  const Car car = BuildScene();
  w.Steps(2);
  car.root->SetActive(false);
  w.Steps(1);
  Object::DestroyImmediate(car.root);
  w.Steps(2);
  EXPECT_EQ(Physics::RaycastAll({-5, 0, 0}, Vector3::right(), 30).size(), 2u);
  GameObject* other = BuildScene().root;
  w.Steps(1);
  other->SetActive(false);
}

}  // namespace
}  // namespace engine::testing
