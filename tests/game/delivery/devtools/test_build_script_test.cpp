/*
 * Drives a block-building tool through simulated clicks and direct calls. A click lands on a
 * block, the hit point in that block's own space picks a side, the side gives the neighbouring
 * cell, and a new block is built there unless another block fills it. The tests check these stages
 * by result and by log line, so the wording of the log matters here.
 */
#include "game/delivery/devtools/test_build_script.h"

#include <gtest/gtest.h>

#include "engine/core/assets/template.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera/camera.h"
#include "game/delivery/devtools/test_spline_preview.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using Side = TestBuildScript::SideEnum;

// Local coordinates of exactly 0.5 count as outside, and rows past two faces show which test wins:
// (0.7, 0.5, 0.7) is up although x and z are over too, and (0.5, 0.2, 0.5) is right, not back.
TEST(TestBuildScriptSide, TheHalfUnitTestsAreInclusive) {
  engine::testing::TestWorld tw;
  Transform* block = GameObject::Create("block")->transform();
  block->SetPosition({10, 0, 0});
  struct Case {
    Vector3 local;
    Side side;
    const char* line;
  } cases[] = {
      {{0, 0.5f, 0}, Side::up, "Up"},          {{0.7f, 0.5f, 0.7f}, Side::up, "Up"},
      {{0, -0.5f, 0}, Side::down, "Down"},     {{-0.5f, 0, 0}, Side::left, "Left"},
      {{0.5f, 0.2f, 0.5f}, Side::right, "Right"}, {{0, 0, 0.5f}, Side::back, "Back"},
      {{0, 0, -0.5f}, Side::front, "Front"},   {{0.49f, 0.49f, -0.49f}, Side::empty, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.local.x << "," << c.local.y << "," << c.local.z);
    // Without this a line from an earlier row could satisfy Contains, and the empty row would find
    // a filled log.
    tw.log().ClearCapture();
    EXPECT_EQ(TestBuildScript::_GetSide(block->TransformPoint(c.local), *block), c.side);
    if (c.line) {
      EXPECT_TRUE(tw.log().Contains(c.line));
    } else {
      EXPECT_TRUE(tw.log().Snapshot().empty());
    }
  }
  // Empty builds in the block's own cell.
  EXPECT_EQ(TestBuildScript::_GetSpawnPosWorld(Side::empty, *block), Vector3(10, 0, 0));
  EXPECT_EQ(TestBuildScript::_GetSpawnPosWorld(Side::front, *block), Vector3(10, 0, -1));
}

// A camera at z = −10 looking along +z at a block at the origin; a click in the screen's centre
// hits the block's front face.
class TestBuildScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    ground = Block("ground", {0, 0, 0});
    builder = GameObject::Create("builder")->AddComponent<TestBuildScript>();
    // blockGO has to be set before the first step: a builder stepped without it logs an error and
    // is disabled, as the last test shows.
    builder->blockGO = &blockTemplate;
    tw.Step();
  }
  static GameObject* Block(const char* name, Vector3 at, bool isBlock = true) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>();
    if (isBlock) go->AddComponent<TestBuildBlock>();
    return go;
  }
  void Click() {
    // Input is queued by frame number, so the press goes to the next frame and the release to the
    // one after; Step(2) plays both.
    const int frame = Time::frameCount() + 1;
    tw.input().Mouse(frame, 0, true, {Screen::width() / 2.0f, Screen::height() / 2.0f});
    tw.input().Mouse(frame + 1, 0, false, {Screen::width() / 2.0f, Screen::height() / 2.0f});
    tw.Step(2);
  }
  int Built() const { return static_cast<int>(builder->transform()->childCount()); }

  engine::testing::TestWorld tw;
  Template blockTemplate{"block", [](GameObject& go) {
                           go.AddComponent<BoxCollider>();
                           go.AddComponent<TestBuildBlock>();
                         }};
  GameObject* ground = nullptr;
  TestBuildScript* builder = nullptr;
};

// The click meets the face at z = -0.5, which reads as front, so the new block goes one cell on,
// to (0, 0, -1).
TEST_F(TestBuildScriptTest, AClickBuildsABlockOnTheClickedFace) {
  Click();
  EXPECT_TRUE(tw.log().Contains("Hit GO = ground"));
  EXPECT_TRUE(tw.log().Contains("Front"));
  ASSERT_EQ(Built(), 1);
  Transform* built = builder->transform()->GetChild(0);
  EXPECT_EQ(built->position(), Vector3(0, 0, -1));
  EXPECT_EQ(built->rotation(), Quaternion::identity());
}

TEST_F(TestBuildScriptTest, TheCellCheckLooksIntoTheCellTheBlockWouldFill) {
  struct Case {
    const char* name;
    bool blockThere;     // something in the target cell at (0, 0, -1)
    bool isBlock;        // and it is a TestBuildBlock
    bool spawns;
  } cases[] = {
      {"a block in the cell", true, true, false},
      {"something else in the cell", true, false, true},
      {"nothing in the cell", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* occupant = c.blockThere ? Block("occupant", {0, 0, -1}, c.isBlock) : nullptr;
    tw.Step();
    tw.log().ClearCapture();
    EXPECT_EQ(builder->_CheckCanSpawn({0, 0, -1}, *ground->transform()), c.spawns);
    // A non-block occupant is still hit and logged; it just does not prevent the build, so the two
    // log checks differ in that row.
    EXPECT_EQ(tw.log().Contains("Did Hit GO = occupant"), c.blockThere);
    EXPECT_EQ(tw.log().Contains("Can not spawn"), !c.spawns);
    // Removed at once, or it would still stand in the cell for the next row.
    if (occupant) GameObject::DestroyImmediate(occupant);
  }
}

TEST_F(TestBuildScriptTest, ABlockOnTheOldWrongRayNoLongerBlocks) {
  // Moved away from the origin, the spawn position taken as a direction would point from the
  // ground at (5, 0, 0) along (5, 0, −1) into (6, 0, −0.2), not into the cell at (5, 0, −1).
  ground->transform()->SetPosition({5, 0, 0});
  Block("stray", {6, 0, -0.2f});
  tw.Step();
  EXPECT_TRUE(builder->_CheckCanSpawn({5, 0, -1}, *ground->transform()));
  EXPECT_FALSE(tw.log().Contains("Can not spawn"));
}

TEST_F(TestBuildScriptTest, WithoutABlockTemplateItSaysSoAndBuildsNothing) {
  auto* bare = GameObject::Create("bare")->AddComponent<TestBuildScript>();
  tw.Step();
  EXPECT_TRUE(tw.log().Contains("TestBuildScript on \"bare\": blockGO is not set", LogLevel::Error));
  EXPECT_FALSE(bare->enabled());
  // The fixture's own builder is in the world too and may answer this click, so only bare's
  // children are counted.
  Click();
  EXPECT_EQ(bare->transform()->childCount(), 0);
}

}  // namespace
}  // namespace game
