/*
 * Checks which screens the view manager shows and hides, in what order, and where their animations
 * leave them. Probe screens add their framework calls to one shared list; SetUp wires a menu, a
 * skin shop and two popups to the manager and steps once so that it starts. The tests then use the
 * static ViewManager functions and compare the call list, the backdrop and the current view, or
 * step on until the screens have come to rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/ui_objects.h"
#include "game/frontend/views/view_manager.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// Shared by the probes so that calls on different screens keep their order. It outlives a test, so
// SetUp has to clear it.
std::vector<std::string> calls;

// A screen that notes each framework call as "name:op".
template <int N>
class Probe : public View {
 public:
  void Initialize() override { calls.push_back(gameObject()->name() + ":init"); }
  void Hide() override {
    // The real hide runs first, so the name is noted once View has done its part.
    View::Hide();
    calls.push_back(gameObject()->name() + ":hide");
  }
  void Show() override {
    View::Show();
    calls.push_back(gameObject()->name() + ":show");
  }
};
using Menu = Probe<0>;
using Skins = Probe<1>;
using PopA = Probe<2>;
using PopB = Probe<3>;
using Missing = Probe<4>;

class ViewManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    dim = GameObject::Create("Dim");
    manager = GameObject::Create("Views")->AddComponent<ViewManager>();
    // Each screen has its own Probe type because the manager finds screens by type. The tag picks
    // the side a screen slides to; the untagged popups drop and shrink instead.
    menu = Make<Menu>("menu", "Left");
    skins = Make<Skins>("skins", "Right");
    a = Make<PopA>("a", "Untagged");
    b = Make<PopB>("b", "Untagged");
    manager->_startingView = menu;
    manager->_skinShopView = skins;
    // The order matters: the manager initialises and hides the screens in the order of this list.
    manager->_views = {menu, skins, a, b};
    manager->_screenDim = dim;
    tw.Step();
  }
  template <class T>
  T* Make(const std::string& name, const std::string& tag) {
    T* view = CreateUIObject<T>(name);
    view->gameObject()->SetTag(tag);
    return view;
  }
  // Empties the list as it returns it, so the next check sees only later calls.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  engine::testing::TestWorld tw;
  GameObject* dim = nullptr;
  ViewManager* manager = nullptr;
  Menu* menu = nullptr;
  Skins* skins = nullptr;
  PopA* a = nullptr;
  PopB* b = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(ViewManagerTest, TheSceneStartWiresAndHidesEveryScreenThenShowsTheStartingOne) {
  EXPECT_EQ(Take(), (Calls{"menu:init", "menu:hide", "skins:init", "skins:hide", "a:init", "a:hide", "b:init",
                           "b:hide", "menu:show"}));
  EXPECT_EQ(manager->_currentView.get(), menu);
  // The backdrop was created active, so the manager itself must have switched it off at the start.
  EXPECT_FALSE(dim->activeSelf());
}

TEST_F(ViewManagerTest, EachOpeningFollowsTheHideCurrentRule) {
  Take();
  struct Step {
    const char* what;
    std::function<void()> act;
    Calls calls;
    bool dimmed;
    View* current;
  };
  // The rows share one manager, so each depends on those before it. A popup hides an open popup
  // but leaves the menu or skin shop beneath it showing. Hide leaves the closed popup as the
  // current view, which is why the next opening hides it a second time. HideSkinShop likewise
  // keeps the shop as current and shows the menu before hiding the shop.
  const Step steps[] = {
      {"popup over the menu", [] { ViewManager::Show<PopA>(); }, {"a:show"}, true, a},
      {"B over A", [] { ViewManager::Show<PopB>(); }, {"a:hide", "b:show"}, true, b},
      {"closed by the menu", [] { ViewManager::Show<Menu>(); }, {"b:hide", "menu:show"}, false, menu},
      {"a missing type", [] { ViewManager::Show<Missing>(); }, {}, false, menu},
      {"popup again", [] { ViewManager::Show<PopA>(); }, {"a:show"}, true, a},
      {"closed by its own type", [] { ViewManager::Hide<PopA>(); }, {"a:hide"}, false, a},
      {"next popup replays the closed one's hide", [] { ViewManager::Show<PopB>(); }, {"a:hide", "b:show"}, true, b},
      {"skin shop covers the menu", [] { ViewManager::Show<Skins>(); }, {"b:hide", "skins:show"}, false, skins},
      {"skin shop closed", [] { ViewManager::HideSkinShop(); }, {"menu:show", "skins:hide"}, false, skins},
      {"a popup never hides the skin shop again", [] { ViewManager::Show<PopA>(); }, {"a:show"}, true, a},
      {"Show(View) drops the backdrop", [this] { ViewManager::Show(menu, true); }, {"a:hide", "menu:show"}, false, menu},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(Take(), s.calls) << s.what;
    EXPECT_EQ(dim->activeSelf(), s.dimmed) << s.what;
    EXPECT_EQ(manager->_currentView.get(), s.current) << s.what;
  }
  EXPECT_EQ(ViewManager::GetView<PopB>(), b);
  EXPECT_EQ(ViewManager::GetView<Missing>(), nullptr);
}

TEST_F(ViewManagerTest, TheTagChoosesTheAnimation) {
  // Lets the animations from the start finish: the menu rests at 0, the skin shop is parked to the
  // right, and the popups are below at scale 0.
  tw.Step(60);
  auto rect = [](View* v) { return v->GetComponent<RectTransform>(); };
  EXPECT_NEAR(rect(menu)->anchoredPosition().x, 0, 1e-3);
  EXPECT_NEAR(rect(skins)->anchoredPosition().x, View::kSlideDistance, 1e-3);
  EXPECT_NEAR(rect(a)->anchoredPosition().y, -View::kDropDistance, 1e-3);
  EXPECT_NEAR(rect(a)->localScale().x, 0, 1e-3);
  ViewManager::Show<PopA>();
  // Opening the skin shop also hides the popup, which must travel back to its parking place.
  ViewManager::Show<Skins>();
  tw.Step(60);
  EXPECT_NEAR(rect(a)->anchoredPosition().y, -View::kDropDistance, 1e-3);
  EXPECT_NEAR(rect(skins)->anchoredPosition().x, 0, 1e-3);
  ViewManager::Show<PopB>();
  tw.Step(60);
  EXPECT_NEAR(rect(b)->anchoredPosition().y, 0, 1e-3);
  EXPECT_NEAR(rect(b)->localScale().x, 1, 1e-3);
  // Called on the screen itself, past the manager; its "Left" tag sends it to the negative side.
  menu->Hide();
  tw.Step(60);
  EXPECT_NEAR(rect(menu)->anchoredPosition().x, -View::kSlideDistance, 1e-3);
}

TEST_F(ViewManagerTest, ASlidingScreenParksBeyondAWideParent) {
  // A landscape canvas: wider than the slide distance, so parking at it would leave the shop in view.
  auto* canvas = CreateUIObject("Canvas")->GetComponent<RectTransform>();
  canvas->SetSizeDelta({3000, 720});
  skins->transform()->SetParent(canvas, false);
  skins->Hide();
  tw.Step(60);
  // The parent is 3000 wide, so the shop parks at 3000 instead of at the shorter slide distance.
  EXPECT_NEAR(skins->GetComponent<RectTransform>()->anchoredPosition().x, 3000, 1e-3);
}

}  // namespace
}  // namespace game
