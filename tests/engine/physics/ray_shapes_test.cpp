#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/detail/query_reference.h"
#include "tests/engine/physics/physics_test_support.h"

namespace engine::testing {
namespace {

// Ray queries walk the broadphase on their own and test boxes and spheres exactly; Bullet's own
// walk and generic convex cast are the reference they must agree with: the same colliders in
// the same order, at the same distances. The generic cast stops once within 1 cm of the surface,
// which on a grazing ray or near an edge puts its point a few cm off the exact one, and its
// normal there is a blend of the faces' (the exact one is the face's entered), so distances are
// compared within that slack and normals only for their direction. A ray exactly along an edge
// may touch or miss on either path, so the table's rays keep off the edges.
constexpr float kGenericSlack = 0.05f;
class RayShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* turned = MakeBox("turned", {0, 0, 10}, {2, 1, 3});
    turned->transform()->SetRotation(Quaternion::Euler(20, 35, 10));
    turned->transform()->SetLocalScale({1.5f, 2, 0.5f});
    GameObject* offset = MakeBox("offset", {4, 0, 10});
    offset->GetComponent<BoxCollider>()->SetCenter({0.5f, 0, 0});
    offset->SetLayer(8);
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({-4, 0, 10});
    ball->transform()->SetLocalScale({1, 2, 1});
    ball->AddComponent<SphereCollider>()->SetRadius(0.8f);
    GameObject* pill = GameObject::Create("pill");
    pill->transform()->SetPosition({-8, 0, 10});
    pill->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3);
    MakeBox("zone", {0, 0, 20}, {3, 3, 1}, true)->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    GameObject* bubble = GameObject::Create("bubble");
    bubble->transform()->SetPosition({4, 0, 20});
    auto* sphere = bubble->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    sphere->SetIsTrigger(true);
    MakeBox("twinA", {8, 0, 10});
    MakeBox("twinB", {8, 0, 10});
    auto* quad = GameObject::Create("quad")->AddComponent<MeshCollider>();
    quad->transform()->SetPosition({0, 0, 30});
    quad->SetMesh({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}}, {0, 1, 2, 0, 2, 3});
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition({0, 5, 10});
    AddBody(car, true);
    MakeBox("front", {0, 5, 12}, Vector3::one(), false, car->transform());
    // A crowd, for a deeper tree to walk.
    for (int i = 0; i < 64; ++i) {
      GameObject* cell = MakeBox("cell" + std::to_string(i), {1.5f * static_cast<float>(i % 8) - 6.2f, -3,
                                                              40.3f + 1.5f * static_cast<float>(i / 8)});
      cell->SetLayer(3);
    }
    // Colliders left alone for two steps rest in the broadphase's fixed set.
    w.Steps(3);
  }

  // Every query of one ray, on both paths.
  void Compare(Vector3 origin, Vector3 direction) {
    const LayerMask masks[] = {LayerMask::Everything(), LayerMask::Of({8}), LayerMask::Of({0}), LayerMask::Of({3}),
                               LayerMask::Of({0, 8})};
    const QueryTriggerInteraction triggers[] = {QueryTriggerInteraction::Collide, QueryTriggerInteraction::Ignore};
    const float reaches[] = {Mathf::Infinity, 10.5f, 0.75f};
    PhysicsWorld& physics = w.tw->System<PhysicsWorld>();
    for (LayerMask mask : masks) {
      for (QueryTriggerInteraction t : triggers) {
        for (float reach : reaches) {
          SCOPED_TRACE(::testing::Message()
                       << "mask " << mask.value << " triggers " << static_cast<int>(t) << " reach " << reach);
          detail::UseGenericRayTests(physics, true);
          const std::vector<RaycastHit> expected = Physics::RaycastAll(origin, direction, reach, mask, t);
          RaycastHit expectedNearest;
          const bool expectedAny = Physics::Raycast(origin, direction, expectedNearest, reach, mask, t);
          detail::UseGenericRayTests(physics, false);
          const std::vector<RaycastHit> actual = Physics::RaycastAll(origin, direction, reach, mask, t);
          RaycastHit nearest;
          const bool any = Physics::Raycast(origin, direction, nearest, reach, mask, t);

          ASSERT_EQ(Names(actual), Names(expected));
          for (size_t i = 0; i < actual.size(); ++i) Same(actual[i], expected[i], direction);
          ASSERT_EQ(any, expectedAny);
          if (any) Same(nearest, expectedNearest, direction);
          if (!expected.empty()) ++hits;
        }
      }
    }
  }

  static std::string Names(const std::vector<RaycastHit>& hits) {
    std::string out;
    for (const RaycastHit& h : hits) out += (out.empty() ? "" : " ") + h.collider()->gameObject()->name();
    return out;
  }

  static void Same(const RaycastHit& actual, const RaycastHit& expected, Vector3 direction) {
    EXPECT_EQ(actual.collider(), expected.collider());
    EXPECT_EQ(actual.rigidbody(), expected.rigidbody());
    EXPECT_NEAR(actual.distance, expected.distance, kGenericSlack);
    EXPECT_TRUE(Near(actual.point, expected.point, kGenericSlack));
    EXPECT_NEAR(actual.normal.magnitude(), 1, 1e-4f);
    EXPECT_LE(Vector3::Dot(actual.normal, direction), 0);
  }

  StepWorld w;
  int hits = 0;
};

