/*
 * Checks where the layout groups put their children and in what order a rebuild makes its calls.
 * Make sets up a canvas, a container carrying the group under test and the children; a rebuild,
 * forced or run by a world step, then writes the rectangles, and FromTopLeft reads them back. The
 * parameterized cases cover plain arrangements, while later tests change the tree before laying
 * out or between two layouts. The call order test uses components that record each call in place
 * of real groups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A child's rectangle in the container's space, with the container's top-left corner at the
// origin: x grows right, y grows down.
Rect FromTopLeft(const RectTransform* child) {
  // The corners come clockwise from the lower left: 0 lower left, 1 upper left, 2 upper right.
  // Sizes are world differences, so they are in the container's units only while nothing scales or
  // rotates it.
  Vector3 corners[4];
  child->GetWorldCorners(corners);
  const auto* parent = static_cast<const RectTransform*>(child->parent());
  Vector3 parentCorners[4];
  parent->GetWorldCorners(parentCorners);
  // World y grows up, hence the sign change below: a child whose top is 45 under the container's
  // has a difference of -45 and reads as 45.
  Vector3 topLeft = corners[1] - parentCorners[1];
  return {topLeft.x, -topLeft.y, corners[2].x - corners[1].x, corners[1].y - corners[0].y};
}

struct Built {
  RectTransform* container = nullptr;
  std::vector<RectTransform*> children;
};

// A container of `size` holding children of the given sizes, with layout component T.
template <class T>
Built Make(Vector2 size, std::vector<Vector2> childSizes, std::function<void(T&)> configure) {
  Built b;
  Canvas* canvas = CreateCanvas();
  b.container = MakeRect("container", canvas->transform(), {}, size);
  // The group is configured before a child exists, so whatever a child needs is set on the
  // returned Built, before the rebuild.
  configure(*b.container->gameObject()->AddComponent<T>());
  for (size_t i = 0; i < childSizes.size(); ++i) {
    b.children.push_back(MakeRect("c" + std::to_string(i), b.container, {}, childSizes[i]));
  }
  return b;
}

// The tree is held as a function and not ready built, because the cases are created outside the
// test body, which calls build once its own TestWorld exists.
struct LayoutCase {
  const char* name;
  std::function<Built()> build;
  std::vector<Rect> expected;  // each child, from the container's top-left
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, ChildrenArePlacedAfterAnImmediateRebuild) {
  TestWorld tw;
  Built b = GetParam().build();
  LayoutRebuilder::ForceRebuildLayoutImmediate(b.container);
  ASSERT_EQ(b.children.size(), GetParam().expected.size());
  for (size_t i = 0; i < b.children.size(); ++i) {
    Rect got = FromTopLeft(b.children[i]);
    Rect want = GetParam().expected[i];
    EXPECT_EQ(got.position(), want.position()) << "child " << i << " at " << got.x << "," << got.y;
    EXPECT_EQ(got.size(), want.size()) << "child " << i << " sized " << got.width << "x" << got.height;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(
        LayoutCase{"vertical_keeps_sizes",
                   [] {
                     // Padding is given as left, right, top, bottom. The tops go down from 5: 5 +
                     // 30 + 10 = 45, then 45 + 50 + 10 = 105.
                     return Make<VerticalLayoutGroup>({200, 300}, {{100, 30}, {80, 50}, {100, 20}}, [](auto& g) {
                       g.childControlWidth = g.childControlHeight = false;
                       g.childForceExpandWidth = g.childForceExpandHeight = false;
                       g.spacing = 10;
                       g.padding = {7, 0, 5, 0};
                     });
                   },
                   {{7, 5, 100, 30}, {7, 45, 80, 50}, {7, 105, 100, 20}}},
        LayoutCase{"vertical_centred",
                   [] {
                     // Down the column the children are centred as one block, (200 - 20 - 30) / 2
                     // = 75, but across it each on its own: (200 - 40) / 2 = 80 and (200 - 60) / 2
                     // = 70.
                     return Make<VerticalLayoutGroup>({200, 200}, {{40, 20}, {60, 30}}, [](auto& g) {
                       g.childControlWidth = g.childControlHeight = false;
                       g.childForceExpandWidth = g.childForceExpandHeight = false;
                       g.childAlignment = TextAnchor::MiddleCenter;
                     });
                   },
                   {{80, 75, 40, 20}, {70, 95, 60, 30}}},
        LayoutCase{"vertical_controlled_fills_width",
                   [] {
                     return Make<VerticalLayoutGroup>({200, 300}, {{40, 20}, {60, 30}}, [](auto& g) {
                       g.childControlWidth = true;
                       g.childControlHeight = false;
                       g.childForceExpandWidth = true;
                       g.childForceExpandHeight = false;
                       g.padding = {10, 20, 0, 0};
                     });
                   },
                   {{10, 0, 170, 20}, {10, 20, 170, 30}}},
        LayoutCase{"horizontal_controlled_shares_the_width",
                   [] {
                     // The flags stay at their defaults, which control and expand both axes. The
                     // width to share is 330 - 20 of padding - 10 of spacing = 300, so 100 each,
                     // and the starts are 105 apart.
                     return Make<HorizontalLayoutGroup>({330, 50}, {{10, 10}, {10, 10}, {10, 10}}, [](auto& g) {
                       g.spacing = 5;
                       g.padding = {10, 10, 0, 0};
                     });
                   },
                   {{10, 0, 100, 50}, {115, 0, 100, 50}, {220, 0, 100, 50}}},
        LayoutCase{"horizontal_keeps_sizes_right_aligned",
                   [] {
                     // The row is 50 + 10 + 70 = 130 wide, so it starts at 300 - 130 = 170. Each
                     // child rests on the bottom by its own height: 100 - 40 = 60.
                     return Make<HorizontalLayoutGroup>({300, 100}, {{50, 40}, {70, 20}}, [](auto& g) {
                       g.childControlWidth = g.childControlHeight = false;
                       g.childForceExpandWidth = g.childForceExpandHeight = false;
                       g.childAlignment = TextAnchor::LowerRight;
                       g.spacing = 10;
                     });
                   },
                   {{170, 60, 50, 40}, {230, 80, 70, 20}}},
        LayoutCase{"horizontal_expand_spreads_uncontrolled_children",
                   [] {
                     // The spare 200 is split into 100 per child, giving slots of 150; the
                     // children keep their size and stand at the start of their slots.
                     return Make<HorizontalLayoutGroup>({300, 100}, {{50, 40}, {50, 40}}, [](auto& g) {
                       g.childControlWidth = g.childControlHeight = false;
                       g.childForceExpandWidth = true;
                       g.childForceExpandHeight = false;
                     });
                   },
                   {{0, 0, 50, 40}, {150, 0, 50, 40}}},
        LayoutCase{"grid_fixed_columns",
                   [] {
                     return Make<GridLayoutGroup>({400, 400}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, [](auto& g) {
                       g.cellSize = {50, 40};
                       g.spacing = {10, 5};
                       g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                       g.constraintCount = 3;
                       g.padding = {2, 0, 3, 0};
                     });
                   },
                   {{2, 3, 50, 40}, {62, 3, 50, 40}, {122, 3, 50, 40}, {2, 48, 50, 40}, {62, 48, 50, 40}}},
        LayoutCase{"grid_flexible_wraps_to_width",
                   [] {
                     // Two cells need 100 + 20 + 100 = 220 of the 230 and three would need 340, so
                     // the third child wraps. Row spacing is 0, which puts it at y 100.
                     return Make<GridLayoutGroup>({230, 400}, {{1, 1}, {1, 1}, {1, 1}}, [](auto& g) {
                       g.cellSize = {100, 100};
                       g.spacing = {20, 0};
                     });
                   },
                   {{0, 0, 100, 100}, {120, 0, 100, 100}, {0, 100, 100, 100}}},
        LayoutCase{"grid_from_lower_right_by_columns",
                   [] {
                     // Filling starts in the lower right cell, goes up the column, then on to the
                     // column at its left. The 100 x 100 block itself still sits at the
                     // container's upper left, so the first child is at (50, 50) and not (150,
                     // 150).
                     return Make<GridLayoutGroup>({200, 200}, {{1, 1}, {1, 1}, {1, 1}}, [](auto& g) {
                       g.cellSize = {50, 50};
                       g.startCorner = GridLayoutGroup::Corner::LowerRight;
                       g.startAxis = GridLayoutGroup::Axis::Vertical;
                       g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
                       g.constraintCount = 2;
                     });
                   },
                   {{50, 50, 50, 50}, {50, 0, 50, 50}, {0, 50, 50, 50}}},
        LayoutCase{"grid_centred_block",
                   [] {
                     // The width has room for three columns, but only the two in use are centred:
                     // (300 - 200) / 2 = 50.
                     return Make<GridLayoutGroup>({300, 300}, {{1, 1}, {1, 1}}, [](auto& g) {
                       g.cellSize = {100, 100};
                       g.childAlignment = TextAnchor::MiddleCenter;
                     });
                   },
                   {{50, 100, 100, 100}, {150, 100, 100, 100}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(LayoutTest, InactiveAndIgnoringChildrenAreLeftOut) {
  TestWorld tw;
  Built b = Make<VerticalLayoutGroup>({100, 300}, {{100, 10}, {100, 10}, {100, 10}, {100, 10}}, [](auto& g) {
    g.childControlWidth = g.childControlHeight = false;
    g.childForceExpandWidth = g.childForceExpandHeight = false;
  });
  b.children[0]->gameObject()->SetActive(false);
  b.children[1]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // A position the column would not give, so a write by the group would show in the last check.
  b.children[1]->SetAnchoredPosition({0, 123});
  LayoutRebuilder::ForceRebuildLayoutImmediate(b.container);
  EXPECT_EQ(FromTopLeft(b.children[2]).position(), (Vector2{0, 0}));
  EXPECT_EQ(FromTopLeft(b.children[3]).position(), (Vector2{0, 10}));
  EXPECT_EQ(b.children[1]->anchoredPosition(), (Vector2{0, 123}));  // untouched
}

TEST(LayoutTest, TheChildListIsThePassesOwnAndADestroyedChildReadsAsNone) {
  TestWorld tw;
  Built b = Make<GridLayoutGroup>({400, 100}, {{1, 1}, {1, 1}, {1, 1}}, [](auto& g) { g.cellSize = {50, 50}; });
  LayoutRebuilder::ForceRebuildLayoutImmediate(b.container);
  const auto* grid = b.container->GetComponent<GridLayoutGroup>();
  // A reference, read again after the second rebuild: the pass has to refill this same vector in
  // place.
  const std::vector<Ref<RectTransform>>& list = grid->rectChildren();
  ASSERT_EQ(list.size(), 3u);
  Object::DestroyImmediate(b.children[1]->gameObject());
  // Reading changes nothing: the list stays the pass's until the next pass collects again.
  EXPECT_EQ(grid->rectChildren().size(), 3u);
  // Destroying a child turns its Ref false but leaves the entry, so the size stays 3 while
  // rectChildCount counts the 2 living. Code walking the list between passes has to test each
  // entry.
  EXPECT_FALSE(list[1]);
  EXPECT_EQ(grid->rectChildCount(), 2);
  LayoutRebuilder::ForceRebuildLayoutImmediate(b.container);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(FromTopLeft(b.children[2]).position(), (Vector2{50, 0}));  // in the place it left
}

TEST(LayoutTest, ControlledChildrenFollowTheirLayoutElements) {
  TestWorld tw;
  Built b = Make<VerticalLayoutGroup>({100, 400}, {{1, 1}, {1, 1}}, [](auto& g) {
    g.childForceExpandHeight = false;
    g.spacing = 4;
  });
  // Of 400, spacing takes 4 and this child 60. It asks for no flexible height, so the second gets
  // its minimum 20 plus the spare 316, which is 336.
  auto* fixed = b.children[0]->gameObject()->AddComponent<LayoutElement>();
  fixed->SetPreferredHeight(60);
  auto* flexible = b.children[1]->gameObject()->AddComponent<LayoutElement>();
  flexible->SetMinHeight(20);
  flexible->SetFlexibleHeight(1);
  LayoutRebuilder::ForceRebuildLayoutImmediate(b.container);
  EXPECT_EQ(FromTopLeft(b.children[0]), (Rect{0, 0, 100, 60}));
  EXPECT_EQ(FromTopLeft(b.children[1]), (Rect{0, 64, 100, 336}));  // takes the rest
}

TEST(LayoutTest, ContentSizeFitterWrapsItsGroup) {
  TestWorld tw;
  Built b = Make<VerticalLayoutGroup>({100, 10}, {{80, 30}, {80, 50}}, [](auto& g) {
    g.childControlWidth = g.childControlHeight = false;
    g.childForceExpandWidth = g.childForceExpandHeight = false;
    g.spacing = 5;
    g.padding = {0, 0, 8, 2};
  });
  // The fitter sizes the container from what the group reports: height 8 + 30 + 5 + 50 + 2 = 95,
  // width the widest child's 80. The second child's top is 8 + 30 + 5 = 43.
  auto* fitter = b.container->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(b.container);
  EXPECT_EQ(b.container->rect().size(), (Vector2{80, 95}));
  EXPECT_EQ(FromTopLeft(b.children[1]).position(), (Vector2{0, 43}));
}

TEST(LayoutTest, TheUiLaysOutEveryFrameWithoutBeingAsked) {
  TestWorld tw;
  Built b = Make<HorizontalLayoutGroup>({300, 50}, {{10, 10}, {10, 10}}, [](auto&) {});
  tw.Step(1);
  EXPECT_EQ(FromTopLeft(b.children[1]), (Rect{150, 0, 150, 50}));
  // Nothing asks for a layout after this child is added; the step alone has to cut the shares from
  // 300 / 2 to 300 / 3.
  MakeRect("c2", b.container, {}, {10, 10});
  tw.Step(1);
  EXPECT_EQ(FromTopLeft(b.children[1]), (Rect{100, 0, 100, 50}));
}

// Components that write each layout call they get into one shared trace.
struct Trace {
  std::vector<std::string> calls;
};
class TracedElement : public Behaviour, public ILayoutElement {
 public:
  // Must be set before the first layout call, which uses it unchecked.
  Trace* trace = nullptr;
  void CalculateLayoutInputHorizontal() override { trace->calls.push_back(gameObject()->name() + " width in"); }
  void CalculateLayoutInputVertical() override { trace->calls.push_back(gameObject()->name() + " height in"); }
};
class TracedGroup : public Behaviour, public ILayoutController {
 public:
  Trace* trace = nullptr;
  void SetLayoutHorizontal() override { trace->calls.push_back(gameObject()->name() + " group width"); }
  void SetLayoutVertical() override { trace->calls.push_back(gameObject()->name() + " group height"); }
};
// Records the same two calls as TracedGroup; only the ILayoutSelfController base tells the rebuild
// to run it first.
class TracedFitter : public Behaviour, public ILayoutSelfController {
 public:
  Trace* trace = nullptr;
  void SetLayoutHorizontal() override { trace->calls.push_back(gameObject()->name() + " fit width"); }
  void SetLayoutVertical() override { trace->calls.push_back(gameObject()->name() + " fit height"); }
};

// Elements children first, controllers parents first with an object's fitter before its group
// (whatever their order on the object), widths for the whole tree before heights; a disabled
// component and an object without a rectangle take no part.
TEST(LayoutTest, TheCallsComeInTheirOrder) {
  TestWorld tw;
  Trace trace;
  Canvas* canvas = CreateCanvas();
  RectTransform* parent = MakeRect("parent", canvas->transform(), {}, {100, 100});
  RectTransform* child = MakeRect("child", parent, {}, {10, 10});
  GameObject* plain = GameObject::Create("plain", parent);
  for (GameObject* go : {parent->gameObject(), child->gameObject(), plain}) {
    // The group goes on before the fitter, so the expected fitter-first order cannot come from the
    // order of adding.
    go->AddComponent<TracedGroup>()->trace = &trace;
    go->AddComponent<TracedElement>()->trace = &trace;
    go->AddComponent<TracedFitter>()->trace = &trace;
  }
  // A second element on the same child: were it called, "child width in" would appear twice.
  auto* off = child->gameObject()->AddComponent<TracedElement>();
  off->trace = &trace;
  off->SetEnabled(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
  EXPECT_EQ(trace.calls, (std::vector<std::string>{
                             "child width in", "parent width in",                           //
                             "parent fit width", "parent group width",                      //
                             "child fit width", "child group width",                        //
                             "child height in", "parent height in",                         //
                             "parent fit height", "parent group height",                    //
                             "child fit height", "child group height"}));
}

}  // namespace
}  // namespace engine::testing
