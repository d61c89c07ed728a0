/*
 * Checks which trigger and collision callbacks reach which objects, in what order and at which
 * step. A test builds boxes in a StepWorld, where one frame is one fixed step, attaches
 * ContactRecorders, runs a number of steps and compares the folded Summary. Driver carries a box
 * through a target along x and may destroy, disable or change it mid-way, while ListenerChanger
 * alters who listens at that same step. Step counts and positions are tied together, so changing
 * the speed, the start or a box size moves the moments the expectations rely on.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_support.h"

namespace engine::testing {
namespace {

enum class Body { None, Kinematic };
enum class Action { None, Destroy, DestroyImmediate, DisableCollider, Deactivate, DisableThenEnable, DeactivateThenActivate, FlipTrigger };

// Slides the mover along x through the origin, 0.25 per step from -3, and acts on it mid-way.
class Driver : public Behaviour {
 public:
  Driver(GameObject* mover, Action action) : mover_(mover), action_(action) {}
  // Unit boxes overlap while their centres are less than 1 apart, so against a target at the
  // origin the pair meets after step 8 (x = -1) and has parted by step 17 (x = 1.25). The driver
  // sits on an object of its own, so it keeps running while the mover is inactive.
  void FixedUpdate() override {
    ++step_;
    GameObject* mover = mover_.get();
    // After either destroy action the reference reads as null, and the remaining steps do nothing.
    if (!mover) return;
    mover->transform()->SetPosition({-3 + 0.25f * static_cast<float>(step_), 0, 0});
    auto* collider = mover->GetComponent<Collider>();
    if (step_ == 12) {  // at x = 0, well inside the target
      switch (action_) {
        case Action::None: break;
        case Action::Destroy: Object::Destroy(mover); break;
        case Action::DestroyImmediate: Object::DestroyImmediate(mover); break;
        case Action::DisableCollider:
        case Action::DisableThenEnable: collider->SetEnabled(false); break;
        case Action::Deactivate:
        case Action::DeactivateThenActivate: mover->SetActive(false); break;
        case Action::FlipTrigger: collider->SetIsTrigger(!collider->isTrigger()); break;
      }
    }
    // The collider or object has been off for steps 12 and 13. It must come back before x = 1, or
    // there would be no overlap left to enter again.
    if (step_ == 14) {  // at x = 0.5, still inside
      if (action_ == Action::DisableThenEnable) collider->SetEnabled(true);
      if (action_ == Action::DeactivateThenActivate) mover->SetActive(true);
    }
  }

 private:
  Ref<GameObject> mover_;
  Action action_;
  int step_ = 0;
};

struct PairCase {
  const char* name;
  Body moverBody;
  bool moverTrigger;
  Body targetBody;
  bool targetTrigger;
  Action action;
  const char* target;  // the target's callbacks, runs folded
  // A null here also keeps the test from reading the mover's recorder, which is destroyed along
  // with the mover.
  const char* mover;   // the mover's, or null when it does not survive
};

constexpr const char* kThrough = "TriggerEnter TriggerStay+ TriggerExit";
constexpr const char* kCut = "TriggerEnter TriggerStay+";
// The second enter follows with no exit between: switching off or flipping drops the pair
// silently, and the overlap then starts as a new one. The one exit comes when the boxes really
// part.
constexpr const char* kTwice = "TriggerEnter TriggerStay+ TriggerEnter TriggerStay+ TriggerExit";

const PairCase kPairCases[] = {
    {"KinematicThroughStaticTrigger", Body::Kinematic, false, Body::None, true, Action::None, kThrough, kThrough},
    {"KinematicTriggerThroughStaticSolid", Body::Kinematic, true, Body::None, false, Action::None, kThrough, kThrough},
    {"StaticThroughStaticTriggerReportsNothing", Body::None, false, Body::None, true, Action::None, "", ""},
    {"StaticThroughStaticSolidReportsNothing", Body::None, false, Body::None, false, Action::None, "", ""},
    {"KinematicTriggersReport", Body::Kinematic, true, Body::Kinematic, true, Action::None, kThrough, kThrough},
    {"KinematicSolidsReportNothing", Body::Kinematic, false, Body::Kinematic, false, Action::None, "", ""},
    {"KinematicAgainstStaticSolidReportsNothing", Body::Kinematic, false, Body::None, false, Action::None, "", ""},
    {"DestroyMidOverlapSendsNoExit", Body::Kinematic, false, Body::None, true, Action::Destroy, kCut, nullptr},
    {"DestroyImmediateMidOverlapSendsNoExit", Body::Kinematic, false, Body::None, true, Action::DestroyImmediate, kCut, nullptr},
    {"DisableMidOverlapSendsNoExit", Body::Kinematic, false, Body::None, true, Action::DisableCollider, kCut, kCut},
    {"DeactivateMidOverlapSendsNoExit", Body::Kinematic, false, Body::None, true, Action::Deactivate, kCut, kCut},
    {"ReEnableWhileOverlappingEntersAgain", Body::Kinematic, false, Body::None, true, Action::DisableThenEnable, kTwice, kTwice},
    {"ReActivateWhileOverlappingEntersAgain", Body::Kinematic, false, Body::None, true, Action::DeactivateThenActivate, kTwice, kTwice},
    {"FlippingIsTriggerStartsThePairAnew", Body::Kinematic, true, Body::None, true, Action::FlipTrigger, kTwice, kTwice},
};

class PairCallbacks : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairCallbacks, ReportAsTheRulesSay) {
  const PairCase& c = GetParam();
  StepWorld w;
  GameObject* target = MakeBox("target", {0, 0, 0}, Vector3::one(), c.targetTrigger);
  if (c.targetBody == Body::Kinematic) AddBody(target, true);
  auto* targetLog = target->AddComponent<ContactRecorder>();
  GameObject* mover = MakeBox("mover", {-3, 0, 0}, Vector3::one(), c.moverTrigger);
  if (c.moverBody == Body::Kinematic) AddBody(mover, true);
  auto* moverLog = mover->AddComponent<ContactRecorder>();
  GameObject::Create("driver")->AddComponent<Driver>(mover, c.action);

  // Thirty steps bring the mover to x = 4.5, far enough for an exit to have been sent if one is
  // due.
  w.Steps(30);

  EXPECT_EQ(targetLog->Summary(), c.target);
  // Summary drops the names, so the other object is checked on the raw events, which read like
  // "TriggerEnter mover".
  for (const std::string& e : targetLog->events) EXPECT_NE(e.find(" mover"), std::string::npos) << e;
  if (c.mover) {
    EXPECT_EQ(moverLog->Summary(), c.mover);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PairCallbacks, ::testing::ValuesIn(kPairCases),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// The body is on the car and the collider on its child, so both objects hear of the wall. The wall
// hears once, and is given the collider's object, not the body's.
TEST(ContactCallbacksTest, GoToTheColliderObjectAndItsBodyObjectOnceEach) {
  StepWorld w;
  GameObject* car = GameObject::Create("car");
  car->transform()->SetPosition({-3, 0, 0});
  AddBody(car, true);
  auto* carLog = car->AddComponent<ContactRecorder>();
  GameObject* sensor = MakeBox("sensor", {-3, 0, 0}, Vector3::one(), true, car->transform());
  auto* sensorLog = sensor->AddComponent<ContactRecorder>();
  auto* wallLog = MakeBox("wall", {0, 0, 0})->AddComponent<ContactRecorder>();
  // The car has no collider of its own, so only an action that leaves the collider alone fits
  // here.
  GameObject::Create("driver")->AddComponent<Driver>(car, Action::None);

  w.Steps(30);

  EXPECT_EQ(sensorLog->Summary(), kThrough);
  EXPECT_EQ(carLog->Summary(), kThrough);
  EXPECT_EQ(carLog->events.front(), "TriggerEnter wall");
  EXPECT_EQ(wallLog->Summary(), kThrough);
  EXPECT_EQ(wallLog->events.front(), "TriggerEnter sensor");
}

// Both boxes belong to one body, but the zone covers only the right one. The left box is 4 units
// away and must not be named just because it shares the body.
TEST(ContactCallbacksTest, CompoundChildrenReportThemselves) {
  StepWorld w;
  GameObject* body = GameObject::Create("body");
  body->transform()->SetPosition({0, 0, 0});
  AddBody(body, true);
  MakeBox("left", {-2, 0, 0}, Vector3::one(), false, body->transform());
  MakeBox("right", {2, 0, 0}, Vector3::one(), false, body->transform());
  auto* zone = MakeBox("zone", {2, 0, 0}, Vector3::one(), true)->AddComponent<ContactRecorder>();

  w.Steps(3);

  ASSERT_FALSE(zone->events.empty());
  EXPECT_EQ(zone->events.front(), "TriggerEnter right");
  for (const std::string& e : zone->events) EXPECT_EQ(e.find("left"), std::string::npos) << e;
}

TEST(ContactCallbacksTest, DynamicBoxLandingOnAFloorGetsASensibleCollision) {
  StepWorld w;
  GameObject* floor = MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10});
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  GameObject* box = MakeBox("box", {0, 2, 0});
  Rigidbody* body = AddBody(box, false);
  auto* boxLog = box->AddComponent<ContactRecorder>();

  // Waits for the first contact only, because the recorder's last values are overwritten by each
  // later collision callback.
  ASSERT_TRUE(w.tw.RunUntil([&] { return !boxLog->events.empty(); }, 100));
  EXPECT_EQ(boxLog->events.front(), "CollisionEnter floor");
  // The normal points towards the object that gets the callback: up for the box, down for the
  // floor.
  EXPECT_TRUE(Near(boxLog->lastNormal, Vector3::up(), 0.05f));
  EXPECT_GT(boxLog->lastContactCount, 0);
  // Relative velocity is the other side's minus the receiver's own, so the falling box sees a
  // positive y and the floor a negative one.
  EXPECT_GT(boxLog->lastRelativeVelocity.y, 3.0f);  // the floor rushes up at the box
  EXPECT_GT(boxLog->lastImpulse.y, 0.0f);
  // The floor has no Rigidbody, so the other body is null while the other object is still given.
  EXPECT_EQ(boxLog->lastOtherBody, nullptr);
  EXPECT_EQ(boxLog->lastOtherObject, floor);
  EXPECT_EQ(floorLog->events.front(), "CollisionEnter box");
  EXPECT_TRUE(Near(floorLog->lastNormal, Vector3::down(), 0.05f));
  EXPECT_EQ(floorLog->lastOtherBody, body);
  EXPECT_LT(floorLog->lastRelativeVelocity.y, -3.0f);

  w.Steps(100);
  // No exit and no second enter: the box settles without bouncing off. The floor's top is at y =
  // 0, so a box of half height 0.5 rests with its centre at 0.5.
  EXPECT_EQ(boxLog->Summary(), "CollisionEnter CollisionStay+");
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
}

TEST(ContactCallbacksTest, LayerMatrixDecidesWhetherTwoLayersMeet) {
  struct Case {
    bool ignore;
    bool lands;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.ignore);
    StepWorld w;
    Physics::IgnoreLayerCollision(8, 9, c.ignore);
    // Set as (8, 9) and read as (9, 8): the order of the two layers doesn't matter. The next check
    // makes sure that a layer's meeting with itself is left alone.
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), c.ignore);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    GameObject* floor = MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->SetLayer(9);
    GameObject* box = MakeBox("box", {0, 1, 0});
    box->SetLayer(8);
    AddBody(box, false);
    auto* log = box->AddComponent<ContactRecorder>();

    w.Steps(60);

    // A box that lands rests near y = 0.5, and one that falls through the floor is well below 0
    // after 60 steps, so the sign is enough to tell them apart.
    EXPECT_EQ(box->transform()->position().y > 0, c.lands);
    EXPECT_EQ(log->events.empty(), !c.lands);
  }
}

TEST(ContactCallbacksTest, IgnoringLayersEndsAnOverlapWithAnExit) {
  StepWorld w;
  GameObject* zone = MakeBox("zone", {0, 0, 0}, Vector3::one(), true);
  zone->SetLayer(9);
  auto* log = zone->AddComponent<ContactRecorder>();
  GameObject* probe = MakeBox("probe", {0, 0, 0});
  probe->SetLayer(8);
  AddBody(probe, true);
  w.Steps(3);
  // Both objects stay where they are and stay enabled. Unlike disabling a collider, which ends the
  // pair in silence, ignoring the layers must send the exit.
  Physics::IgnoreLayerCollision(8, 9);
  w.Steps(3);
  EXPECT_EQ(log->Summary(), "TriggerEnter TriggerStay+ TriggerExit");
}

// Destroys whatever enters its trigger, at once.
class Shredder : public Behaviour {
 public:
  int shredded = 0;
  void OnTriggerEnter(Collider* other) override {
    ++shredded;
    Object::DestroyImmediate(other->gameObject());
  }
};

class Counter : public Behaviour {
 public:
  // The count lives outside the component, so it can still be read after the component is
  // destroyed. Whatever it points to must outlive the last callback.
  explicit Counter(int* count) : count_(count) {}
  void OnTriggerEnter(Collider*) override { ++*count_; }
  void OnTriggerStay(Collider*) override { ++*count_; }

 private:
  int* count_;
};

class InheritedRecorder : public ContactRecorder {};  // declares no callback of its own

enum class Late { Add, AddInherited, DestroyOne };

// At the twelfth step, mid-overlap, changes who listens on the target.
class ListenerChanger : public Behaviour {
 public:
  ListenerChanger(GameObject* target, Late late) : target_(target), late_(late) {}
  void FixedUpdate() override {
    // The twelfth step is when the Driver has the mover at x = 0, so the overlap is already under
    // way.
    if (++step_ != 12) return;
    switch (late_) {
      case Late::Add: added = target_->AddComponent<ContactRecorder>(); break;
      case Late::AddInherited: added = target_->AddComponent<InheritedRecorder>(); break;
      case Late::DestroyOne:
        // Noted before the destroy, so that an equal count at the end proves the counter was never
        // called again.
        countAtDestroy = count;
        Object::DestroyImmediate(target_->GetComponent<Counter>());
        break;
    }
  }
  ContactRecorder* added = nullptr;
  int count = 0;
  int countAtDestroy = -1;

 private:
  GameObject* target_;
  Late late_;
  int step_ = 0;
};

TEST(ContactCallbacksTest, ListenersAddedOrRemovedMidOverlapAreHeardFromThatStepOn) {
  const struct {
    Late late;
    // No TriggerEnter: the pair began before this listener existed, so it joins at the stay.
    const char* added;  // the late listener's callbacks, runs folded
  } cases[] = {{Late::Add, "TriggerStay+ TriggerExit"},
               {Late::AddInherited, "TriggerStay+ TriggerExit"},
               {Late::DestroyOne, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.late));
    StepWorld w;
    // Nobody listens to the pair until the change, except when one of two listeners goes.
    GameObject* target = MakeBox("target", {0, 0, 0}, Vector3::one(), true);
    GameObject* mover = MakeBox("mover", {-3, 0, 0});
    AddBody(mover, true);
    GameObject::Create("driver")->AddComponent<Driver>(mover, Action::None);
    auto* changer = GameObject::Create("changer")->AddComponent<ListenerChanger>(target, c.late);
    ContactRecorder* kept = nullptr;
    if (c.late == Late::DestroyOne) {
      // The counter writes into the changer, which sits on another object and therefore survives
      // the counter's removal from the target.
      target->AddComponent<Counter>(&changer->count);
      kept = target->AddComponent<ContactRecorder>();
    }

    w.Steps(30);

    if (c.added) {
      ASSERT_NE(changer->added, nullptr);
      EXPECT_EQ(changer->added->Summary(), c.added);
    } else {
      // The counter must have been heard before it went, or the equality below would prove
      // nothing.
      EXPECT_GT(changer->countAtDestroy, 0);
      EXPECT_EQ(changer->count, changer->countAtDestroy);
      EXPECT_EQ(kept->Summary(), "TriggerEnter TriggerStay+ TriggerExit");
    }
  }
}

// A trigger box against a box is answered by the boxes' overlap at this step: a pair that parts,
// however little and in whichever direction, exits in that step.
struct PartingCase {
  const char* name;
  Vector3 overlapping;  // the sensor's position, touching the wall at the origin
  Vector3 parted;       // and where it goes next
  float turn;           // degrees about y at the first position, square to the wall at the second
};

TEST(ContactCallbacksTest, ATriggerBoxThatPartsFromABoxExitsInThatStep) {
  // Two unit boxes part at 1 along an axis, so 0.995 overlaps by 0.005 and 1.005 leaves a gap of
  // the same width. Turned by 45 degrees the sensor reaches about 0.707 instead of 0.5, so at 1.2
  // it still touches the wall (0.5 + 0.707 = 1.207), and turning it square leaves 0.2 between
  // them.
  const PartingCase cases[] = {
      {"away along the overlap", {0.995f, 0, 0}, {1.005f, 0, 0}, 0},
      // Less overlap across x than along y: sliding off in y parts them across their shallower side.
      {"sideways by a hair", {0.995f, 0.99f, 0}, {0.995f, 1.005f, 0}, 0},
      {"a corner in, turned square", {1.2f, 0, 0}, {1.2f, 0, 0}, 45},
  };
  for (const PartingCase& c : cases) {
    StepWorld w;
    MakeBox("wall", {0, 0, 0});
    GameObject* sensor = MakeBox("sensor", c.overlapping, Vector3::one(), true);
    AddBody(sensor, true);
    sensor->transform()->SetRotation(Quaternion::Euler(0, c.turn, 0));
    auto* log = sensor->AddComponent<ContactRecorder>();
    w.Steps(2);
    EXPECT_EQ(log->Summary(), "TriggerEnter TriggerStay") << c.name;
    sensor->transform()->SetPosition(c.parted);
    sensor->transform()->SetRotation(Quaternion::identity());
    w.Steps(2);
    // An exit one step late would add another stay and fold into "TriggerStay+", so the missing
    // plus sign is what pins the step.
    EXPECT_EQ(log->Summary(), "TriggerEnter TriggerStay TriggerExit") << c.name;
  }
}

// A static trigger moved by script now and then, and left to rest between the moves (longer
// than the pose sync keeps a recently moved object's box fresh): every move is heard at once.
TEST(ContactCallbacksTest, AStaticTriggerMovedNowAndThenReportsEachMove) {
  StepWorld w;
  GameObject* body = MakeBox("body", {0, 0, 0});
  AddBody(body, true);
  GameObject* gate = MakeBox("gate", {-3, 0, 0}, Vector3::one(), true);
  auto* log = gate->AddComponent<ContactRecorder>();
  // Returns what was heard up to the first step after the move. Callbacks from the rest that
  // follows show up only in the next call's result.
  auto moveTo = [&](float x, int rest) {
    gate->transform()->SetPosition({x, 0, 0});
    w.Steps(1);
    const std::string seen = log->Summary();
    w.Steps(rest);
    return seen;
  };
  // Every third step towards the body, then resting on it, then away, then back.
  EXPECT_EQ(moveTo(-2.25f, 2), "");
  EXPECT_EQ(moveTo(-1.5f, 2), "");
  // The gap closes at a distance of 1: -1.5 is still clear of the body, while -0.75 overlaps it by
  // 0.25.
  EXPECT_EQ(moveTo(-0.75f, 2), "TriggerEnter");
  EXPECT_EQ(moveTo(0, 200), "TriggerEnter TriggerStay+");
  EXPECT_EQ(moveTo(10, 200), "TriggerEnter TriggerStay+ TriggerExit");
  EXPECT_EQ(moveTo(0.5f, 1), "TriggerEnter TriggerStay+ TriggerExit TriggerEnter");
  RaycastHit hit;
  // At x = 0.5 the gate spans 0 to 1 and the body only -0.5 to 0.5, so a ray down at 0.8 can meet
  // the gate alone. Queries must find the moved trigger too, and Collide lets the ray report
  // triggers.
  ASSERT_TRUE(Physics::Raycast({0.8f, 5, 0}, {0, -1, 0}, hit, 10, LayerMask::Everything(), QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider()->gameObject(), gate);
}

TEST(ContactCallbacksTest, ACallbackMayDestroyTheOtherSide) {
  StepWorld w;
  auto* shredder = MakeBox("shredder", {0, 0, 0}, Vector3::one(), true)->AddComponent<Shredder>();
  int moverCalls = 0;
  GameObject* mover = MakeBox("mover", {0, 0, 0});
  AddBody(mover, true);
  mover->AddComponent<Counter>(&moverCalls);
  // Taken while the mover is alive, so its destruction can be checked without touching the raw
  // pointer.
  Ref<GameObject> moverRef(mover);

  w.Steps(5);

  EXPECT_EQ(shredder->shredded, 1);
  EXPECT_FALSE(moverRef);
  EXPECT_EQ(moverCalls, 0);  // its side of the same event was dropped with it
}

}  // namespace
}  // namespace engine::testing
