/*
 * Exercises small developer tools in a stepped world: a timed mover, a left/right/front sorter, a
 * skin swapper, a smoke toggle and a spline sampler. The tests build their objects, set the
 * component's public fields as an editor would, step frames and then read fields or the log.
 * References have to be set before the first step, since a missing one is reported as an error and
 * the tool does nothing more.
 */
#include <gtest/gtest.h>

#include "engine/extras/spline/bezier_spline.h"
#include "game/delivery/devtools/dev_log.h"
#include "game/delivery/devtools/test_left_right.h"
#include "game/delivery/devtools/test_move_dist.h"
#include "game/delivery/devtools/test_presentation_toggles.h"
#include "game/delivery/devtools/test_spline_preview.h"
#include "engine/render/mesh/mesh.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

class DevTestScriptsTest : public ::testing::Test {
 protected:
  // Runs after tw is constructed, so the fixed step is set with the world already in place.
  DevTestScriptsTest() { Time::SetFixedDeltaTime(0.02f); }
  GameObject* At(const char* name, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go;
  }
  engine::testing::TestWorld tw;
};

TEST_F(DevTestScriptsTest, TheMoveDistanceIsLoggedOnceInTheStepThatReachesItsTime) {
  auto* mover = At("mover", {0, 0, 0})->AddComponent<TestCaculateMoveDistOverTime>();
  bool logged = false;
  for (int frame = 0; frame < 120 && !logged; ++frame) {  // at most one 0.02 s step a frame
    tw.Step();
    logged = tw.log().Contains("caculate DIst = ");
    // Compared in both directions in every frame, so a line that comes a step early fails as well
    // as one that comes late; the 120-frame limit ends the loop if none comes.
    EXPECT_EQ(logged, mover->curTime >= mover->timeCount) << "at " << mover->curTime;
  }
  ASSERT_TRUE(logged);
  const float covered = mover->transform()->position().z;
  // Measured against curTime, not timeCount, as the final step may run past the target: at 10
  // units a second a 0.02 s overshoot adds 0.2 units.
  EXPECT_NEAR(covered, 10 * mover->curTime, 1e-3f);
  EXPECT_TRUE(tw.log().Contains("caculate DIst = " + DevLog::Number(covered)));
  tw.Step(60);  // no more moves, no second line
  EXPECT_FLOAT_EQ(mover->transform()->position().z, covered);
  int lines = 0;
  for (const LogLine& line : tw.log().Snapshot()) lines += line.message.find("caculate DIst") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// Front is the greatest local z, and left and right are the least and greatest x among the rest.
// In the third row o0 and o1 tie at z = 2, so o0 is front, and o1 at x = 0 lies between -1 and 4
// and is not chosen.
TEST_F(DevTestScriptsTest, LeftRightSortsByLocalPositionAndTiesKeepTheEarlier) {
  struct Case {
    std::vector<Vector3> positions;
    int front, left, right;  // indices into positions
  } cases[] = {
      {{{0, 0, 5}, {-2, 0, 1}, {3, 0, 1}}, 0, 1, 2},
      {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}}, 0, 1, 2},      // all tied
      {{{0, 0, 2}, {0, 0, 2}, {-1, 0, 0}, {4, 0, 0}}, 0, 2, 3},
  };
  for (const Case& c : cases) {
    GameObject* sorterGo = At("sorter", {0, 0, 0});
    auto* sorter = sorterGo->AddComponent<Test_LeftRight>();
    std::vector<GameObject*> objects;
    for (size_t i = 0; i < c.positions.size(); ++i) {
      objects.push_back(At(("o" + std::to_string(i)).c_str(), c.positions[i]));
      sorter->objects.emplace_back(objects.back());
    }
    tw.Step();
    EXPECT_EQ(sorter->frontGo.get(), objects[static_cast<size_t>(c.front)]);
    EXPECT_EQ(sorter->leftGo.get(), objects[static_cast<size_t>(c.left)]);
    EXPECT_EQ(sorter->rightGo.get(), objects[static_cast<size_t>(c.right)]);
    // Immediate, so that this sorter no longer runs when the next row is stepped.
    GameObject::DestroyImmediate(sorterGo);
    for (GameObject* go : objects) GameObject::DestroyImmediate(go);
  }
  EXPECT_TRUE(tw.log().Contains("o1_pos = (-2.00, 0.00, 1.00)"));
}

TEST_F(DevTestScriptsTest, LeftRightPositionsAreInTheSortersOwnSpace) {
  GameObject* sorterGo = At("sorter", {0, 0, 0});
  // The half turn negates local x and z: ahead becomes z = 5 and so front, while behind, at x = 0,
  // is to the right of side.
  sorterGo->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // facing −z: front is −z
  auto* sorter = sorterGo->AddComponent<Test_LeftRight>();
  GameObject* behind = At("behind", {0, 0, 5});
  GameObject* ahead = At("ahead", {0, 0, -5});
  GameObject* side = At("side", {3, 0, 0});
  sorter->objects = {behind, ahead, side};
  tw.Step();
  EXPECT_EQ(sorter->frontGo.get(), ahead);
  EXPECT_EQ(sorter->leftGo.get(), side);  // x = 3 in the world is x = −3 here
  EXPECT_EQ(sorter->rightGo.get(), behind);
}

