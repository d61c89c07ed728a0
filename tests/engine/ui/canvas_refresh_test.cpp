/*
 * Checks how much work a frame does for the UI: a canvas is laid out again only after a change
 * that concerns it, and a root canvas is put back to the size, scale and position that the screen
 * and its scale dictate. The refresh cases build one scene, let it settle, zero the pass counters,
 * apply a single change and step one frame. Counters inside the canvases show which of them were
 * laid out, while the drawing order the canvas system keeps is compared with one worked out afresh
 * from the object tree. The sizing cases follow the same pattern on an empty canvas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Counts the layout passes that reach it.
class CountedGroup : public Behaviour, public ILayoutController {
 public:
  int passes = 0;
  // Only the horizontal half counts, so a pass that sets both axes adds one and not two.
  void SetLayoutHorizontal() override { ++passes; }
  void SetLayoutVertical() override {}
};

// Three canvases, each with a counted group, the third inactive. The first holds a panel with a
// child, a label, an image, a layout element, an inactive spare and a nested canvas with an
// inactive spare of its own. Outside every canvas: an object with an inactive child.
struct RefreshScene {
  Canvas* canvas = nullptr;
  Canvas* other = nullptr;
  Canvas* hidden = nullptr;
  Canvas* nested = nullptr;
  // The groups are the measuring points: each sits on a panel directly under its canvas, so its
  // counter stands for that canvas's layout.
  CountedGroup* group = nullptr;
  CountedGroup* otherGroup = nullptr;
  CountedGroup* hiddenGroup = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* child = nullptr;
  Text* label = nullptr;
  Image* image = nullptr;
  LayoutElement* element = nullptr;
  GameObject* spare = nullptr;
  GameObject* nestedSpare = nullptr;
  GameObject* outside = nullptr;
  GameObject* outsideSpare = nullptr;

  RefreshScene() {
    canvas = CreateCanvas("canvas", 0);
    other = CreateCanvas("other", 1);
    hidden = CreateCanvas("hidden", 2);
    panel = MakeRect("panel", canvas->transform(), {}, {400, 400});
    group = panel->gameObject()->AddComponent<CountedGroup>();
    otherGroup = MakeRect("otherPanel", other->transform(), {}, {100, 100})->gameObject()->AddComponent<CountedGroup>();
    hiddenGroup = MakeRect("hiddenPanel", hidden->transform(), {}, {100, 100})->gameObject()->AddComponent<CountedGroup>();
    // The canvas is switched off only after its panel and group exist, so the case that activates
    // it finds a complete tree waiting.
    hidden->gameObject()->SetActive(false);
    child = MakeRect("child", panel, {}, {50, 50});
    label = MakeRect("label", panel, {}, {200, 40})->gameObject()->AddComponent<Text>();
    label->SetText("one");
    image = MakeRect("image", panel, {}, {20, 20})->gameObject()->AddComponent<Image>();
    element = MakeRect("element", panel, {}, {20, 20})->gameObject()->AddComponent<LayoutElement>();
    spare = MakeRect("spare", panel, {}, {20, 20})->gameObject();
    spare->SetActive(false);
    // The nested canvas hangs under the first canvas's panel, so work caused inside it is expected
    // on that canvas's counter.
    RectTransform* inner = MakeRect("nested", panel, {}, {100, 100});
    nested = inner->gameObject()->AddComponent<Canvas>();
    nestedSpare = MakeRect("nestedSpare", inner, {}, {20, 20})->gameObject();
    nestedSpare->AddComponent<Image>();
    nestedSpare->SetActive(false);
    // This pair has no canvas above it. It serves both as a place to move things out to and as a
    // source of objects to move in.
    outside = GameObject::Create("outside");
    outsideSpare = GameObject::Create("outsideSpare", outside->transform());
    outsideSpare->SetActive(false);
  }
};

// One change and the passes it should cost each canvas. A case that leaves out the last number
// expects none for the third canvas, which is inactive unless the case activates it.
struct ChangeCase {
  const char* name;
  std::function<void(RefreshScene&)> change;
  int passes;            // layout passes the first canvas gets in the next frame
  int otherPasses;       // the second
  int hiddenPasses = 0;  // and the third
};

// The graphics in drawing order as a walk of the heads lists them now.
std::vector<std::string> DrawnNow() {
  std::vector<std::string> out;
  // A std::function, because the walk has to call itself by name. An object's own graphics come
  // before those of its children, and children go in sibling order, so later siblings end up on
  // top.
  std::function<void(GameObject&)> walk = [&](GameObject& go) {
    // Returning here drops the whole subtree, so an active child of an inactive parent is not
    // listed.
    if (!go.activeInHierarchy() || go.isBeingDestroyed()) return;
    for (Graphic* g : go.GetComponents<Graphic>()) {
      // A disabled graphic is skipped on its own: the children of its object are still walked.
      if (g->isActiveAndEnabled() && !g->isBeingDestroyed()) out.push_back(go.name());
    }
    for (const auto& c : go.children()) walk(*c);
  };
  for (Canvas* head : World::current()->System<CanvasSystem>().SortedCanvases()) walk(*head->gameObject());
  return out;
}

// Gives the canvas system's own list as object names, in the same form as the fresh walk, so that
// the two can be compared entry by entry.
std::vector<std::string> DrawnAsKept() {
  std::vector<std::string> out;
  for (const DrawnGraphic& d : World::current()->System<CanvasSystem>().GraphicsInDrawOrder()) {
    out.push_back(d.graphic->gameObject()->name());
  }
  return out;
}
// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class CanvasRefreshTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(CanvasRefreshTest, AFrameLaysOutOnlyTheCanvasesThatChanged) {
  TestWorld tw;
  RefreshScene s;
  // Building the scene causes layout passes of its own. They are run off here and the counters
  // zeroed afterwards, or they would be charged to the change under test.
  tw.Step(2);
  s.group->passes = s.otherGroup->passes = s.hiddenGroup->passes = 0;
  tw.Step(3);
  EXPECT_EQ(s.group->passes, 0) << "a steady frame lays nothing out";
  EXPECT_EQ(DrawnAsKept(), DrawnNow());
  // The change falls between two frames and just one frame follows, so the counters hold the cost
  // of that change alone.
  GetParam().change(s);
  tw.Step(1);
  EXPECT_EQ(s.group->passes, GetParam().passes);
  EXPECT_EQ(s.otherGroup->passes, GetParam().otherPasses);
  EXPECT_EQ(s.hiddenGroup->passes, GetParam().hiddenPasses);
  EXPECT_EQ(DrawnAsKept(), DrawnNow()) << "the kept drawing order follows the change";
}

// The numbers are the passes of the first and second canvas, then optionally the third. Moving a
// child from one canvas to the other costs 1 and 1, since one loses it and the other gains it;
// moving it out of every canvas costs only the one it left. Deactivating a canvas costs 0, as
// nothing in it is laid out any more, and a new sorting order changes the drawing order only. The
// last argument turns the case names into test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasRefreshTest,
    ::testing::Values(
        ChangeCase{"nothing", [](RefreshScene&) {}, 0, 0},
        ChangeCase{"values_written_again",
                   [](RefreshScene& s) {
                     // These setters repeat what the scene already holds, such as the 50 by 50
                     // size and the text "one", so a setter that marked its canvas without
                     // comparing first would fail the case.
                     s.child->SetSizeDelta({50, 50});
                     s.label->SetText("one");
                     s.element->SetPreferredWidth(-1);
                     s.spare->SetActive(false);
                   },
                   0, 0},
        // A position, a rotation or a scale moves what is drawn, never a layout.
        ChangeCase{"moved_turned_scaled",
                   [](RefreshScene& s) {
                     s.child->SetAnchoredPosition({30, 40});
                     s.child->SetLocalRotation(Quaternion::Euler(0, 0, 30));
                     s.panel->SetLocalScale({0.5f, 0.5f, 1});
                   },
                   0, 0},
        ChangeCase{"resized", [](RefreshScene& s) { s.child->SetSizeDelta({60, 50}); }, 1, 0},
        ChangeCase{"pivot", [](RefreshScene& s) { s.child->SetPivot({0, 0}); }, 1, 0},
        ChangeCase{"text", [](RefreshScene& s) { s.label->SetText("two"); }, 1, 0},
        ChangeCase{"sprite", [](RefreshScene& s) { s.image->SetSprite(std::make_shared<Sprite>()); }, 1, 0},
        ChangeCase{"layout_element", [](RefreshScene& s) { s.element->SetMinHeight(10); }, 1, 0},
        ChangeCase{"asked_for", [](RefreshScene& s) { LayoutRebuilder::MarkLayoutForRebuild(s.child); }, 1, 0},
        // The object tree changed: only the canvas holding the change is laid out again.
        ChangeCase{"activated", [](RefreshScene& s) { s.spare->SetActive(true); }, 1, 0},
        ChangeCase{"deactivated", [](RefreshScene& s) { s.child->gameObject()->SetActive(false); }, 1, 0},
        ChangeCase{"component_disabled", [](RefreshScene& s) { s.image->SetEnabled(false); }, 1, 0},
        ChangeCase{"component_added", [](RefreshScene& s) { s.child->gameObject()->AddComponent<Image>(); }, 1, 0},
        ChangeCase{"component_destroyed", [](RefreshScene& s) { Object::Destroy(s.image); }, 1, 0},
        ChangeCase{"child_added", [](RefreshScene& s) { MakeRect("late", s.panel, {}, {5, 5}); }, 1, 0},
        ChangeCase{"reparented", [](RefreshScene& s) { s.child->SetParent(s.other->transform()); }, 1, 1},
        ChangeCase{"reparented_out_of_every_canvas", [](RefreshScene& s) { s.child->SetParent(s.outside->transform()); }, 1, 0},
        ChangeCase{"reparented_into_a_canvas", [](RefreshScene& s) { s.outsideSpare->transform()->SetParent(s.other->transform()); }, 0, 1},
        ChangeCase{"reordered", [](RefreshScene& s) { s.child->SetAsLastSibling(); }, 1, 0},
        ChangeCase{"destroyed", [](RefreshScene& s) { Object::Destroy(s.child->gameObject()); }, 1, 0},
        // Under no canvas: nothing is laid out.
        ChangeCase{"activated_outside", [](RefreshScene& s) { s.outsideSpare->SetActive(true); }, 0, 0},
        ChangeCase{"made_outside", [](RefreshScene& s) { GameObject::Create("late", s.outside->transform())->AddComponent<Image>(); }, 0, 0},
        ChangeCase{"destroyed_outside", [](RefreshScene& s) { Object::Destroy(s.outsideSpare); }, 0, 0},
        // A nested canvas's change is its root's.
        ChangeCase{"activated_in_nested_canvas", [](RefreshScene& s) { s.nestedSpare->SetActive(true); }, 1, 0},
        ChangeCase{"nested_canvas_disabled", [](RefreshScene& s) { s.nested->SetEnabled(false); }, 1, 0},
        ChangeCase{"nested_canvas_made_a_root", [](RefreshScene& s) { s.nested->transform()->SetParent(nullptr); }, 1, 0},
        // A canvas itself.
        ChangeCase{"canvas_activated", [](RefreshScene& s) { s.hidden->gameObject()->SetActive(true); }, 0, 0, 1},
        ChangeCase{"canvas_deactivated", [](RefreshScene& s) { s.other->gameObject()->SetActive(false); }, 0, 0},
        ChangeCase{"canvas_switched_off_and_on",
                   [](RefreshScene& s) {
                     // The canvas ends the frame in the state it began, yet one pass is still
                     // expected: switching it back on asks for a layout.
                     s.other->SetEnabled(false);
                     s.other->SetEnabled(true);
                   },
                   0, 1},
        ChangeCase{"canvas_made_nested", [](RefreshScene& s) { s.other->transform()->SetParent(s.panel); }, 1, 1},
        ChangeCase{"canvas_reordered", [](RefreshScene& s) { s.other->sortingOrder = -1; }, 0, 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// A canvas where nothing changed still follows the screen.
TEST(CanvasRefreshTest, AResizedScreenStillResizesASteadyCanvas) {
  TestWorld tw;
  RefreshScene s;
  RectTransform* bar = MakeRect("bar", s.canvas->transform(), {}, {100, 10});
  // The anchors span the full width of the top edge, so the bar's width is the parent's width plus
  // its size delta of 100.
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetAnchoredPosition({0, -5});
  tw.Step(3);
  s.group->passes = 0;
  tw->screen().width = 720;
  tw.Step(1);
  // On a screen 720 wide the bar measures 720 + 100 = 820, with its centre at 720 / 2 = 360.
  EXPECT_EQ(bar->rect().width, 720 + 100);
  EXPECT_EQ(bar->position().x, 360);
  // The test asks for at least one pass, not an exact number, as it is concerned only with the
  // canvas not being skipped.
  EXPECT_GE(s.group->passes, 1);
}

// A root canvas is sized again only when something it is sized from changed; each of those is
// followed.
struct SizingCase {
  const char* name;
  // Takes the world as well as the canvas, since some cases change the screen and others the
  // canvas or its transform.
  std::function<void(TestWorld&, Canvas&)> change;
  float scale;  // the canvas's scale afterwards
};
void PrintTo(const SizingCase& c, std::ostream* os) { *os << c.name; }

class RootSizingTest : public ::testing::TestWithParam<SizingCase> {};

TEST_P(RootSizingTest, ARootFollowsWhatItIsSizedFrom) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas("canvas", 0);
  // The canvas has its size before the change, so the frame after it has to notice the change and
  // cannot pass by sizing for the first time.
  tw.Step(3);
  GetParam().change(tw, *canvas);
  tw.Step(1);
  const float scale = GetParam().scale;
  // Read after the change, so the case that sets the height to 1000 is checked against 1000 and
  // not the old height.
  const Vector2 screen{static_cast<float>(tw->screen().width), static_cast<float>(tw->screen().height)};
  RectTransform* rt = canvas->rectTransform();
  // Size times scale always covers the screen: at scale 2, a screen of 1080 x 1920 gives a canvas
  // of 540 x 960.
  EXPECT_EQ(rt->sizeDelta(), screen / scale);
  EXPECT_EQ(rt->localScale(), (Vector3{scale, scale, scale}));
  // The pivot is in the middle, so the canvas's position is the centre of the screen.
  EXPECT_EQ(rt->position(), (Vector3{screen.x / 2, screen.y / 2, 0}));
  EXPECT_EQ(rt->anchorMin(), Vector2::zero());
  EXPECT_EQ(rt->pivot(), (Vector2{0.5f, 0.5f}));
}

// From "moved" to "anchors" the cases write to the root's own transform and still expect scale 1
// and the usual placement: values set there by hand last only until the next refresh.
INSTANTIATE_TEST_SUITE_P(
    Cases, RootSizingTest,
    ::testing::Values(
        SizingCase{"nothing", [](TestWorld&, Canvas&) {}, 1},
        SizingCase{"screen", [](TestWorld& tw, Canvas&) { tw->screen().height = 1000; }, 1},
        SizingCase{"scale_factor", [](TestWorld&, Canvas& c) { c.SetScaleFactor(2); }, 2},
        SizingCase{"scaler_added",
                   [](TestWorld&, Canvas& c) { c.gameObject()->AddComponent<CanvasScaler>()->scaleFactor = 4; }, 4},
        SizingCase{"moved", [](TestWorld&, Canvas& c) { c.rectTransform()->SetPosition({3, 4, 0}); }, 1},
        SizingCase{"turned", [](TestWorld&, Canvas& c) { c.rectTransform()->SetRotation(Quaternion::Euler(0, 0, 9)); }, 1},
        SizingCase{"scaled", [](TestWorld&, Canvas& c) { c.rectTransform()->SetLocalScale({2, 2, 2}); }, 1},
        SizingCase{"resized", [](TestWorld&, Canvas& c) { c.rectTransform()->SetSizeDelta({10, 10}); }, 1},
        SizingCase{"pivot", [](TestWorld&, Canvas& c) { c.rectTransform()->SetPivot({0, 0}); }, 1},
        SizingCase{"anchors", [](TestWorld&, Canvas& c) { c.rectTransform()->SetAnchors({0, 0}, {1, 1}); }, 1}),
    [](const ::testing::TestParamInfo<SizingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::testing
