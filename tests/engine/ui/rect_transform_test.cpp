/*
 * Checks how anchors, pivot, anchored position and size delta turn into a local position and a
 * rect, and back again. A rect's size is the anchor span times the parent's size plus sizeDelta,
 * and its pivot stands at anchoredPosition from a reference point between the anchors. The
 * parameterized cases fix that arithmetic; the tests after them change a parent, move a child or
 * replace a transform and check which values hold and which follow. The last one compares kept
 * rects with those Uncached works out anew.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A 400 x 200 parent with the given pivot, under a plain root.
RectTransform* MakeParent(Vector2 pivot) {
  // No rect stands above this one, so its size is its sizeDelta alone. The pivot is the origin
  // children are placed from: with (0.5, 0.5) x runs from -200 to 200, with (0, 0) from 0 to 400.
  GameObject* go = CreateUIObject("parent");
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetPivot(pivot);
  rt->SetSizeDelta({400, 200});
  return rt;
}

struct AnchorCase {
  const char* name;
  Vector2 parentPivot;
  Vector2 anchorMin, anchorMax, pivot;
  Vector2 anchoredPosition, sizeDelta;
  // localPosition is the child's pivot measured from the parent's pivot; rect is measured from the
  // child's own pivot, so its corner is minus pivot times size: pivot (1, 1) with 100 x 50 gives
  // (-100, -50).
  Vector2 localPosition;  // expected
  Rect rect;              // expected
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, AnchoredPositionPlacesThePivotFromTheAnchorReference) {
  TestWorld tw;
  const AnchorCase& c = GetParam();
  RectTransform* parent = MakeParent(c.parentPivot);
  auto* child = static_cast<RectTransform*>(CreateUIObject("child", parent)->transform());
  child->SetAnchors(c.anchorMin, c.anchorMax);
  child->SetPivot(c.pivot);
  child->SetSizeDelta(c.sizeDelta);
  child->SetAnchoredPosition(c.anchoredPosition);
  EXPECT_EQ(Vector2(child->localPosition()), c.localPosition);
  EXPECT_EQ(child->rect().position(), c.rect.position());
  EXPECT_EQ(child->rect().size(), c.rect.size());

  // The other way: a local position written directly is read back as the anchored position.
  child->SetLocalPosition({c.localPosition.x + 7, c.localPosition.y - 3, 0});
  EXPECT_EQ(child->anchoredPosition(), (c.anchoredPosition + Vector2{7, -3}));
}

// bottom_left is the parent's corner (-200, -100) + (10, 20) = (-190, -80). Anchors that lie apart
// stretch the child: stretch_width_left_pivot is 400 - 40 = 360 wide, but its height is the plain
// 30, as both anchors share one y. Its pivot x of 0 puts the reference at the left edge, so x is
// -200 + 5 = -195.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20},
                   {-50, -25, 100, 50}},
        AnchorCase{"bottom_left", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80},
                   {0, 0, 100, 50}},
        AnchorCase{"top_right", {0.5f, 0.5f}, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {190, 80},
                   {-100, -50, 100, 50}},
        AnchorCase{"top_left_anchor_centred_pivot", {0.5f, 0.5f}, {0, 1}, {0, 1}, {0.5f, 0.5f}, {50, -25}, {100, 50},
                   {-150, 75}, {-50, -25, 100, 50}},
        AnchorCase{"stretch_both", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0},
                   {-190, -95, 380, 190}},
        AnchorCase{"stretch_width_left_pivot", {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {5, 0}, {-40, 30},
                   {-195, 0}, {0, -15, 360, 30}},
        AnchorCase{"parent_pivot_bottom_left", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
                   {200, 100}, {-50, -25, 100, 50}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return info.param.name; });

TEST(RectTransformTest, ResizingTheParentKeepsAnchoredPositions) {
  TestWorld tw;
  RectTransform* parent = MakeParent({0.5f, 0.5f});
  auto* corner = static_cast<RectTransform*>(CreateUIObject("corner", parent)->transform());
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-10, -10});
  auto* fill = static_cast<RectTransform*>(CreateUIObject("fill", parent)->transform());
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({0, 0});
  // Two levels under the rect that is resized, so the change has to reach it through fill, whose
  // size comes wholly from the parent.
  auto* inner = static_cast<RectTransform*>(CreateUIObject("inner", fill)->transform());
  inner->SetAnchors({0, 0}, {0, 0});
  inner->SetAnchoredPosition({0, 0});

  parent->SetSizeDelta({600, 400});
  EXPECT_EQ(Vector2(corner->localPosition()), (Vector2{290, 190}));
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -10}));
  EXPECT_EQ(fill->rect().size(), (Vector2{600, 400}));
  EXPECT_EQ(Vector2(inner->localPosition()), (Vector2{-300, -200}));  // follows the stretched parent's corner
}

TEST(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
  TestWorld tw;
  RectTransform* parent = MakeParent({0.5f, 0.5f});
  auto* child = static_cast<RectTransform*>(CreateUIObject("child", parent)->transform());
  child->SetAnchors({0, 0}, {1, 1});
  // offsetMin is the lower left corner measured from anchorMin, offsetMax the upper right one from
  // anchorMax, so these values are insets: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  EXPECT_EQ(child->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(child->offsetMax(), (Vector2{-30, -40}));
  EXPECT_EQ(child->rect().size(), (Vector2{360, 140}));
  Vector3 corners[4];
  child->GetWorldCorners(corners);
  EXPECT_EQ(corners[0], (Vector3{-190, -80, 0}));  // parent's lower-left plus offsetMin
  EXPECT_EQ(corners[2], (Vector3{170, 60, 0}));    // parent's upper-right plus offsetMax

  // The anchors still span the whole 400, so a width of 100 is held as a sizeDelta of 100 - 400 =
  // -300.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(child->rect().width, 100);
  EXPECT_FLOAT_EQ(child->sizeDelta().x, -300);
}

TEST(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPosition) {
  TestWorld tw;
  RectTransform* a = MakeParent({0.5f, 0.5f});
  RectTransform* b = MakeParent({0, 0});
  b->SetLocalPosition({1000, 0, 0});
  auto* child = static_cast<RectTransform*>(CreateUIObject("child", a)->transform());
  child->SetAnchors({0, 0}, {0, 0});
  child->SetAnchoredPosition({5, 5});

  child->SetParent(b, false);  // local values kept: same anchored position against the new parent
  EXPECT_EQ(child->anchoredPosition(), (Vector2{5, 5}));
  EXPECT_EQ(child->position(), (Vector3{1005, 5, 0}));

  // The offset is measured anew from a's lower left corner at (-200, -100): 1005 + 200 = 1205 and
  // 5 + 100 = 105.
  child->SetParent(a, true);  // world position kept
  EXPECT_EQ(child->position(), (Vector3{1005, 5, 0}));
  EXPECT_EQ(child->anchoredPosition(), (Vector2{1205, 105}));
}

TEST(RectTransformTest, BecomingAUiObjectKeepsTheLocalPose) {
  TestWorld tw;
  GameObject* go = GameObject::Create("plain");
  go->transform()->SetLocalPosition({3, 4, 5});
  go->transform()->SetLocalScale({2, 2, 2});
  // The plain transform is replaced, so go->transform() has to be read again after this call; a
  // pointer taken earlier is no longer the object's transform.
  RectTransform* rt = EnsureRectTransform(go);
  EXPECT_EQ(go->transform(), rt);
  EXPECT_EQ(rt->localPosition(), (Vector3{3, 4, 5}));
  EXPECT_EQ(rt->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{3, 4}));
  EXPECT_EQ(EnsureRectTransform(go), rt);  // a second call keeps it
}

TEST(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledRectangles) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  RectTransform* rt = MakeRect("r", canvas->transform(), {100, 0}, {200, 100});
  rt->SetLocalEulerAngles({0, 0, 90});
  rt->SetLocalScale({2, 2, 1});
  Vector2 local;
  // Worked backwards: the point is (0, 60) from the pivot, turning back 90 degrees gives (60, 0),
  // and halving for the scale gives (30, 0).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, kScreenCentre + Vector2{100, 60}, nullptr, local));
  EXPECT_EQ(local, (Vector2{30, 0}));
  // Turned and doubled, the rect reaches 200 up and down and 100 to each side of x = 100, so 190
  // up is inside, 210 up is out, and x = 210 is past the edge at 200.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, kScreenCentre + Vector2{100, 190}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, kScreenCentre + Vector2{100, 210}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, kScreenCentre + Vector2{210, 0}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, kScreenCentre));
}

TEST(RectTransformUtilityTest, WorldToScreenThroughAViewProjection) {
  TestWorld tw;
  // A camera at the origin looking along +z: the view matrix is identity.
  Matrix4x4 vp = Matrix4x4::Perspective(90, 1080.0f / 1920.0f, 0.1f, 100);
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(vp, {0, 0, 10}), kScreenCentre);
  Vector2 top = RectTransformUtility::WorldToScreenPoint(vp, {0, 10, 10});  // 45 degrees up: the top edge
  EXPECT_NEAR(top.y, 1920, 1e-2);
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(Vector3{12, 34, 56}), (Vector2{12, 34}));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(RectTransformTest, InstancesPlacedUnderAParentKeepTheirAnchoredLayout) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  // The recipe sets only values relative to a parent, so where the bar lands depends on the rect
  // it is placed under: on the canvas, 50 below the top centre (540, 1920) is (540, 1870).
  Resources::Register("Bar", [](GameObject& root) {
    RectTransform* rt = EnsureRectTransform(&root);
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetSizeDelta({300, 100});
    rt->SetAnchoredPosition({0, -50});
  });
  GameObject* bar = Object::Instantiate(Resources::Load("Bar"), canvas->transform());
  auto* rt = static_cast<RectTransform*>(bar->transform());
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, -50}));
  EXPECT_EQ(rt->position(), (Vector3{540, 1870, 0}));

  GameObject* copy = Object::Instantiate(bar, canvas->transform());
  auto* copyRect = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(copyRect, nullptr);
  // The cheap check the UI uses agrees with the cast, on the copy and on a plain transform.
  EXPECT_EQ(AsRect(copy->transform()), copyRect);
  EXPECT_EQ(AsRect(GameObject::Create("plain")->transform()), nullptr);
  EXPECT_EQ(AsRect(static_cast<Transform*>(nullptr)), nullptr);
  EXPECT_EQ(copyRect->anchoredPosition(), (Vector2{0, -50}));
  EXPECT_EQ(copyRect->sizeDelta(), (Vector2{300, 100}));
}

// The rect worked out from the public values up the chain, keeping nothing.
Rect Uncached(const RectTransform* rt) {
  const RectTransform* parent = AsRect(rt->parent());
  // AsRect gives null both for no parent and for a plain one, which ends the recursion with a
  // parent size of zero; the size is then sizeDelta alone.
  const Vector2 parentSize = parent ? Uncached(parent).size() : Vector2{};
  const Vector2 size = Vector2::Scale(rt->anchorMax() - rt->anchorMin(), parentSize) + rt->sizeDelta();
  return {-rt->pivot().x * size.x, -rt->pivot().y * size.y, size.x, size.y};
}

// The kept rect follows every change it depends on: each case reads the rects (so they are
// kept), makes one change, and compares with the rects worked out afresh.
TEST(RectTransformTest, KeptRectsFollowEveryChangeTheyDependOn) {
  struct Tree {
    RectTransform *outer, *inner, *leaf, *other;
  };
  // As built, inner is 400 - 20 = 380 by 200 - 20 = 180, and leaf, half as wide, is 190 by 180.
  auto build = [] {
    Tree t;
    t.outer = static_cast<RectTransform*>(CreateUIObject("outer")->transform());
    t.outer->SetSizeDelta({400, 200});
    t.other = static_cast<RectTransform*>(CreateUIObject("other")->transform());
    t.other->SetSizeDelta({50, 70});
    t.inner = static_cast<RectTransform*>(CreateUIObject("inner", t.outer)->transform());
    t.inner->SetAnchors({0, 0}, {1, 1});  // stretches with outer
    t.inner->SetSizeDelta({-20, -20});
    t.leaf = static_cast<RectTransform*>(CreateUIObject("leaf", t.inner)->transform());
    t.leaf->SetAnchors({0, 0}, {0.5f, 1});
    t.leaf->SetSizeDelta({0, 0});
    return t;
  };
  struct Case {
    const char* change;
    void (*apply)(Tree&);
  };
  const Case cases[] = {
      {"grandparent resized", [](Tree& t) { t.outer->SetSizeDelta({600, 300}); }},
      {"parent anchors", [](Tree& t) { t.inner->SetAnchors({0.25f, 0}, {0.75f, 1}); }},
      {"own pivot", [](Tree& t) { t.leaf->SetPivot({0, 1}); }},
      {"own offsets", [](Tree& t) { t.leaf->SetOffsetMax({-5, -5}); }},
      {"own inset from an edge", [](Tree& t) { t.leaf->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 4, 30); }},
      {"parent size along an axis", [](Tree& t) { t.inner->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100); }},
      {"reparented under another", [](Tree& t) { t.leaf->SetParent(t.other, false); }},
      {"parent moved away and back after a resize",
       [](Tree& t) {
         t.leaf->SetParent(t.other, false);
         // inner is resized and read while leaf is away, so inner's kept rect is current again
         // when leaf returns. leaf must still notice that its own is old, as its width goes from
         // 190 to 150.
         t.inner->SetSizeDelta({-100, -20});
         (void)t.inner->rect();
         t.leaf->SetParent(t.inner, false);
       }},
      {"parent becomes a plain transform's child", [](Tree& t) { t.leaf->SetParent(nullptr, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TestWorld tw;
    Tree kept = build();
    for (RectTransform* rt : {kept.outer, kept.inner, kept.leaf, kept.other}) (void)rt->rect();
    const Rect before = kept.leaf->rect();
    c.apply(kept);
    EXPECT_EQ(kept.inner->rect(), Uncached(kept.inner));
    EXPECT_EQ(kept.leaf->rect(), Uncached(kept.leaf));
    // Otherwise a stale rect could equal the fresh one and the case would prove nothing.
    EXPECT_FALSE(kept.leaf->rect() == before);  // each change does change the leaf
  }
}

}  // namespace
}  // namespace engine::testing
