/*
 * Checks that tweens on a rect transform, a canvas group and an image reach the expected values
 * after a known number of frames. Every test starts from one panel at (100, 50) and a clock that
 * advances 0.125 s a step, so a step count gives a tween's progress directly. Linear easing is set
 * wherever a midway value is read.
 */
#include "engine/tween/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/core/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "tests/harness/test_world.h"

namespace engine {
namespace {

class UITweenTest : public ::testing::Test {
 protected:
  UITweenTest() {
    // 0.125 is exact in binary, so eight steps add up to exactly 1 s, with no rounding left over.
    tw.SetFrameTime(0.125f);
    go = GameObject::Create("panel");
    rect = EnsureRectTransform(go);
    rect->SetAnchoredPosition({100, 50});
  }
  testing::TestWorld tw;
  GameObject* go;
  RectTransform* rect;
};

TEST_F(UITweenTest, AnchoredMovesOnBothOrOneAxis) {
  struct Row {
    const char* what;
    std::function<TweenHandle()> start;
    Vector2 halfway;
    Vector2 end;
  };
  const Row rows[] = {
      {"both", [this] { return UITween::AnchoredMove(rect, {0, 0}, 1.0f); }, {50, 25}, {0, 0}},
      {"x", [this] { return UITween::AnchoredMoveX(rect, -1100, 1.0f); }, {-500, 50}, {-1100, 50}},
      {"y", [this] { return UITween::AnchoredMoveY(rect, -2350, 1.0f); }, {100, -1150}, {100, -2350}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The previous row left the rect at its own end value, so the start is put back for each row.
    rect->SetAnchoredPosition({100, 50});
    row.start().SetEase(Ease::Linear);
    tw.Step(4);
    EXPECT_EQ(rect->anchoredPosition(), row.halfway);
    tw.Step(4);
    EXPECT_EQ(rect->anchoredPosition(), row.end);
  }
}

TEST_F(UITweenTest, OneAxisMoveLeavesTheOtherToOtherTweens) {
  UITween::AnchoredMoveX(rect, 0, 1.0f).SetEase(Ease::Linear);
  UITween::AnchoredMoveY(rect, 0, 1.0f).SetEase(Ease::Linear);
  tw.Step(8);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UITweenTest, SizeAndCanvasGroupFade) {
  rect->SetSizeDelta({100, 100});
  auto* group = go->AddComponent<CanvasGroup>();
  UITween::Size(rect, {200, 50}, 1.0f).SetEase(Ease::Linear);
  UITween::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
  tw.Step(2);
  // Two steps are 0.25 s: a quarter of the size tween, 100 + 25 and 100 - 12.5, but half of the
  // 0.5 s fade.
  EXPECT_EQ(rect->sizeDelta(), Vector2(125, 87.5f));
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  tw.Step(6);
  EXPECT_EQ(rect->sizeDelta(), Vector2(200, 50));
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(UITweenTest, ImagesFadeThroughTheirColour) {
  auto* image = go->AddComponent<Image>();
  image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
  Tween::Fade(image, 0.0f, 0.5f);
  tw.Step(4);
  EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST_F(UITweenTest, DestroyedRectEndsItsTweensSilently) {
  int completions = 0;
  UITween::AnchoredMove(rect, {0, 0}, 1.0f).OnComplete([&] { ++completions; });
  tw.Step(2);
  Object::Destroy(go);
  // Twelve steps in all run past the tween's 1 s, so a tween that survived the destruction would
  // have completed by now.
  tw.Step(10);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(TweenSystem::Current().activeCount(), 0);
  EXPECT_FALSE(UITween::Size(nullptr, {1, 1}, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
