#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Counts the layout passes that reach it.
class CountedGroup : public Behaviour, public ILayoutController {
 public:
  int passes = 0;
  void SetLayoutHorizontal() override { ++passes; }
  void SetLayoutVertical() override {}
};

// Two canvases, each with a counted group; the first holds a panel with a child, a label, an
// image, a layout element and an inactive spare.
struct RefreshScene {
  Canvas* canvas = nullptr;
  Canvas* other = nullptr;
  CountedGroup* group = nullptr;
  CountedGroup* otherGroup = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* child = nullptr;
  Text* label = nullptr;
  Image* image = nullptr;
  LayoutElement* element = nullptr;
  GameObject* spare = nullptr;

  RefreshScene() {
    canvas = CreateCanvas("canvas", 0);
    other = CreateCanvas("other", 1);
    panel = MakeRect("panel", canvas->transform(), {}, {400, 400});
    group = panel->gameObject()->AddComponent<CountedGroup>();
    otherGroup = MakeRect("otherPanel", other->transform(), {}, {100, 100})->gameObject()->AddComponent<CountedGroup>();
    child = MakeRect("child", panel, {}, {50, 50});
    label = MakeRect("label", panel, {}, {200, 40})->gameObject()->AddComponent<Text>();
    label->SetText("one");
    image = MakeRect("image", panel, {}, {20, 20})->gameObject()->AddComponent<Image>();
    element = MakeRect("element", panel, {}, {20, 20})->gameObject()->AddComponent<LayoutElement>();
    spare = MakeRect("spare", panel, {}, {20, 20})->gameObject();
    spare->SetActive(false);
  }
};

struct ChangeCase {
  const char* name;
  std::function<void(RefreshScene&)> change;
  int passes;       // layout passes the first canvas gets in the next frame
  int otherPasses;  // and the second
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class CanvasRefreshTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(CanvasRefreshTest, AFrameLaysOutOnlyTheCanvasesThatChanged) {
  TestWorld tw;
  RefreshScene s;
  tw.Step(2);
  s.group->passes = s.otherGroup->passes = 0;
  tw.Step(3);
  EXPECT_EQ(s.group->passes, 0) << "a steady frame lays nothing out";
  GetParam().change(s);
  tw.Step(1);
  EXPECT_EQ(s.group->passes, GetParam().passes);
  EXPECT_EQ(s.otherGroup->passes, GetParam().otherPasses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasRefreshTest,
    ::testing::Values(
        ChangeCase{"nothing", [](RefreshScene&) {}, 0, 0},
        ChangeCase{"values_written_again",
                   [](RefreshScene& s) {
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
        // The object tree changed: every canvas is looked at again.
        ChangeCase{"activated", [](RefreshScene& s) { s.spare->SetActive(true); }, 1, 1},
        ChangeCase{"component_disabled", [](RefreshScene& s) { s.image->SetEnabled(false); }, 1, 1},
        ChangeCase{"child_added", [](RefreshScene& s) { MakeRect("late", s.panel, {}, {5, 5}); }, 1, 1},
        ChangeCase{"reparented", [](RefreshScene& s) { s.child->SetParent(s.other->transform()); }, 1, 1},
        ChangeCase{"reordered", [](RefreshScene& s) { s.child->SetAsLastSibling(); }, 1, 1},
        ChangeCase{"destroyed", [](RefreshScene& s) { Object::Destroy(s.child->gameObject()); }, 1, 1}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// A canvas where nothing changed still follows the screen.
TEST(CanvasRefreshTest, AResizedScreenStillResizesASteadyCanvas) {
  TestWorld tw;
  RefreshScene s;
  RectTransform* bar = MakeRect("bar", s.canvas->transform(), {}, {100, 10});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetAnchoredPosition({0, -5});
  tw.Step(3);
  s.group->passes = 0;
  tw->screen().width = 720;
  tw.Step(1);
  EXPECT_EQ(bar->rect().width, 720 + 100);
  EXPECT_EQ(bar->position().x, 360);
  EXPECT_GE(s.group->passes, 1);
}

}  // namespace
}  // namespace engine::testing
