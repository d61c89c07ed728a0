/*
 * Checks how a snap component turns a level number into a scroll position on a small map.
 * SnapScene wires the component to the map's scroll view and buttons and runs one frame, so a test
 * starts from the initial snap. Further requests are made by number and take effect on the next
 * step; the tests compare the scroll with For, which works out the expected position from the
 * button itself.
 */
#include <gtest/gtest.h>

#include "game/levels/map/scroll_map_snap.h"
#include "tests/game/levels/map/small_map.h"

namespace Tarnix {
namespace {

using testing::SmallMap;

// The marker measures from the content's bottom edge; the scroll range is 200.
struct SnapScene : testing::MapScene {
  explicit SnapScene(int top) : MapScene(top) {
    map->controller->scrollToActiveButton = false;
    GameObject* anchor = CreateUIObject("SnapFrom", map->content);
    auto* anchorRect = static_cast<RectTransform*>(anchor->transform());
    anchorRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    anchorRect->SetAnchoredPosition({0, 0});
    snap = CreateUIObject<ScrollMapSnap>("Snap", map->content);
    snap->followMap = anchor->transform();
    snap->mapScroll = map->scroll;
    snap->mapHeight = 1000;
    snap->levelButtons.assign(map->buttons.begin(), map->buttons.end());
    // The first frame runs only now, with the fields above filled in; the initial snap depends on
    // them.
    tw.Step();
  }
  float Scroll() const { return map->scroll->verticalNormalizedPosition(); }
  // Where level n scrolls to: its height in the content over mapHeight.
  float For(int level) const {
    // The content's pivot is on its bottom edge, so the local y is the height above that edge: a
    // button 460 up gives 460 / 1000 = 0.46.
    return map->content->InverseTransformPoint(map->Level(level)->transform()->position()).y / snap->mapHeight;
  }

  ScrollMapSnap* snap = nullptr;
};

TEST(ScrollMapSnapTest, ItStartsOnTheCurrentLevelHeldToTheButtons) {
  // The map has five buttons, so a stored 0 is raised to 1 and a stored 9 lowered to 5.
  for (auto [top, expected] : {std::pair{3, "3"}, std::pair{0, "1"}, std::pair{9, "5"}}) {
    SnapScene s(top);
    EXPECT_EQ(s.snap->lv, expected) << top;
    EXPECT_FALSE(s.snap->snap);
    ASSERT_TRUE(s.snap->selectedLv) << top;
    EXPECT_EQ(s.snap->selectedLv->numberText->text(), expected);
    EXPECT_NEAR(s.Scroll(), s.For(std::stoi(expected)), 1e-4) << top;
  }
}

TEST(ScrollMapSnapTest, OfTwoRequestsInAFrameTheLastRunsInTheNext) {
  SnapScene s(1);
  s.snap->_SnapToLevelButton(2);
  s.snap->_SnapToLevelButton(4);
  // Still on level 1: a request only waits until the frame runs.
  EXPECT_NEAR(s.Scroll(), s.For(1), 1e-4);
  s.tw.Step();
  EXPECT_EQ(s.snap->lv, "4");
  EXPECT_NEAR(s.Scroll(), s.For(4), 1e-4);
  s.snap->CallOperation("_SnapToLevelButton", 99);
  s.tw.Step();
  EXPECT_EQ(s.snap->lv, "5");
  EXPECT_NEAR(s.Scroll(), s.For(5), 1e-4);
}

TEST(ScrollMapSnapTest, NothingToSnapToLeavesTheScrollAlone) {
  struct Case {
    const char* what;
    void (*spoil)(SnapScene&);
  };
  const Case cases[] = {
      {"no matching label", [](SnapScene& s) { s.map->Level(1)->numberText->SetText("one"); }},
      {"no buttons", [](SnapScene& s) { s.snap->levelButtons.clear(); }},
      {"no height", [](SnapScene& s) { s.snap->mapHeight = 0; }},
  };
  for (const Case& c : cases) {
    SnapScene s(1);
    s.map->scroll->SetVerticalNormalizedPosition(0.5f);
    // Spoiled after the first frame, which needed an intact map to snap. The scroll was moved to
    // 0.5 because level 1 lies far below that, so a snap would show.
    c.spoil(s);
    s.snap->_SnapToLevelButton(1);
    s.tw.Step();
    EXPECT_NEAR(s.Scroll(), 0.5f, 1e-5) << c.what;
  }
}

}  // namespace
}  // namespace Tarnix
