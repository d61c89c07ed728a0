#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "game/town/camera/camera_controller.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// The town's camera rig: a holder at the origin over a pan rectangle of x -10..10, z -5..5,
// its orthographic camera, and a UI button over the screen's lower-left corner.
struct CameraRig {
  engine::testing::TestWorld tw;
  CameraController* control = nullptr;
  engine::Camera* camera = nullptr;
  engine::Transform* holder = nullptr;

  CameraRig() {
    GameObject* holderGO = GameObject::Create("CameraHolder");
    holder = holderGO->transform();
    GameObject* camGO = GameObject::Create("Camera", holder);
    camera = camGO->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(35);
    control = holderGO->AddComponent<CameraController>();
    control->controlCam = camera;
    control->cameraHolder = holderGO;
    control->moveLimitLeft = -10;
    control->moveLimitRight = 10;
    control->moveLimitBottom = -5;
    control->moveLimitTop = 5;
    control->deadZoneIndex = 0.5f;

    engine::Canvas* canvas = engine::CreateCanvas();
    auto* button = engine::CreateUIObject<engine::Image>("Button", canvas->transform());
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({400, 400});
    rect->SetAnchoredPosition({-340, -760});  // screen 0..400 x 0..400 on the 1080 x 1920 screen
    button->gameObject()->AddComponent<engine::Button>();
  }
  // A finger held at `from` and moved by `steps` in turn, one a frame, then lifted.
  void Drag(int finger, Vector2 from, const std::vector<Vector2>& steps, int startFrame = 1) {
    tw.input().Down(startFrame, finger, from);
    Vector2 at = from;
    int frame = startFrame;
    for (Vector2 step : steps) tw.input().Move(++frame, finger, at = at + step);
    tw.input().Up(++frame, finger, at);
  }
};

TEST(CameraControllerTest, AFingerPansOnlyWhileItsMovementChangesFromFrameToFrame) {
  CameraRig rig;
  rig.Drag(0, {600, 900}, {{20, 0}, {20, 0}, {20, 0}, {50, 0}, {50, 0}});
  std::vector<float> x;
  for (int i = 0; i < 7; ++i) {
    rig.tw.Step();
    x.push_back(rig.holder->position().x);
  }
  const float step = 20 * 5.0f / 60.0f;  // the movement times the smoothing for one frame
  EXPECT_FLOAT_EQ(x[0], 0);     // down
  EXPECT_NEAR(x[1], step, 1e-4);  // the first move compares with no movement
  EXPECT_NEAR(x[2], step, 1e-4);  // the same movement again: no pan
  EXPECT_NEAR(x[3], step, 1e-4);
  EXPECT_NEAR(x[4], step + 50 * 5.0f / 60.0f, 1e-4);  // a change of movement pans
  EXPECT_NEAR(x[5], x[4], 1e-4);
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 35);  // one finger never zooms
  EXPECT_EQ(rig.control->lastTouchDst, Vector2::zero());  // lifted
}

TEST(CameraControllerTest, PanningStopsAtTheRectangleInXAndZ) {
  struct Case {
    const char* what;
    bool inverted;
    Vector2 swing;  // alternating moves, so that every frame pans
    Vector3 end;
  };
  const Case cases[] = {
      {"right", false, {300, 0}, {10, 0, 0}},
      {"up", false, {0, 300}, {0, 0, 5}},
      {"inverted left", true, {300, 0}, {-10, 0, 0}},
      {"down inverted", true, {0, 300}, {0, 0, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraRig rig;
    rig.control->isInverted = c.inverted;
    std::vector<Vector2> steps;
    for (int i = 0; i < 40; ++i) steps.push_back(i % 2 ? c.swing : c.swing * 0.5f);
    rig.Drag(0, {600, 900}, steps);
    rig.tw.Step(45);
    EXPECT_NEAR(rig.holder->position().x, c.end.x, 1e-4);
    EXPECT_NEAR(rig.holder->position().z, c.end.z, 1e-4);
  }
}

TEST(CameraControllerTest, TwoFingersZoomWithinTheLimitsAndNeverPan) {
  CameraRig rig;
  // Spreading for 20 frames, then pinching for 200.
  rig.tw.input().Down(1, 0, {500, 900}).Down(1, 1, {600, 900});
  float apart = 100;
  for (int frame = 2; frame <= 221; ++frame) {
    apart += frame <= 21 ? 10 : -1;
    rig.tw.input().Move(frame, 0, {550 - apart / 2, 900}).Move(frame, 1, {550 + apart / 2, 900});
  }
  rig.tw.Step(2);
  EXPECT_NEAR(rig.camera->orthographicSize(), 35 - 10.0f / 60.0f, 1e-4);  // once a frame, however far
  rig.tw.Step(19);
  EXPECT_NEAR(rig.camera->orthographicSize(), 35 - 20 * 10.0f / 60.0f, 1e-3);
  rig.tw.Step(200);
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 50);
  EXPECT_EQ(rig.holder->position(), Vector3::zero());
  // Spread again, far enough to reach the other limit.
  for (int frame = 222; frame <= 400; ++frame) {
    apart += 1;
    rig.tw.input().Move(frame, 0, {550 - apart / 2, 900}).Move(frame, 1, {550 + apart / 2, 900});
  }
  rig.tw.Step(180);
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 25);
}

TEST(CameraControllerTest, TouchesOverTheUINeitherPanNorZoom) {
  CameraRig rig;
  std::vector<Vector2> swings;
  for (int i = 0; i < 10; ++i) swings.push_back({i % 2 ? 30.0f : 10.0f, i % 2 ? 10.0f : 30.0f});
  rig.Drag(0, {100, 100}, swings);
  rig.tw.Step(12);
  EXPECT_EQ(rig.holder->position(), Vector3::zero());

  rig.tw.input().Down(20, 0, {100, 100}).Down(20, 1, {300, 300});
  for (int frame = 21; frame <= 25; ++frame) rig.tw.input().Move(frame, 1, {300.0f + (frame - 20) * 10, 300});
  rig.tw.Step(8);
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 35);
}

}  // namespace
}  // namespace game
