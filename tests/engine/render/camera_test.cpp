/*
 * Checks how a camera converts between world, viewport and screen points, and that its matrices
 * and frustum match its current settings. CameraWorld supplies a world with an 800 x 400 display
 * and one camera, and the expected values are worked out from that size. The conversion table runs
 * every row forwards and backwards through one test body. The last part reads the matrices once,
 * makes a single change and compares with matrices built afresh, so a kept value that was not
 * renewed shows up.
 */
#include "engine/render/camera/camera.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "engine/core/object/game_object.h"
#include "tests/engine/core/math/math_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

using math_test::Near;

// An 800 x 400 display: aspect 2 for a full-screen camera.
struct CameraWorld {
  // Declared before the camera so that the world exists by the time the constructor body creates
  // an object in it.
  TestWorld tw;
  Camera* camera;
  CameraWorld() {
    tw->screen().width = 800;
    tw->screen().height = 400;
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
  }
};

struct ConversionCase {
  const char* label;
  bool orthographic;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  Vector3 world;
  // Viewport x and y run from 0 to 1 across the view, starting at the bottom left.
  Vector3 viewport;  // z = depth along the view axis
};

// Perspective: fov 90, so at depth d the view is 2d high and 4d wide. Orthographic: size 5, so
// the view is 10 high and 20 wide at every depth.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.label; }

// At depth 5 the perspective view is 20 wide, so x = 10 is its right edge. Behind the camera the
// division by a negative depth flips the sign: x = 4 at depth -10 gives 4 / (2 * -10) = -0.2,
// which is 0.4 in the viewport. The orthographic view has no such division, so x = 5 stays on the
// right at 0.75.
const ConversionCase kConversions[] = {
    {"centre", false, {}, {}, {0, 0, 10}, {0.5f, 0.5f, 10}},
    {"top-right corner", false, {}, {}, {20, 10, 10}, {1, 1, 10}},
    {"bottom-left corner", false, {}, {}, {-20, -10, 10}, {0, 0, 10}},
    {"right edge, nearer", false, {}, {}, {10, 0, 5}, {1, 0.5f, 5}},
    {"behind: mirrored, negative depth", false, {}, {}, {4, 2, -10}, {0.4f, 0.4f, -10}},
    {"posed camera looking along +x", false, {1, 2, 3}, {0, 90, 0}, {11, 2, 3}, {0.5f, 0.5f, 10}},
    {"posed camera, its right is -z", false, {1, 2, 3}, {0, 90, 0}, {11, 2, -17}, {1, 0.5f, 10}},
    {"ortho centre", true, {}, {}, {0, 0, 10}, {0.5f, 0.5f, 10}},
    {"ortho top-right corner", true, {}, {}, {10, 5, 3}, {1, 1, 3}},
    {"ortho bottom-left, far", true, {}, {}, {-10, -5, 50}, {0, 0, 50}},
    {"ortho behind: not mirrored", true, {}, {}, {5, 0, -4}, {0.75f, 0.5f, -4}},
    {"ortho pitched down looking along -y", true, {0, 10, 0}, {90, 0, 0}, {0, 0, 5}, {0.5f, 1, 10}},
};

class CameraConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Field of view and size are both set in every case; the orthographic flag decides which of them
// counts.
TEST_P(CameraConversionTest, WorldViewportAndScreenAgree) {
  const ConversionCase& c = GetParam();
  CameraWorld w;
  w.camera->SetOrthographic(c.orthographic);
  w.camera->SetFieldOfView(90);
  w.camera->SetOrthographicSize(5);
  w.camera->transform()->SetPositionAndRotation(c.cameraPosition, Quaternion::Euler(c.cameraEuler));

  EXPECT_TRUE(Near(w.camera->WorldToViewportPoint(c.world), c.viewport, 1e-3f));
  // Only x and y scale with the display; the depth is the same in both spaces, and the way back
  // needs it to find the point again.
  const Vector3 screen{c.viewport.x * 800, c.viewport.y * 400, c.viewport.z};
  EXPECT_TRUE(Near(w.camera->WorldToScreenPoint(c.world), screen, 0.05f));
  // And back.
  EXPECT_TRUE(Near(w.camera->ViewportToWorldPoint(c.viewport), c.world, 1e-3f));
  EXPECT_TRUE(Near(w.camera->ScreenToWorldPoint(screen), c.world, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Table, CameraConversionTest, ::testing::ValuesIn(kConversions),
                         [](const auto& info) {
                           // googletest accepts just letters, digits and underscores in test
                           // names, and the labels contain spaces, commas and signs.
                           std::string name = info.param.label;
                           // The cast is needed because isalnum is undefined for negative values,
                           // which a plain char can hold.
                           for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(CameraTest, ViewportRectMapsOntoItsPartOfTheScreen) {
  CameraWorld w;
  // Halving the width makes the view square, so the aspect drops from 2 to 1.
  w.camera->SetRect({0.5f, 0, 0.5f, 1});  // right half: 400 x 400
  EXPECT_FLOAT_EQ(w.camera->aspect(), 1.0f);
  EXPECT_EQ(w.camera->pixelWidth(), 400);
  EXPECT_EQ(w.camera->pixelHeight(), 400);
  struct Case {
    Vector3 viewport, screen;
  };
  // Viewport x maps to 400 + 400 * x. The last row, x = -0.5, gives 200: points outside the
  // camera's part are carried on and not clamped.
  const Case cases[] = {
      {{0, 0, 1}, {400, 0, 1}}, {{1, 1, 2}, {800, 400, 2}}, {{0.5f, 0.5f, 3}, {600, 200, 3}}, {{-0.5f, 0, 0}, {200, 0, 0}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(w.camera->ViewportToScreenPoint(c.viewport), c.screen));
    EXPECT_TRUE(Near(w.camera->ScreenToViewportPoint(c.screen), c.viewport));
  }
}

TEST(CameraTest, ScreenPointToRayPassesThroughThePointItShows) {
  CameraWorld w;
  w.camera->SetFieldOfView(90);
  w.camera->transform()->SetPosition({0, 0, -10});
  // The top-right pixel shows (20, 10, 0) at depth 10.
  const Ray ray = w.camera->ScreenPointToRay({800, 400, 0});
  // With a field of view of 90 and aspect 2, the near plane at 0.3 is 0.3 high and 0.6 wide from
  // its centre, and lies at z = -10 + 0.3 = -9.7.
  EXPECT_TRUE(Near(ray.origin, {0.6f, 0.3f, -9.7f}, 1e-4f));  // on the near plane (0.3)
  EXPECT_TRUE(Near(ray.direction, Vector3(20, 10, 10).normalized(), 1e-5f));
  EXPECT_TRUE(Near(ray.GetPoint(Vector3::Distance(ray.origin, {20, 10, 0})), {20, 10, 0}, 1e-3f));

  w.camera->SetOrthographic(true);
  w.camera->SetOrthographicSize(5);
  const Ray ortho = w.camera->ScreenPointToRay({600, 100, 0});
  // Pixel (600, 100) is (0.75, 0.25) in the viewport, halfway to the right and lower edges of a
  // view that reaches 10 and 5 from its centre. Orthographic rays differ in origin and share one
  // direction.
  EXPECT_TRUE(Near(ortho.origin, {5, -2.5f, -9.7f}, 1e-4f));
  EXPECT_TRUE(Near(ortho.direction, Vector3::forward(), 1e-6f));
}

TEST(CameraTest, MatricesFollowTheCoreConventions) {
  CameraWorld w;
  w.camera->transform()->SetPositionAndRotation({3, 4, 5}, Quaternion::Euler(10, 20, 0));
  w.camera->transform()->SetLocalScale({2, 2, 2});  // scale never reaches the view
  EXPECT_EQ(w.camera->projectionMatrix(), Matrix4x4::Perspective(60, 2, 0.3f, 1000));
  // The camera's own position must land on the origin of its view, and its forward direction on
  // the z axis, whatever its scale.
  EXPECT_TRUE(Near(w.camera->worldToCameraMatrix().MultiplyPoint3x4({3, 4, 5}), Vector3::zero()));
  EXPECT_TRUE(Near(w.camera->worldToCameraMatrix().MultiplyVector(w.camera->transform()->forward()),
                   Vector3::forward(), 1e-5f));
  w.camera->SetOrthographic(true);
  // The default size of 5 is half the height; times the aspect of 2 it gives half the width, 10.
  EXPECT_EQ(w.camera->projectionMatrix(), Matrix4x4::Ortho(-10, 10, -5, 5, 0.3f, 1000));
}

// The matrices are kept between calls: after each kind of change they must equal the ones built
// from the camera's values as they are now.
struct KeptMatrixCase {
  const char* label;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*change)(CameraWorld& w, Transform* parent);
};

// googletest finds this by argument lookup and prints the label for a failing case, where it would
// otherwise print raw bytes.
void PrintTo(const KeptMatrixCase& c, std::ostream* os) { *os << c.label; }

const KeptMatrixCase kKeptMatrixCases[] = {
    {"nothing", [](CameraWorld&, Transform*) {}},
    {"move the camera", [](CameraWorld& w, Transform*) { w.camera->transform()->SetPosition({7, -1, 2}); }},
    {"turn the camera", [](CameraWorld& w, Transform*) { w.camera->transform()->Rotate({0, 30, 5}); }},
    {"move the parent", [](CameraWorld&, Transform* parent) { parent->SetLocalPosition({-4, 0, 9}); }},
    {"turn the parent", [](CameraWorld&, Transform* parent) { parent->SetLocalEulerAngles({0, 0, 45}); }},
    {"reparent", [](CameraWorld& w, Transform*) { w.camera->transform()->SetParent(nullptr, false); }},
    {"field of view", [](CameraWorld& w, Transform*) { w.camera->SetFieldOfView(35); }},
    {"clip planes", [](CameraWorld& w, Transform*) {
       w.camera->SetNearClipPlane(1);
       w.camera->SetFarClipPlane(80);
     }},
    {"orthographic", [](CameraWorld& w, Transform*) { w.camera->SetOrthographic(true); }},
    {"orthographic size", [](CameraWorld& w, Transform*) {
       // The matrix is read once between the two changes, so that an orthographic one is already
       // kept when the size changes. Without that read the switch alone would force the rebuild.
       w.camera->SetOrthographic(true);
       (void)w.camera->projectionMatrix();
       w.camera->SetOrthographicSize(12);
     }},
    {"display resized", [](CameraWorld& w, Transform*) { w.tw->screen().width = 300; }},
    {"aspect set", [](CameraWorld& w, Transform*) { w.camera->SetAspect(0.5f); }},
    {"viewport rect", [](CameraWorld& w, Transform*) { w.camera->SetRect({0, 0, 0.5f, 1}); }},
};

class CameraKeptMatrixTest : public ::testing::TestWithParam<KeptMatrixCase> {};

TEST_P(CameraKeptMatrixTest, EqualsTheMatricesBuiltNow) {
  CameraWorld w;
  Transform* parent = GameObject::Create("Rig")->transform();
  parent->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 40, 0));
  Transform* t = w.camera->transform();
  // The camera hangs under a parent, so that moves and turns of the parent reach it without its
  // local values changing.
  t->SetParent(parent, false);
  t->SetLocalPositionAndRotation({0, 1, -5}, Quaternion::Euler(15, 0, 0));
  // Worked out and kept before the change.
  (void)w.camera->projectionMatrix();
  (void)w.camera->worldToCameraMatrix();
  (void)w.camera->frustum();

  GetParam().change(w, parent);

  // Uses scale one, because the view depends on position and rotation only.
  const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
  EXPECT_EQ(w.camera->cameraToWorldMatrix(), cameraToWorld);
  EXPECT_EQ(w.camera->worldToCameraMatrix(), cameraToWorld.inverse());
  // Taken from the camera after the change, so it already reflects a new display width, a set
  // aspect or a viewport rect.
  const float aspect = w.camera->aspect();
  const Matrix4x4 projection =
      w.camera->orthographic()
          ? Matrix4x4::Ortho(-w.camera->orthographicSize() * aspect, w.camera->orthographicSize() * aspect,
                             -w.camera->orthographicSize(), w.camera->orthographicSize(), w.camera->nearClipPlane(),
                             w.camera->farClipPlane())
          : Matrix4x4::Perspective(w.camera->fieldOfView(), aspect, w.camera->nearClipPlane(), w.camera->farClipPlane());
  // Compared exactly and without tolerance: the same inputs through the same functions give the
  // same floats, so any difference points to an old value.
  EXPECT_EQ(w.camera->projectionMatrix(), projection);
  const Frustum frustum = Frustum::FromMatrix(projection * cameraToWorld.inverse());
  for (size_t i = 0; i < frustum.planes.size(); ++i) {
    const Vector4 got = w.camera->frustum().planes[i];
    const Vector4 want = frustum.planes[i];
    EXPECT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z && got.w == want.w) << "plane " << i;
  }
}

// No name function is given, so the cases are numbered and the printed label tells them apart.
INSTANTIATE_TEST_SUITE_P(Changes, CameraKeptMatrixTest, ::testing::ValuesIn(kKeptMatrixCases));

}  // namespace
}  // namespace engine::testing
