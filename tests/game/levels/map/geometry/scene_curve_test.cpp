#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_objects.h"
#include "game/levels/map/geometry/scene_curve.h"
#include "tests/harness/test_world.h"

namespace Tarnix {
namespace {

TEST(SceneCurveTest, AnInitialCurveFitsTheLayoutRectangle) {
  engine::testing::TestWorld tw;
  auto* plain = GameObject::Create("plain")->AddComponent<SceneCurve>();
  EXPECT_TRUE(plain->Created());
  EXPECT_EQ(plain->curve->handlesPositions, (std::vector<Vector3>{{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}));
  EXPECT_TRUE(tw.log().Contains("createdTrue"));

  GameObject* ui = CreateUIObject("ui");
  ui->GetComponent<RectTransform>()->SetSizeDelta({100, 300});
  auto* fitted = ui->AddComponent<SceneCurve>();
  EXPECT_EQ(fitted->curve->handlesPositions, (std::vector<Vector3>{{0, -150, 0}, {0, -50, 0}, {0, 50, 0}, {0, 150, 0}}));
  EXPECT_EQ(fitted->HandlesCount(), 4);
  EXPECT_FLOAT_EQ(fitted->Length(), 300);
}

TEST(SceneCurveTest, EditsForwardToTheCurveAndRaiseTheChange) {
  engine::testing::TestWorld tw;
  auto* sc = GameObject::Create("curve")->AddComponent<SceneCurve>();
  int changes = 0;
  sc->ChangeCurveEvent.Add([&] { ++changes; });
  sc->AddPoint(Vector3{2, 0, 0});
  sc->AddPoint(0);
  sc->ChangePoint(0, {-2, 0, 0});
  sc->RemovePoint(4);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(sc->HandlesCount(), 4);
  EXPECT_EQ(sc->GetHandlePosition(0), Vector3(-2, 0, 0));
  EXPECT_EQ(sc->Display().size(), 15u);

  sc->curve.reset();  // without a curve: nothing, no change raised
  sc->AddPoint(Vector3{1, 1, 1});
  sc->RemovePoint(0);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(sc->HandlesCount(), 0);
  EXPECT_EQ(sc->Length(), 0);
  EXPECT_TRUE(sc->Display().empty());

  sc->curve = CRCurve({{0, 0, 0}, {1, 0, 0}});
  sc->created = false;  // a curve not yet created reads as empty
  EXPECT_EQ(sc->HandlesCount(), 0);
  EXPECT_EQ(sc->Length(), 0);
}

// A straight curve of length 4 along x on an object at (0, 10, 0).
class MoveAlongPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.SetFrameTime(0.25f);
    GameObject* holder = GameObject::Create("curve");
    holder->transform()->SetPosition({0, 10, 0});
    curve = holder->AddComponent<SceneCurve>();
    curve->curve = CRCurve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    mover = GameObject::Create("mover");
  }
  Vector3 At(float dist) const { return curve->transform()->TransformPoint(curve->curve->GetPosition(dist)); }

  engine::testing::TestWorld tw;
  SceneCurve* curve = nullptr;
  GameObject* mover = nullptr;
  int completions = 0;
};

TEST_F(MoveAlongPathTest, OverATimeWithAnEase) {
  curve->MoveAlongPath(mover, curve->transform(), 1, 0, EaseAnim::EaseLinear, [this] { ++completions; });
  tw.Step(2);
  EXPECT_NEAR(mover->transform()->position().x, At(2).x, 1e-4);
  EXPECT_NEAR(mover->transform()->position().y, 10, 1e-4);
  tw.Step(3);
  EXPECT_EQ(mover->transform()->position(), At(4));
  EXPECT_EQ(completions, 1);

  GameObject* gone = GameObject::Create("gone");
  curve->MoveAlongPath(gone, nullptr, 1, 0, EaseAnim::EaseLinear, [this] { ++completions; });
  tw.Step();
  Object::Destroy(gone);
  tw.Step(5);  // its steps move nothing now
  EXPECT_EQ(completions, 2);
}

// The routine counts one frame's time as it starts, then one per frame: after k frames it has run
// 0.25 (k + 1) s.
TEST_F(MoveAlongPathTest, WithEvenlyChangingSpeedItEndsOnTheEnd) {
  tw.Step();
  struct Case {
    float startSpeed, endSpeed;
    int endFrame;       // the frame it completes in
    int halfFrame;      // at half its time (0: not asked)
    float halfwayDist;  // where it is then
  };
  // 4 units at 4/s take 1 s; from 2/s to 0 or from 0 to 2/s, 4 s with three quarters or one quarter
  // of the way done at half time; speeds adding up to 0 or less end at once.
  const Case cases[] = {{4, 4, 4, 0, 0}, {2, 0, 16, 7, 3}, {0, 2, 16, 7, 1}, {0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.startSpeed) + " to " + std::to_string(c.endSpeed);
    mover->transform()->SetPosition({0, 0, 0});
    completions = 0;
    curve->MoveAlongPath(mover, curve->transform(), c.startSpeed, c.endSpeed, 0, [this] { ++completions; });
    for (int frame = 1; frame <= c.endFrame; ++frame) {
      EXPECT_EQ(completions, 0) << what << " frame " << frame;
      tw.Step();
      if (frame == c.halfFrame) {
        EXPECT_NEAR(mover->transform()->position().x, At(c.halfwayDist).x, 1e-3) << what;
      }
    }
    EXPECT_EQ(completions, 1) << what;
    EXPECT_EQ(mover->transform()->position(), At(4)) << what;
  }
}

}  // namespace
}  // namespace Tarnix