TEST_F(DevTestScriptsTest, TheSkinSwapIsAOneShot) {
  auto* from = At("from", {})->AddComponent<SkinnedMeshRenderer>();
  auto* to = At("to", {})->AddComponent<SkinnedMeshRenderer>();
  auto mesh = std::make_shared<Mesh>();
  auto material = std::make_shared<Material>();
  to->SetSharedMesh(mesh);
  to->SetSharedMaterials({material});
  auto* swap = At("swap", {})->AddComponent<TestChangeSkinnedMesh>();
  swap->from = from;
  swap->to = to;
  tw.Step();
  EXPECT_NE(from->sharedMesh(), mesh);
  swap->change = true;
  tw.Step();
  EXPECT_FALSE(swap->change);
  EXPECT_EQ(from->sharedMesh(), mesh);
  EXPECT_EQ(from->sharedMaterials(), std::vector<MaterialPtr>{material});
  // Emptied by hand so that a second copy would show: to still holds the mesh.
  from->SetSharedMesh(nullptr);
  tw.Step();
  EXPECT_EQ(from->sharedMesh(), nullptr);  // not again until asked
}

TEST_F(DevTestScriptsTest, TheSmokeFollowsTheMoveFlag) {
  auto* idle = At("idle", {})->AddComponent<ParticleSystem>();
  auto* moving = At("moving", {})->AddComponent<ParticleSystem>();
  // Both systems begin in the state that move = false asks for, so the first step checks that it
  // is left alone.
  idle->Play();
  moving->Stop();
  auto* smoke = At("smoke", {})->AddComponent<TestVehicleSmoke>();
  smoke->idleSmoke = idle;
  smoke->moveSmoke = moving;
  tw.Step();
  EXPECT_TRUE(idle->isPlaying());
  EXPECT_FALSE(moving->isPlaying());
  smoke->move = true;
  tw.Step();
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_TRUE(moving->isPlaying());
  smoke->move = false;
  tw.Step();
  EXPECT_TRUE(idle->isPlaying());
  EXPECT_FALSE(moving->isPlaying());
}

TEST_F(DevTestScriptsTest, TheSplinePreviewSamplesEveryTenthOfAUnit) {
  auto* spline = At("spline", {})->AddComponent<BezierSpline>();
  // A length of 3.05 holds 30 whole tenths, which gives 31 points with both ends counted; the last
  // lies on the end at 3.05, not at 3.0.
  spline->SetPoints({BezierPoint::Smooth({0, 0, 0}, {1, 0, 0}), BezierPoint::Smooth({3.05f, 0, 0}, {1, 0, 0})});
  auto* preview = At("preview", {})->AddComponent<TestSplinePreview>();
  preview->spline = spline;
  tw.Step();
  ASSERT_EQ(preview->moveList.size(), 31u);
  EXPECT_NEAR(preview->moveList.back().x, 3.05f, 1e-3f);
  preview->moveList.clear();
  preview->_GetMoveList();
  EXPECT_EQ(preview->moveList.size(), 31u);
}

// Each tool whose editor data is missing names the field once and does nothing more.
TEST_F(DevTestScriptsTest, MissingEditorDataIsNamedNotACrash) {
  auto* preview = At("preview", {})->AddComponent<TestSplinePreview>();
  auto* sorter = At("sorter", {})->AddComponent<Test_LeftRight>();
  // Three entries, but two are null: the size alone does not satisfy the tool.
  sorter->objects = {At("only", {}), nullptr, nullptr};
  auto* swap = At("swap", {})->AddComponent<TestChangeSkinnedMesh>();
  swap->change = true;
  auto* smoke = At("smoke", {})->AddComponent<TestVehicleSmoke>();
  // Several frames, so that an error repeated every frame would push the count above four.
  tw.Step(3);
  EXPECT_TRUE(preview->moveList.empty());
  EXPECT_FALSE(sorter->frontGo || sorter->leftGo || sorter->rightGo);
  EXPECT_FALSE(smoke->enabled());
  for (const char* line : {"TestSplinePreview on \"preview\": spline is not set",
                           "Test_LeftRight on \"sorter\": objects (three of them) is not set",
                           "TestChangeSkinnedMesh on \"swap\": from is not set",
                           "TestVehicleSmoke on \"smoke\": idleSmoke is not set"}) {
    EXPECT_TRUE(tw.log().Contains(line, LogLevel::Error)) << line;
  }
  EXPECT_EQ(tw.log().Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace game
