#include <gtest/gtest.h>

#include "content/content.h"
#include "content/templates/traffic.h"
#include "content/templates/vehicle_looks.h"
#include "content/templates/vehicles.h"
#include "engine/core/world/world.h"
#include "engine/physics/collider.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace engine;

// The wheels roll with the distance the holder travels along its forward axis: a quarter turn
// for a quarter of the circumference, back again when it backs up, none while it stands.
TEST(WheelSpinTest, TurnsTheWheelsByTheDistanceDriven) {
  engine::testing::TestWorld tw;
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // driving along +x
  VehicleLook look;
  look.paint = std::make_shared<Material>("Paint");
  BuildVehicleLook(holder->transform(), look);
  auto* spin = holder->GetComponent<WheelSpin>();
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(spin->wheels.size(), 4u);
  tw.Step();
  const float quarter = 3.14159265f * spin->radius / 2;
  struct Case {
    float move;  // along +x
    float angle;
  } cases[] = {{quarter, 90}, {0, 90}, {-quarter, 0}, {0, 0}};
  for (const Case& c : cases) {
    holder->transform()->SetPosition(holder->transform()->position() + Vector3{c.move, 0, 0});
    tw.Step();
    EXPECT_NEAR(spin->angle, c.angle, 0.05f) << "after moving " << c.move;
  }
  // A sideways move turns nothing.
  holder->transform()->SetPosition(holder->transform()->position() + Vector3{0, 0, 1});
  tw.Step();
  EXPECT_NEAR(spin->angle, 0, 0.05f);
}

// The looks add renderers only: every collider of a vehicle and a traffic car is one the
// template sets up on purpose, none comes with a wheel, cabin or chassis.
TEST(VehicleLooksTest, AddNoCollider) {
  engine::testing::TestWorld tw;
  RegisterContent(tw.world());
  for (const std::string& name : {VehicleTemplateName("car01"), VehicleTemplateName("van01"), VehicleTemplateName("scooter01"),
                                 TrafficCarTemplateName("sedan"), TrafficCarTemplateName("van")}) {
    const Template* tmpl = tw.world().templates().Find(name);
    ASSERT_NE(tmpl, nullptr) << name;
    GameObject* go = GameObject::Create(name);
    tmpl->Build(*go);
    for (Collider* collider : go->GetComponentsInChildren<Collider>(true)) {
      const std::string owner = collider->gameObject()->name();
      EXPECT_EQ(owner.find("Wheel"), std::string::npos) << name << ": " << owner;
      EXPECT_NE(owner, "Chassis") << name;
      EXPECT_NE(owner, "Model") << name;
      EXPECT_NE(owner, "Cabin") << name;
    }
    Object::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace content
