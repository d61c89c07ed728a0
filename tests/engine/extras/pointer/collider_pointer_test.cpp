/*
 * Feeds scripted pointer input through simulated frames and checks which object receives the mouse
 * callbacks. The fixture places a camera at z = -10 facing the origin, so a press at the screen
 * centre picks along the z axis. Targets append their name and the event to one shared list, which
 * lets a single comparison check both receiver and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/api/application.h"
#include "engine/extras/pointer/collider_pointer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera/camera.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

class MouseTrace : public Behaviour {
 public:
  // Must be set before the first callback, since the handlers use it unchecked; Target() does so
  // right after adding the component.
  std::vector<std::string>* trace = nullptr;
  void OnMouseDown() override { trace->push_back(gameObject()->name() + ".down"); }
  void OnMouseDrag() override { trace->push_back(gameObject()->name() + ".drag"); }
  void OnMouseUp() override { trace->push_back(gameObject()->name() + ".up"); }
};

class ColliderPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});  // looking along +z at the origin
    ColliderPointerSystem::Ensure();
  }
  template <class C>
  GameObject* Target(const std::string& name, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<C>();
    go->AddComponent<MouseTrace>()->trace = &trace;
    return go;
  }
  Vector2 Centre() const { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }
  TestWorld tw;
  Camera* camera = nullptr;
  std::vector<std::string> trace;
};

TEST_F(ColliderPointerTest, PressDragAndReleaseGoToThePressedObjectWherever) {
  Target<BoxCollider>("box", {0, 0, 5});
  // The press lands on frame 2 over the box. The pointer then moves to (10, 10), away from it, so
  // the drag and release events can only come from remembering the pressed object.
  tw.input().Down(2, 0, Centre()).Move(3, 0, {10, 10}).Up(5, 0, {10, 10});
  tw.Step(6);
  // The release is seen on frame 5; the mouse is held on frames 3 and 4.
  EXPECT_EQ(trace, (std::vector<std::string>{"box.down", "box.drag", "box.drag", "box.up"}));
}

TEST_F(ColliderPointerTest, TheNearestColliderIsPressedAnd2DCollidersCount) {
  // The camera is at z = -10, so this box is centred 30 units away and the 2D one only 10.
  Target<BoxCollider>("far", {0, 0, 20});
  Target<BoxCollider2D>("flat", {0, 0, 0});
  tw.input().Tap(2, Centre());
  tw.Step(4);
  // Stops the test here when nothing was recorded, because front() and back() on an empty vector
  // are undefined.
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "flat.down");
  EXPECT_EQ(trace.back(), "flat.up");
}

TEST_F(ColliderPointerTest, NothingUnderThePointerAndIgnoreRaycast) {
  GameObject* hidden = Target<BoxCollider>("hidden", {0, 0, 5});
  // Layer 2 is left out of picking, so this box gets no events although it sits straight ahead.
  hidden->SetLayer(2);
  Target<BoxCollider>("aside", {50, 0, 5});
  tw.input().Tap(2, Centre());
  tw.Step(4);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace engine::testing
