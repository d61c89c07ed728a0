#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "content/content.h"
#include "content/maps/map_visuals.h"
#include "content/templates/traffic.h"
#include "content/templates/vehicles.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/transform.h"
#include "engine/render/camera/camera.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/shared/vehicles.h"
#include "tests/harness/render_test_support.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace engine;
using engine::testing::Pixel;
using engine::testing::PixelAt;

// A lit or shaded material colour keeps its channels' proportions: light and ambient scale them
// all alike, but for the daylight's slight warmth.
bool IsShadeOf(Pixel p, Color material) {
  const float k[3] = {p.r / (255.0f * material.r), p.g / (255.0f * material.g), p.b / (255.0f * material.b)};
  const float lo = std::min({k[0], k[1], k[2]}), hi = std::max({k[0], k[1], k[2]});
  return std::max({p.r, p.g, p.b}) > 40 && hi < lo * 1.3f;
}

// The share of the pixels within `radius` of a screen point that are a shade of the colour.
float ShadeShare(const RgbaImage& image, Vector3 screen, Color material, int radius = 5) {
  int shade = 0, all = 0;
  for (int y = static_cast<int>(screen.y) - radius; y <= static_cast<int>(screen.y) + radius; ++y) {
    for (int x = static_cast<int>(screen.x) - radius; x <= static_cast<int>(screen.x) + radius; ++x) {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      ++all;
      shade += IsShadeOf(PixelAt(image, x, y), material);
    }
  }
  return all ? static_cast<float>(shade) / static_cast<float>(all) : 0.0f;
}

// Level 1 as `kerbsprint --screenshot shot.png --frames 120 --level 1` draws it, through the PNG.
class LevelRenderTest : public engine::testing::OffscreenRenderTest {};

TEST_F(LevelRenderTest, LevelOneShowsTheRoadAndTheVehicleInTheirMaterialColours) {
  engine::testing::TestWorld tw;
  tw->screen().width = 540;
  tw->screen().height = 960;
  RegisterContent(tw.world());
  StartGame(tw.world(), 1);
  tw.Step(120);
  // The HUD and the tutorial lie over the road; the level screens have a render test of their own.
  for (const char* name : {"HUDCanvas", "TutorialCanvas"}) {
    GameObject* canvas = GameObject::Find(name);
    ASSERT_NE(canvas, nullptr) << name;
    canvas->SetActive(false);
  }
  const RgbaImage image = RenderThroughPng(tw.world(), "level_render_test");
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);

  // Not blank and not one colour: a real picture has a great many distinct colours.
  std::set<uint32_t> colours;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    colours.insert(uint32_t(image.pixels[i]) << 16 | uint32_t(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
  }
  EXPECT_GT(colours.size(), 100u);

  game::Vehicles* vehicle = game::VehiclesManager::Instance()->spawnedVehicle.get();
  ASSERT_NE(vehicle, nullptr);
  Transform* chassis = vehicle->transform()->Find("Body/Chassis");
  ASSERT_NE(chassis, nullptr);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);

  // The chassis' back, which the chasing camera faces, is the body colour.
  const VehicleSpec& car = kVehicles[0];
  ASSERT_STREQ(car.vehicleID, kDefaultVehicleID);
  const Vector3 back = camera->WorldToScreenPoint(chassis->TransformPoint({0, 0, -1.1f}));
  EXPECT_GT(ShadeShare(image, back, Color(car.r, car.g, car.b, 1)), 0.8f) << "vehicle at " << back.x << "," << back.y;
  EXPECT_LT(ShadeShare(image, back, maps::kRoadColor), 0.2f);

  // Some way ahead of the vehicle, on its lane, lies the road.
  const Vector3 ahead = camera->WorldToScreenPoint(vehicle->transform()->TransformPoint({0, 0.02f, 5}));
  EXPECT_GT(ShadeShare(image, ahead, maps::kRoadColor), 0.8f) << "road at " << ahead.x << "," << ahead.y;
  EXPECT_LT(ShadeShare(image, ahead, Color(car.r, car.g, car.b, 1)), 0.2f);
}

// Level 2 as `kerbsprint --screenshot traffic.png --level 2 --frames 900` draws it: a traffic car
// waits at the red light ahead of the player, in its paint.
TEST_F(LevelRenderTest, LevelTwoShowsATrafficCarInItsPaint) {
  engine::testing::TestWorld tw({.seed = 1});
  tw->screen().width = 540;
  tw->screen().height = 960;
  RegisterContent(tw.world());
  StartGame(tw.world(), 2);
  tw.Step(900);
  const RgbaImage image = Render(tw.world());
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);

  int shown = 0;
  for (const auto& car : game::VehicleTrapsManager::Instance()->spawnedVehicles) {
    if (!car || !car->gameObject()->activeInHierarchy()) continue;
    const Transform* model = car->transform()->Find("Body/Holder/Model");
    ASSERT_NE(model, nullptr);
    const Vector3 screen = camera->WorldToScreenPoint(model->position());
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= image.width || screen.y >= image.height) continue;
    for (const TrafficCarSpec& spec : kTrafficCars) {
      if (car->vehicleID != spec.vehicleID) continue;
      ++shown;
      EXPECT_GT(ShadeShare(image, screen, Color(spec.r, spec.g, spec.b, 1)), 0.6f) << spec.vehicleID << " at " << screen.x << "," << screen.y;
    }
  }
  EXPECT_GE(shown, 1) << "no traffic car in view";
}

}  // namespace
}  // namespace content
