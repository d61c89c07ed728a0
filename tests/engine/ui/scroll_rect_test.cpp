#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A 200 x 200 vertical scroll view at the screen centre over 200 x 1000 content hung from its
// top edge; the content's top starts at the view's top (screen y 1060).
struct ScrollScene {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;

  explicit ScrollScene(float contentHeight = 1000) {
    Canvas* canvas = CreateCanvas();
    RectTransform* view = MakeRect("view", canvas->transform(), {}, {200, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = MakeRect("content", view, {}, {200, contentHeight});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
  }

  // A button on the content, its centre `fromTop` below the content's top edge.
  Button* AddButton(float fromTop) {
    Button* b = MakeButton("b", content, {}, {100, 50});
    b->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    b->rectTransform()->SetAnchoredPosition({0, -fromTop});
    b->onClick.Add([this] { ++clicks; });
    return b;
  }
};

struct NormalizedCase {
  float normalized;
  float contentY;  // anchored position of the content
};

TEST(ScrollRectTest, NormalizedPositionMovesTheContentAndReadsBack) {
  TestWorld tw;
  ScrollScene s;
  const NormalizedCase cases[] = {{1, 0}, {0, 800}, {0.25f, 600}, {0.5f, 400}, {-0.5f, 1200}, {1.5f, -400}};
  for (const NormalizedCase& c : cases) {
    s.scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(s.content->anchoredPosition().y, c.contentY, 1e-3) << "normalized " << c.normalized;
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), c.normalized, 1e-5);
  }
  for (const NormalizedCase& c : cases) {
    s.content->SetAnchoredPosition({0, c.contentY});
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), c.normalized, 1e-5) << "content at " << c.contentY;
  }
  s.scroll->SetHorizontalNormalizedPosition(0.7f);  // content as wide as the view: nothing to scroll
  EXPECT_EQ(s.content->anchoredPosition().x, 0);
  EXPECT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
}

TEST(ScrollRectTest, ContentSmallerThanTheViewReadsZero) {
  TestWorld tw;
  ScrollScene s(100);
  EXPECT_EQ(s.scroll->verticalNormalizedPosition(), 0);
  s.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_EQ(s.content->anchoredPosition().y, 0);
}

TEST(ScrollRectTest, DragMovesTheContentThenItCoastsToAStop) {
  TestWorld tw;
  ScrollScene s;
  std::vector<Vector2> reported;
  s.scroll->onValueChanged.Add([&](Vector2 v) { reported.push_back(v); });
  tw.input().Swipe(1, kScreenCentre, kScreenCentre + Vector2{0, 100}, 5);
  tw.Step(6);
  // The first move passes the drag threshold and starts the drag there.
  EXPECT_NEAR(s.content->anchoredPosition().y, 80, 1e-3);
  EXPECT_TRUE(s.scroll->isDragging());
  tw.Step(2);
  EXPECT_FALSE(s.scroll->isDragging());
  EXPECT_GT(s.scroll->velocity().y, 0);
  float released = s.content->anchoredPosition().y;
  EXPECT_GT(released, 80);
  ASSERT_TRUE(tw.RunUntil([&] { return s.scroll->velocity() == Vector2::zero(); }));
  EXPECT_GT(s.content->anchoredPosition().y, released);
  EXPECT_LE(s.content->anchoredPosition().y, 800);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back().y, s.scroll->verticalNormalizedPosition(), 1e-5);
}

TEST(ScrollRectTest, ElasticSpringsBackAndClampedNeverLeaves) {
  TestWorld tw;
  ScrollScene elastic;
  tw.input().Swipe(1, kScreenCentre, kScreenCentre - Vector2{0, 100}, 5);  // pull the top edge down
  tw.Step(6);
  float pulled = elastic.content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -80);  // rubber band: less than the finger moved
  ASSERT_TRUE(tw.RunUntil([&] { return std::fabs(elastic.content->anchoredPosition().y) < 0.01f; }, 120));

  elastic.scroll->movementType = ScrollRect::MovementType::Clamped;
  tw.input().Swipe(tw->time().frameCount + 1, kScreenCentre, kScreenCentre - Vector2{0, 100}, 5);
  for (int i = 0; i < 10; ++i) {
    tw.Step(1);
    EXPECT_NEAR(elastic.content->anchoredPosition().y, 0, 1e-3);
  }
}

// Content at rest costs nothing a frame, yet a move or a resize from outside is still seen.
TEST(ScrollRectTest, AtRestItStillSeesTheContentOrTheViewChange) {
  TestWorld tw;
  ScrollScene s;
  int reports = 0;
  s.scroll->onValueChanged.Add([&](Vector2) { ++reports; });
  tw.Step(3);
  reports = 0;
  tw.Step(3);
  EXPECT_EQ(reports, 0);
  s.content->SetAnchoredPosition({0, -50});  // pulled below the top edge: it springs back
  tw.Step(1);
  EXPECT_GT(reports, 0);
  ASSERT_TRUE(tw.RunUntil([&] { return std::fabs(s.content->anchoredPosition().y) < 0.01f; }, 120));
  tw.Step(3);
  reports = 0;
  s.scroll->viewRect()->SetSizeDelta({200, 400});
  tw.Step(1);
  EXPECT_EQ(reports, 1);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST(ScrollRectTest, TapClicksAButtonOnTheContentButASwipeDoesNot) {
  TestWorld tw;
  ScrollScene s;
  s.AddButton(100);  // at the view's centre
  tw.input().Tap(1, kScreenCentre);
  tw.Step(3);
  EXPECT_EQ(s.clicks, 1);
  tw.input().Swipe(4, kScreenCentre, kScreenCentre + Vector2{0, 60}, 3);
  tw.Step(6);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_GT(s.content->anchoredPosition().y, 30);
}

TEST(ScrollRectTest, ContentOutsideTheMaskIsNotHit) {
  TestWorld tw;
  ScrollScene s;
  s.AddButton(500);  // below the view: screen y 560
  tw.input().Tap(1, {540, 560});
  tw.Step(3);
  EXPECT_EQ(s.clicks, 0);
  s.scroll->GetComponent<RectMask2D>()->SetEnabled(false);
  tw.input().Tap(4, {540, 560});
  tw.Step(3);
  EXPECT_EQ(s.clicks, 1);
}

}  // namespace
}  // namespace engine::testing