TEST_F(RayShapes, ExactTestsAgreeWithTheGenericCast) {
  // Rays from a few places toward every collider, through its middle and off it, and from just
  // inside it.
  const Vector3 targets[] = {{0, 0, 10}, {4.5f, 0, 10}, {-4, 0, 10}, {-8, 0, 10}, {0, 0, 20},
                             {4, 0, 20}, {8, 0, 10},    {0, 0, 30},  {0, 5, 12}};
  const Vector3 origins[] = {{0, 0, 0}, {3, 2, -1}, {-2, -1, 1}, {9, 6, 25}};
  const Vector3 aims[] = {{0, 0, 0}, {0.4f, 0.3f, 0}, {-0.7f, 0.2f, 0.1f}, {0.3f, -0.9f, 0.2f}};
  for (Vector3 target : targets) {
    for (Vector3 aim : aims) {
      for (Vector3 origin : origins) {
        SCOPED_TRACE(::testing::Message()
                     << "from (" << origin.x << ", " << origin.y << ", " << origin.z << ") to (" << target.x + aim.x
                     << ", " << target.y + aim.y << ", " << target.z + aim.z << ")");
        Compare(origin, target + aim - origin);
      }
      SCOPED_TRACE(::testing::Message() << "from inside (" << target.x << ", " << target.y << ", " << target.z << ")");
      Compare(target + aim * 0.2f, aim + Vector3{0, 0, 1});
    }
  }
  EXPECT_GT(hits, 100);  // the table does reach the colliders
}

TEST_F(RayShapes, NamedCases) {
  struct Case {
    const char* name;
    Vector3 origin, direction;
    const char* hits;  // RaycastAll on the exact path
  };
  const Case cases[] = {
      {"twins at equal distance, in creation order", {8, 0, 0}, {0, 0, 1}, "twinA twinB"},
      {"inside the turned box: not hit", {0, 0, 10}, {0, 0, 1}, "zone quad"},
      {"a trigger sphere and a mesh", {4, 0, 0}, {0, 0, 1}, "offset bubble"},
      {"down onto the body's box", {0, 9, 12}, {0, -1, 0}, "front"},
      {"grazing the capsule", {-10, 0.5f, 10.5f}, {1, 0, 0}, "ball turned"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Physics::RaycastAll(c.origin, c.direction)), c.hits);
    Compare(c.origin, c.direction);
  }
}

