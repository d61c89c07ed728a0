/*
 * Feeds the physics world shapes, queries, poses and body inputs that are empty, zero, negative or
 * NaN, and checks that they have no effect and leave the rest of the world running. Each test also
 * shows that valid input works in the same place, or starts from a known good state, so that
 * "nothing happened" means something. Warnings are counted in the TestWorld's log through
 * CountLines, because repeated bad input must not flood it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/engine/physics/physics_test_support.h"

namespace engine::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Counts log lines containing the text anywhere, so a part of the message is enough to search for.
int CountLines(TestWorld& tw, const std::string& text) {
  int n = 0;
  for (const LogLine& line : tw.log().Snapshot()) n += line.message.find(text) != std::string::npos;
  return n;
}

TEST(DegenerateInputTest, InertShapesGiveNoHitsAndNoContacts) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> make;
  };
  const Case cases[] = {
      {"box of size zero", [](GameObject* go) { go->AddComponent<BoxCollider>()->SetSize(Vector3::zero()); }},
      {"box of NaN size", [](GameObject* go) { go->AddComponent<BoxCollider>()->SetSize({kNaN, 1, 1}); }},
      {"sphere of radius zero", [](GameObject* go) { go->AddComponent<SphereCollider>()->SetRadius(0); }},
      {"sphere of negative radius", [](GameObject* go) { go->AddComponent<SphereCollider>()->SetRadius(-1); }},
      {"capsule of NaN radius", [](GameObject* go) { go->AddComponent<CapsuleCollider>()->SetRadius(kNaN); }},
      {"mesh without triangles", [](GameObject* go) { go->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}}, {}); }},
      {"mesh with bad indices",
       [](GameObject* go) { go->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7, -1, 0, 1}); }},
      {"mesh without a mesh", [](GameObject* go) { go->AddComponent<MeshCollider>(); }},
      {"convex mesh of one point",
       [](GameObject* go) {
         auto* m = go->AddComponent<MeshCollider>();
         // Made convex before the mesh is set, so the single point is taken as a convex shape and
         // not as a list of triangles.
         m->SetConvex(true);
         m->SetMesh({{0, 0, 0}}, {});
       }},
      {"box scaled to nothing",
       [](GameObject* go) {
         // The collider keeps its own default size here. Only the scale of the transform brings
         // the shape down to nothing.
         go->transform()->SetLocalScale(Vector3::zero());
         go->AddComponent<BoxCollider>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepWorld w;
    GameObject* odd = GameObject::Create("odd");
    c.make(odd);
    auto* log = odd->AddComponent<ContactRecorder>();
    // Sits right on the odd shape as a kinematic trigger, a pairing that would report to the odd
    // object's recorder if its shape had any extent.
    GameObject* probe = MakeBox("probe", {0, 0, 0}, Vector3::one(), true);
    AddBody(probe, true);

    w.Steps(3);

    EXPECT_TRUE(log->events.empty());
    // Ignoring triggers keeps the probe out of the way, so a hit could only come from the odd
    // shape.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10, LayerMask::Everything(), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(odd->GetComponent<Collider>()->bounds().size(), Vector3::zero());
  }
}

TEST(DegenerateInputTest, DegenerateQueriesHitNothing) {
  StepWorld w;
  MakeBox("box", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));  // the box is there to be missed
  struct Case {
    const char* name;
    // Returns true if anything was found, which lets boolean queries and those returning lists
    // share one check.
    std::function<bool()> query;
  };
  const Case cases[] = {
      {"zero direction", [] { return Physics::Raycast({0, 0, 0}, Vector3::zero()); }},
      {"NaN origin", [] { return Physics::Raycast({kNaN, 0, 0}, {0, 0, 1}); }},
      {"NaN direction", [] { return Physics::Raycast({0, 0, 0}, {0, kNaN, 1}); }},
      {"negative distance", [] { return Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f); }},
      {"NaN distance", [] { return Physics::Raycast({0, 0, 0}, {0, 0, 1}, kNaN); }},
      {"mask of nothing", [] { return Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, LayerMask::Nothing()); }},
      {"RaycastAll zero direction", [] { return !Physics::RaycastAll({0, 0, 0}, Vector3::zero()).empty(); }},
      {"overlap of radius zero", [] { return !Physics::OverlapSphere({0, 0, 5}, 0).empty(); }},
      {"overlap of NaN centre", [] { return !Physics::OverlapSphere({0, kNaN, 5}, 1).empty(); }},
      {"overlap with no layer", [] { return !Physics::OverlapSphere({0, 0, 5}, 1, LayerMask::Nothing()).empty(); }},
      {"sphere cast of NaN radius",
       [] {
         // The cast needs somewhere to write a hit, but only its return value matters here.
         RaycastHit h;
         return Physics::SphereCast({0, 0, 0}, kNaN, {0, 0, 1}, h);
       }},
      {"sphere cast of zero direction",
       [] {
         RaycastHit h;
         return Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::zero(), h);
       }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.query()) << c.name;
}

TEST(DegenerateInputTest, ANonFinitePoseIsLeftOutWithOneWarning) {
  StepWorld w;
  GameObject* wall = MakeBox("wall", {0, 0, 5});
  GameObject* faller = MakeBox("faller", {3, 10, 0});
  AddBody(faller, false);
  GameObject* lost = MakeBox("lost", {-3, 10, 0});
  AddBody(lost, false);
  // Both bodies are simulated with good poses first, so the NaN reaches objects that are already
  // in the world.
  w.Steps(2);

  wall->transform()->SetPosition({kNaN, 0, 5});
  lost->transform()->SetPosition({0, kNaN, 0});
  w.Steps(20);

  // The ray would meet the wall at z = 4.5 if its old pose were still in use. The two falling
  // boxes are 3 units to either side and can't be hit instead.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  // Twenty steps pass with the bad pose in place, yet each object is reported once and not once a
  // step.
  EXPECT_EQ(CountLines(w.tw, "'wall' has a non-finite"), 1);
  EXPECT_EQ(CountLines(w.tw, "'lost' has a non-finite"), 1);
  const Vector3 p = faller->transform()->position();
  EXPECT_TRUE(std::isfinite(p.y) && p.y < 9.5f);  // the others go on as before
  EXPECT_TRUE(std::isnan(lost->transform()->position().y));  // not written back while out

  // A finite pose is all it takes to bring both back: the wall can be hit again and the body
  // resumes falling from y = 10.
  wall->transform()->SetPosition({0, 0, 5});
  lost->transform()->SetPosition({-3, 10, 0});
  w.Steps(5);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_LT(lost->transform()->position().y, 10.0f);
}

TEST(DegenerateInputTest, NonFiniteBodyInputIsIgnoredWithAWarning) {
  StepWorld w;
  // Gravity is off, so the velocity set below should still be there unchanged at the end.
  Rigidbody* body = AddBody(MakeBox("box", {0, 0, 0}), false, false);
  w.Steps(1);
  // A good, nonzero velocity goes in first, so that ignoring the NaN can be told apart from
  // resetting to zero.
  body->SetVelocity({1, 0, 0});
  body->SetVelocity({kNaN, 0, 0});
  body->AddForce({0, kNaN, 0}, ForceMode::Impulse);
  body->SetMass(kNaN);
  body->MovePosition({kNaN, 0, 0});
  w.Steps(2);
  EXPECT_TRUE(Near(body->velocity(), {1, 0, 0}, 1e-5f));
  EXPECT_FLOAT_EQ(body->mass(), 1.0f);
  // Four bad calls on the same body, to four different setters, add up to a single warning.
  EXPECT_EQ(CountLines(w.tw, "ignored a non-finite"), 1);
}

}  // namespace
}  // namespace engine::testing
