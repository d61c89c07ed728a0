/*
 * Runs the developer-tools scene from a normal game start, then checks that the tools find their
 * objects and answer keys and clicks. The fixture registers the content, starts the game in that
 * scene and steps three frames. Input is queued by frame number before the frames are stepped, so
 * a test sets its keys or clicks for coming frames and then plays them.
 */
#include "content/scenes/dev_tests_scene.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/ui/immediate/gui.h"
#include "game/delivery/devtools/copy_ragdoll.h"
#include "game/delivery/devtools/test_build_script.h"
#include "game/delivery/devtools/test_left_right.h"
#include "game/delivery/devtools/test_presentation_toggles.h"
#include "game/delivery/devtools/test_spline_preview.h"
#include "tests/harness/test_world.h"

namespace content {
namespace {

using namespace game;

class DevTestsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterContent(tw.world());
    StartGame(tw.world(), GameStart{0, kDevTestsSceneName});
    tw.Step(3);
  }
  engine::testing::TestWorld tw;
};

TEST_F(DevTestsSceneTest, EveryToolRunsInTheScene) {
  auto* sorter = GameObject::FindObjectOfType<Test_LeftRight>();
  ASSERT_NE(sorter, nullptr);
  EXPECT_EQ(sorter->frontGo->name(), "Front");
  EXPECT_EQ(sorter->leftGo->name(), "Left");
  EXPECT_EQ(sorter->rightGo->name(), "Right");
  EXPECT_FALSE(GameObject::FindObjectOfType<TestSplinePreview>()->moveList.empty());
  auto* copier = GameObject::FindObjectOfType<CopyRagdoll>();
  ASSERT_EQ(copier->toRigidbodies.size(), 3u);
  EXPECT_EQ(copier->toRigidbodies[0]->transform()->root()->gameObject()->name(), "RagdollTo");
  ASSERT_EQ(engine::GuiSystem::Current()->lastFrameLabels().size(), 1u);
  EXPECT_EQ(tw.log().Count(LogLevel::Error), 0);
}

TEST_F(DevTestsSceneTest, KeysOneAndTwoSwapTheSkinAndSwitchTheSmoke) {
  auto* skin = GameObject::FindObjectOfType<TestChangeSkinnedMesh>();
  auto* smoke = GameObject::FindObjectOfType<TestVehicleSmoke>();
  // The current frame is over, so the press goes into the next one and the release into the one
  // after; Step(2) plays both.
  const int frame = Time::frameCount() + 1;
  tw.input().Key(frame, KeyCode::Alpha1, true).Key(frame + 1, KeyCode::Alpha1, false);
  tw.input().Key(frame, KeyCode::Alpha2, true).Key(frame + 1, KeyCode::Alpha2, false);
  tw.Step(2);
  EXPECT_EQ(skin->from->sharedMesh(), skin->to->sharedMesh());
  EXPECT_TRUE(smoke->move);
  EXPECT_TRUE(smoke->moveSmoke->isPlaying());
}

TEST_F(DevTestsSceneTest, AClickOnTheGroundBuildsABlockOnTop) {
  auto* builder = GameObject::FindObjectOfType<TestBuildScript>();
  // A click needs something under it: at the screen centre that is the ground, as the log line
  // confirms.
  const Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
  const int frame = Time::frameCount() + 1;
  tw.input().Mouse(frame, 0, true, centre).Mouse(frame + 1, 0, false, centre);
  tw.Step(2);
  EXPECT_TRUE(tw.log().Contains("Hit GO = Ground"));
  // The block is made a child of the builder; a press and its release together must give one
  // block, not two.
  ASSERT_EQ(builder->transform()->childCount(), 1);
  EXPECT_NEAR(builder->transform()->GetChild(0)->position().y, 1, 1e-4f);
}

}  // namespace
}  // namespace content
