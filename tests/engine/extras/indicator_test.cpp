/*
 * Checks the geometry that turns a target's screen point into an arrow position and angle, and the
 * bookkeeping that decides which targets are shown. The table runs one placement function over
 * points inside, outside and behind the view, and the tests after it feed a centre and bounds in
 * directly. The component tests rely on the list of enabled targets belonging to the current
 * world, so they build a TestWorld first, while the pure math needs none.
 */
#include "engine/extras/indicator/indicator_math.h"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/object/game_object.h"
#include "engine/extras/indicator/indicator_target.h"
#include "engine/extras/indicator/off_screen_indicator.h"
#include "engine/render/camera/camera.h"
#include "tests/engine/core/math/math_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

struct PlaceCase {
  const char* label;
  Vector3 screenPoint;  // z < 0: behind the camera
  bool onScreen;
  // The offset from the screen centre is shrunk until it meets the inset edge, keeping its
  // direction. For (1500, 1250) the offset from (500, 250) is (1000, 1000); the inset half size is
  // 450 x 200, so y limits it, the scale is 0.2 and the result is (700, 450).
  Vector2 position;
  // Degrees counter-clockwise from +x, taken about the screen centre. Behind the camera the offset
  // is negated first: (600, 300, -10) gives (-100, -50) instead of (100, 50), hence -153.43 rather
  // than 26.57.
  float angle;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its label instead
// of raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.label; }

// A 1000 x 500 screen with a 50 px margin: the edge is x in [50, 950], y in [50, 450].
const PlaceCase kPlaces[] = {
    {"on screen stays put", {600, 300, 10}, true, {600, 300}, 26.5651f},
    {"right of the screen", {2000, 250, 10}, false, {950, 250}, 0},
    {"up-right hits the top edge first", {1500, 1250, 10}, false, {700, 450}, 45},
    {"left of the screen", {-500, 250, 10}, false, {50, 250}, 180},
    {"below the screen", {500, -1000, 5}, false, {500, 50}, -90},
    {"on the very edge counts as off", {0, 250, 10}, false, {50, 250}, 180},
    {"behind and mirrored onto the screen", {600, 300, -10}, false, {100, 50}, -153.4349f},
    {"behind, mirrored off the right", {2000, 250, -10}, false, {50, 250}, 180},
    {"straight behind points down", {500, 250, -3}, false, {500, 50}, -90},
};

class IndicatorPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(IndicatorPlaceTest, ClampsToTheInsetEdge) {
  const PlaceCase& c = GetParam();
  const IndicatorPlacement p = IndicatorMath::Place(c.screenPoint, {1000, 500}, 50);
  EXPECT_EQ(p.onScreen, c.onScreen);
  // The on-screen test takes no margin, so it works with the full 1000 x 500 area and must still
  // agree with the placement.
  EXPECT_EQ(IndicatorMath::IsOnScreen(c.screenPoint, {1000, 500}), c.onScreen);
  EXPECT_NEAR(p.position.x, c.position.x, 1e-3f);
  EXPECT_NEAR(p.position.y, c.position.y, 1e-3f);
  EXPECT_NEAR(p.angle, c.angle, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, IndicatorPlaceTest, ::testing::ValuesIn(kPlaces), [](const auto& info) {
  std::string name = info.param.label;
  // Parameter names may hold only letters, digits and underscores, and must be unique within the
  // suite. The cast matters because isalnum is undefined for negative char values.
  for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(IndicatorMathTest, ClampToEdgeTakesCentreAndBoundsAsGiven) {
  // Bounds given directly: here 90% of the centre.
  const Vector2 centre{540, 960};
  // Bounds are half extents measured from the centre, so the top edge lies at 960 + 864 = 1824.
  const Vector2 bounds{486, 864};
  const IndicatorPlacement p = IndicatorMath::ClampToEdge({540, 5000, 20}, centre, bounds);
  EXPECT_NEAR(p.position.x, 540, 1e-3f);
  EXPECT_NEAR(p.position.y, 960 + 864, 1e-3f);
  EXPECT_NEAR(p.angle, 90, 1e-4f);
  EXPECT_NEAR(IndicatorMath::ArrowAngle({540, 0, -20}, centre), 90, 1e-4f);  // below, but behind
  EXPECT_FLOAT_EQ(IndicatorMath::Distance({0, 0, 0}, {3, 4, 12}), 13);
}

TEST(IndicatorTargetTest, EnabledTargetsInEnablingOrder) {
  TestWorld tw;
  auto* a = GameObject::Create("goal")->AddComponent<IndicatorTarget>();
  auto* b = GameObject::Create("end")->AddComponent<IndicatorTarget>();
  b->SetColor(Color::green());
  b->transform()->SetPosition({0, 0, 30});
  EXPECT_EQ(IndicatorTarget::Enabled(), (std::vector<IndicatorTarget*>{a, b}));
  a->gameObject()->SetActive(false);
  EXPECT_EQ(IndicatorTarget::Enabled(), (std::vector<IndicatorTarget*>{b}));
  a->gameObject()->SetActive(true);
  // Reactivating a puts it behind b: the order follows the latest enabling, not creation.
  EXPECT_EQ(IndicatorTarget::Enabled(), (std::vector<IndicatorTarget*>{b, a}));
  Object::DestroyImmediate(b->gameObject());
  EXPECT_EQ(IndicatorTarget::Enabled(), (std::vector<IndicatorTarget*>{a}));
  EXPECT_FLOAT_EQ(a->DistanceFrom({0, 0, -5}), 5);
}

TEST(OffScreenIndicatorTest, ItsFirstTargetIsTheOldestEnabledAndNoneWithoutTargets) {
  TestWorld tw;
  auto* indicator = GameObject::Create("hud")->AddComponent<OffScreenIndicator>();
  EXPECT_EQ(indicator->FirstTarget(), nullptr);
  auto* a = GameObject::Create("parcel")->AddComponent<IndicatorTarget>();
  auto* b = GameObject::Create("customer")->AddComponent<IndicatorTarget>();
  EXPECT_EQ(indicator->FirstTarget(), a);
  EXPECT_EQ(indicator->targets(), (std::vector<IndicatorTarget*>{a, b}));
  // Disabling the component is enough to drop the target; its object stays active.
  a->SetEnabled(false);
  EXPECT_EQ(indicator->FirstTarget(), b);
  Object::DestroyImmediate(b->gameObject());
  EXPECT_FALSE(indicator->HasTarget());
}

TEST(OffScreenIndicatorTest, TheArrowAngleIsInRadiansForTheCentreAndBoundsGiven) {
  const Vector3 centre{270, 480, 0};
  const Vector3 bounds = centre * 0.9f;
  EXPECT_NEAR(OffScreenIndicator::ArrowAngle({270, 2000, 10}, centre, bounds), Mathf::PI / 2, 1e-5f);
  EXPECT_NEAR(OffScreenIndicator::ArrowAngle({-900, 480, 10}, centre, bounds), Mathf::PI, 1e-5f);
  // The point is 1520 above the centre, but a negative z flips the offset, so the arrow points
  // down.
  EXPECT_NEAR(OffScreenIndicator::ArrowAngle({270, 2000, -10}, centre, bounds), -Mathf::PI / 2, 1e-5f);  // behind
  // The offset (100, 100) lies inside the 243 x 432 bounds, and the angle is still the plain
  // direction from the centre.
  EXPECT_NEAR(OffScreenIndicator::ArrowAngle({370, 580, 10}, centre, bounds), Mathf::PI / 4, 1e-5f);
}

TEST(OffScreenIndicatorTest, AScreenPositionComesThroughTheCamera) {
  TestWorld tw;
  GameObject* eye = GameObject::Create("eye");
  auto* camera = eye->AddComponent<Camera>();
  const Vector3 ahead{0, 0, 10};
  EXPECT_EQ(OffScreenIndicator::ScreenPosition(camera, ahead), camera->WorldToScreenPoint(ahead));
  // Without a camera the result is the zero vector, so callers cannot tell it from a real point at
  // the origin.
  EXPECT_EQ(OffScreenIndicator::ScreenPosition(nullptr, ahead), Vector3::zero());
}

}  // namespace
}  // namespace engine::testing