// Where the answer is known, the exact tests give it to float precision.
TEST_F(RayShapes, ExactAnswersOnFacesAndSpheres) {
  struct Case {
    const char* name;
    Vector3 origin, direction;
    const char* collider;
    float distance;
    Vector3 normal;
  };
  const float s = 0.70710678f;
  const Case cases[] = {
      {"the zone's turned thin face", {-3, 0, 17}, {s, 0, s}, "zone", 4.24264069f - 0.5f, {-s, 0, -s}},
      {"the offset box's centre, not its object", {4, 3, 10}, {0, -1, 0}, "offset", 2.5f, {0, 1, 0}},
      {"the ball scaled by its largest axis", {-4, 0, 5}, {0, 0, 1}, "ball", 5 - 1.6f, {0, 0, -1}},
      {"the ball off its middle", {-4, 0.96f, 5}, {0, 0, 1}, "ball", 5 - 1.28f, {0, 0.6f, -0.8f}},
      {"the bubble from above", {4, 3, 20}, {0, -1, 0}, "bubble", 2, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(c.origin, c.direction, hit, 100, LayerMask::Everything(), QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider()->gameObject()->name(), c.collider);
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    EXPECT_TRUE(Near(hit.point, c.origin + c.direction * c.distance, 1e-5f));
    EXPECT_TRUE(Near(hit.normal, c.normal, 1e-5f));
  }
}

// One-layer ray queries take the colliders from lists of their own by layer, the resting ones and
// the moving ones, which a change between two queries must not leave behind: each change is
// checked at once, after a step, after two more (a driven collider still moving), and once its
// colliders rest again.
TEST_F(RayShapes, ChangesBetweenQueries) {
  auto find = [](const char* name) { return GameObject::Find(name); };
  GameObject* offset = find("offset");  // found while active only
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void()> drive = nullptr;  // before each of the next three steps
  };
  // The car and a trigger it carries on the road's layer, into the rays from (4, 0, 0) along z.
  auto driveCar = [&] {
    Transform* car = find("car")->transform();
    const Vector3 at = car->position();
    car->SetPosition(at.y > 0 ? Vector3{4, 0, 2} : at + Vector3{0, 0, 0.5f});
  };
  const Case cases[] = {
      {"a resting collider destroyed", [&] { Object::DestroyImmediate(find("twinA")); }},
      {"switched off", [&] { offset->SetActive(false); }},
      {"switched on again", [&] { offset->SetActive(true); }},
      {"a static moved by script",
       [&] {
         find("ball")->transform()->SetPosition({8, 0, 11});
         Physics::SyncTransforms();
       }},
      {"re-layered", [&] { find("twinB")->SetLayer(8); }},
      {"a cell re-layered onto the road's layer", [&] { find("cell9")->SetLayer(0); }},
      {"added between queries", [&] { MakeBox("late", {8, 0, 12})->SetLayer(8); }},
      {"a resting collider on the road's layer moved: woken, then at rest",
       [&] { offset->transform()->SetPosition({4, 0, 9}); }},
      {"a car driven on the road's layer, then parked",
       [&] {
         find("front")->SetLayer(8);
         MakeBox("sensor", {0, 5, 14}, Vector3::one(), true, find("car")->transform())->SetLayer(8);
       },
       driveCar},
      {"the parked car driven again", [] {}, driveCar},
      {"a moving trigger destroyed and another made in its place",
       [&] {
         driveCar();
         w.Steps(1);
         Transform* car = find("car")->transform();
         // A little past where the sensor was, so that it never ties with the offset box.
         const Vector3 at = find("sensor")->transform()->position() + Vector3{0, 0, 0.25f};
         Object::DestroyImmediate(find("sensor"));
         MakeBox("spare", at, Vector3::one(), true, car)->SetLayer(8);
       },
       driveCar},
  };
  const Vector3 origins[] = {{8, 0, 0}, {4, 0, 0}, {-4, 0, 0}, {8, 3, 11}, {-4.7f, -3, 40}};
  const Vector3 aims[] = {{0, 0, 1}, {0.05f, 0, 1}, {0, -1, 0.1f}, {1, 0, 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    for (int pass = 0; pass < 4; ++pass) {
      SCOPED_TRACE(::testing::Message() << "pass " << pass);
      for (Vector3 origin : origins) {
        for (Vector3 aim : aims) Compare(origin, aim);
      }
      for (int step = 0; step < (pass == 0 ? 1 : 2); ++step) {
        if (c.drive && pass < 2) c.drive();
        w.Steps(1);
      }
    }
  }
  EXPECT_EQ(Names(Physics::RaycastAll({8, 0, 0}, {0, 0, 1}, 20, LayerMask::Of({8}))), "twinB late");
  EXPECT_EQ(Names(Physics::RaycastAll({4, 0, 0}, {0, 0, 1}, 20, LayerMask::Of({8}))), "front offset spare");
  EXPECT_GT(hits, 50);
}

}  // namespace
}  // namespace engine::testing
