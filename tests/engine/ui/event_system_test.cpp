/*
 * Checks how touches and the mouse become UI events: which object is hit, which events it gets and
 * in what order, and when a button counts a click. Input is scripted ahead by frame number, then
 * the world is stepped and the results are read. Most tests share a scene with a full-screen
 * background and a button, whose traces append "name:event" entries to one log, so the log shows
 * both the order of events and who received them. Clicks are counted separately through the
 * button's own listener, because an object can receive a press without the button reacting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A canvas with a full-screen background and a button at the screen centre, both traced.
struct TapScene {
  // The traces hold a pointer to this log and the click listener holds the scene's address, so a
  // scene must stay where it was built and must not be copied or moved.
  std::vector<std::string> log;
  Canvas* canvas = nullptr;
  Image* background = nullptr;
  Button* button = nullptr;
  int clicks = 0;

  TapScene() {
    canvas = CreateCanvas();
    RectTransform* bg = MakeRect("bg", canvas->transform(), {}, {});
    // Anchored to all four corners with a zero size, the background is exactly as large as the
    // canvas.
    bg->SetAnchors({0, 0}, {1, 1});
    background = bg->gameObject()->AddComponent<Image>();
    bg->gameObject()->AddComponent<PointerTrace>(&log);
    // The button is made after the background, so it is the later sibling and lies on top.
    button = MakeButton("btn", canvas->transform(), {});
    button->gameObject()->AddComponent<PointerTrace>(&log);
    button->onClick.Add([this] { ++clicks; });
  }

  // The first object that got a press, or "" when none did.
  std::string firstDown() const {
    for (const std::string& e : log) {
      // ":down" is five characters long: "btn:down" ends in it and yields "btn". The length test
      // comes first, so the subtraction cannot wrap around on a shorter entry.
      if (e.size() > 5 && e.compare(e.size() - 5, 5, ":down") == 0) return e.substr(0, e.size() - 5);
    }
    return "";
  }
};

// Puts a traced 400 x 400 image over the centre as the parent's last child, so under the scene's
// canvas it covers the button. The image is returned so that a case can weaken or reorder it.
Image* Cover(TapScene& s, Transform* parent, const std::string& name) {
  RectTransform* rt = MakeRect(name, parent, {}, {400, 400});
  rt->gameObject()->AddComponent<PointerTrace>(&s.log);
  return rt->gameObject()->AddComponent<Image>();
}

struct TapCase {
  const char* name;
  std::function<void(TapScene&)> setup;
  int clicks;
  // Kept apart from the click count, since a button that is not interactable still takes the
  // press: "btn" with 0 clicks.
  const char* pressed;  // the object that takes the press
};

class TapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapTest, TapReachesTheTopmostHitAndClicksOnlyAnInteractableButton) {
  TestWorld tw;
  TapScene s;
  GetParam().setup(s);
  tw.input().Tap(1, kScreenCentre);
  tw.Step(3);
  EXPECT_EQ(s.clicks, GetParam().clicks);
  EXPECT_EQ(s.firstDown(), GetParam().pressed);
}

// The cases come down to two questions: what is topmost at the point, and whether the button there
// accepts a click. A disabled button still stops the press, because its image is still hit, while
// an inactive one lets it fall to the background. Colour alpha does not matter to a hit, but
// raycastTarget, blocksRaycasts and receivesPointer do. A plain icon inside the button has no
// handler, so its press goes up to the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapTest,
    ::testing::Values(
        TapCase{"plain", [](TapScene&) {}, 1, "btn"},
        TapCase{"not_interactable", [](TapScene& s) { s.button->SetInteractable(false); }, 0, "btn"},
        TapCase{"button_disabled", [](TapScene& s) { s.button->SetEnabled(false); }, 0, "btn"},
        TapCase{"button_inactive", [](TapScene& s) { s.button->gameObject()->SetActive(false); }, 0, "bg"},
        TapCase{"group_not_interactable",
                [](TapScene& s) { s.button->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, 0, "btn"},
        TapCase{"parent_group_not_interactable",
                [](TapScene& s) { s.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, 0, "btn"},
        TapCase{"group_ignoring_parent_restores_interaction",
                [](TapScene& s) {
                  s.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
                  // The button's own group ends the search upwards, so the canvas's group is never
                  // consulted and the click counts.
                  s.button->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                },
                1, "btn"},
        TapCase{"group_lets_pointer_through",
                [](TapScene& s) { s.button->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 0, "bg"},
        TapCase{"disabled_group_counts_for_nothing",
                [](TapScene& s) {
                  auto* g = s.button->gameObject()->AddComponent<CanvasGroup>();
                  // Were the group enabled, this would send the press to the background; disabling
                  // it next makes the setting void.
                  g->blocksRaycasts = false;
                  g->SetEnabled(false);
                },
                1, "btn"},
        TapCase{"button_flat_in_z_is_hit",
                [](TapScene& s) { s.button->transform()->SetLocalScale({1, 1, 0}); }, 1, "btn"},
        TapCase{"button_flat_in_x_has_no_area",
                [](TapScene& s) { s.button->transform()->SetLocalScale({0, 1, 1}); }, 0, "bg"},
        TapCase{"button_flat_in_z_moved_aside_is_missed",
                [](TapScene& s) {
                  s.button->transform()->SetLocalScale({1, 1, 0});
                  // A zero z scale must not make the hit test accept every point: 300 to the side,
                  // the button no longer lies under the tap.
                  static_cast<RectTransform*>(s.button->transform())->SetAnchoredPosition({300, 0});
                },
                0, "bg"},
        TapCase{"image_on_top", [](TapScene& s) { Cover(s, s.canvas->transform(), "cover"); }, 0, "cover"},
        TapCase{"transparent_image_on_top_still_catches",
                [](TapScene& s) { Cover(s, s.canvas->transform(), "cover")->SetColor(Color::clear()); }, 0, "cover"},
        TapCase{"image_on_top_not_a_raycast_target",
                [](TapScene& s) { Cover(s, s.canvas->transform(), "cover")->raycastTarget = false; }, 1, "btn"},
        TapCase{"image_below_the_button",
                [](TapScene& s) { Cover(s, s.canvas->transform(), "cover")->transform()->SetSiblingIndex(1); }, 1, "btn"},
        TapCase{"icon_inside_the_button_bubbles_up",
                [](TapScene& s) { MakeRect("icon", s.button->transform(), {}, {50, 50})->gameObject()->AddComponent<Image>(); },
                1, "btn"},
        TapCase{"higher_canvas_made_earlier_is_on_top",
                [](TapScene& s) {
                  Canvas* top = CreateCanvas("top", 1);
                  s.canvas->sortingOrder = 0;
                  Cover(s, top->transform(), "blocker");
                },
                0, "blocker"},
        TapCase{"lower_canvas_is_below",
                [](TapScene& s) { Cover(s, CreateCanvas("low", -1)->transform(), "blocker"); }, 1, "btn"},
        TapCase{"canvas_not_receiving_the_pointer",
                [](TapScene& s) {
                  Canvas* top = CreateCanvas("top", 1);
                  top->receivesPointer = false;
                  Cover(s, top->transform(), "blocker");
                },
                1, "btn"},
        TapCase{"nested_canvas_overriding_sorting_on_top",
                [](TapScene& s) {
                  // Drawn before the button in the hierarchy, but sorted above it.
                  RectTransform* holder = MakeRect("holder", s.canvas->transform(), {}, {400, 400});
                  // Index 1 lies between the background at 0 and the button, so hierarchy order
                  // alone would leave the popup underneath.
                  holder->SetSiblingIndex(1);
                  auto* nested = holder->gameObject()->AddComponent<Canvas>();
                  nested->overrideSorting = true;
                  nested->sortingOrder = 5;
                  Cover(s, holder, "popup");
                },
                0, "popup"}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST(EventSystemTest, TapRaisesEnterDownUpClickExitInOrder) {
  TestWorld tw;
  TapScene s;
  tw.input().Tap(1, kScreenCentre);
  tw.Step(1);
  // A tap spans two frames: the press arrives in the first and the release in the second.
  EXPECT_EQ(s.log, (std::vector<std::string>{"btn:enter", "btn:down"}));
  tw.Step(1);
  // The exit follows the click because a lifted finger no longer points at anything.
  EXPECT_EQ(s.log, (std::vector<std::string>{"btn:enter", "btn:down", "btn:up", "btn:click", "btn:exit"}));
  EXPECT_EQ(s.clicks, 1);
}

struct PathCase {
  const char* name;
  std::vector<Vector2> path;  // down at the first point, a move to each next one, up at the last
  int clicks;
  std::vector<std::string> log;
};

class PressPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PressPathTest, ClickOnlyWhenReleasedOverThePressedObject) {
  TestWorld tw;
  TapScene s;
  const auto& path = GetParam().path;
  tw.input().Down(1, 0, path.front());
  // Every point gets a frame of its own. For two points that is down in frame 1, move in frame 2
  // and up in frame 3, and the run below lasts 4 frames, one more than needed.
  for (size_t i = 1; i < path.size(); ++i) tw.input().Move(static_cast<int>(i) + 1, 0, path[i]);
  tw.input().Up(static_cast<int>(path.size()) + 1, 0, path.back());
  tw.Step(static_cast<int>(path.size()) + 2);
  EXPECT_EQ(s.clicks, GetParam().clicks);
  EXPECT_EQ(s.log, GetParam().log);
}

// Away from the button but still on the background, so leaving the button means entering "bg".
const Vector2 kOff{100, 100};

// The release goes to the object that took the press, even when the pointer has moved elsewhere:
// "btn:up" follows "bg:enter" in the first case. A click needs the release to be over that same
// object, so leaving and coming back still clicks, while pressing the background and releasing on
// the button does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressPathTest,
    ::testing::Values(
        PathCase{"leaves_before_release", {kScreenCentre, kOff}, 0,
                 {"btn:enter", "btn:down", "btn:exit", "bg:enter", "btn:up", "bg:exit"}},
        PathCase{"leaves_and_comes_back", {kScreenCentre, kOff, kScreenCentre}, 1,
                 {"btn:enter", "btn:down", "btn:exit", "bg:enter", "bg:exit", "btn:enter", "btn:up", "btn:click",
                  "btn:exit"}},
        PathCase{"pressed_elsewhere_released_on_the_button", {kOff, kScreenCentre}, 0,
                 {"bg:enter", "bg:down", "bg:exit", "btn:enter", "bg:up", "btn:exit"}},
        PathCase{"moves_inside_the_button", {kScreenCentre, kScreenCentre + Vector2{30, 0}}, 1,
                 {"btn:enter", "btn:down", "btn:up", "btn:click", "btn:exit"}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(EventSystemTest, CancelledTouchReleasesWithoutClick) {
  TestWorld tw;
  TapScene s;
  tw.input().Down(1, 0, kScreenCentre).Cancel(2, 0);
  tw.Step(3);
  EXPECT_EQ(s.clicks, 0);
  // The pressed object still gets its release, so it is not left in a pressed state; only the
  // click is missing.
  EXPECT_EQ(s.log, (std::vector<std::string>{"btn:enter", "btn:down", "btn:up", "btn:exit"}));
}

// Reads the event system in Update, after it has handled the frame's input.
class OverUiProbe : public Behaviour {
 public:
  std::vector<std::array<bool, 3>> frames;  // finger 0, finger 1, any pointer
  void Update() override {
    EventSystem& es = EventSystem::current();
    frames.push_back({es.IsPointerOverGameObject(0), es.IsPointerOverGameObject(1), es.IsPointerOverGameObject()});
  }
};

TEST(EventSystemTest, IsPointerOverGameObjectAnswersPerFinger) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  // There is no background in this test, so a finger away from the button is over nothing at all.
  MakeButton("btn", canvas->transform(), {});
  auto* probe = GameObject::Create("probe")->AddComponent<OverUiProbe>();
  tw.input()
      .Down(1, 0, kScreenCentre)  // over the button
      .Down(1, 1, {20, 20})       // over nothing
      .Up(2, 0, kScreenCentre)
      .Move(2, 1, kScreenCentre)
      .Up(3, 1, kScreenCentre);
  tw.Step(4);
  using F = std::array<bool, 3>;
  // In frame 2 finger 0 lifts and counts as gone at once, while finger 1 has moved onto the
  // button. The third value follows whichever finger is over something, and the fourth frame shows
  // that nothing lingers.
  EXPECT_EQ(probe->frames, (std::vector<F>{{true, false, true}, {false, true, true}, {false, false, false},
                                           {false, false, false}}));
}

TEST(EventSystemTest, RaycastAllListsHitsTopmostFirst) {
  TestWorld tw;
  TapScene s;
  // The background takes its size from the canvas, so a frame is run to size the canvas before
  // anything is hit.
  tw.Step(1);
  std::vector<RaycastResult> hits = EventSystem::current().RaycastAll(kScreenCentre);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "btn");
  EXPECT_EQ(hits[1].gameObject->name(), "bg");
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_TRUE(EventSystem::current().RaycastAll({-5, -5}).empty());
}

TEST(EventSystemTest, MouseHoversAndClicksWhenPresent) {
  TestWorld tw;
  TapScene s;
  tw->input().mousePresent = true;
  tw.input().MouseMove(1, {20, 20}).MouseMove(2, kScreenCentre).Mouse(3, 0, true, kScreenCentre);
  tw.input().Mouse(4, 0, false, kScreenCentre).MouseMove(5, {20, 20});
  tw.Step(2);
  // The mouse counts as being over the button while it only hovers: the press is not due until
  // frame 3.
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
  tw.Step(3);
  EXPECT_EQ(s.clicks, 1);
  // Unlike a finger, the mouse stays where it is after the release, so the button's exit comes
  // only with the move in frame 5.
  EXPECT_EQ(s.log, (std::vector<std::string>{"bg:enter", "bg:exit", "btn:enter", "btn:down", "btn:up", "btn:click",
                                             "btn:exit", "bg:enter"}));
}

TEST(EventSystemTest, DisabledEventSystemSendsNothing) {
  TestWorld tw;
  TapScene s;
  EventSystem::current().enabled = false;
  tw.input().Tap(1, kScreenCentre);
  tw.Step(3);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_TRUE(s.log.empty());
}

TEST(EventSystemTest, ClickHandlerMayDestroyTheButton) {
  TestWorld tw;
  TapScene s;
  // Destroys the button at once, in the middle of its own click, so the event system has to finish
  // the tap without touching the dead object.
  s.button->onClick.Add([&s] { Object::DestroyImmediate(s.button->gameObject()); });
  // The second tap starts in frame 4, well after the first has ended, and finds only the
  // background at that point.
  tw.input().Tap(1, kScreenCentre).Tap(4, kScreenCentre);
  tw.Step(6);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.firstDown(), "btn");
  EXPECT_EQ(s.log.back(), "bg:exit");  // the second tap lands on the background
}

}  // namespace
}  // namespace engine::testing
