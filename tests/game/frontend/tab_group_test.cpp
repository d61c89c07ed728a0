/*
 * Checks how a tab group answers selection, hover, exit and focus: which page shows, what colour
 * and size the tabs take and which events fire. Build makes a group of three tabs with pages
 * matched to them by index, then steps the world once; the tests call the group's handlers
 * directly instead of simulating a pointer. Colours, pages and events are checked right after a
 * call, but scale and focus are animated and need steps first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_objects.h"
#include "game/frontend/tabs/tab_group.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// Three distinct colours, none of them the white that the tabs start with, so an unpainted tab can
// be told from an idle one.
const Color kIdle(0.1f, 0.1f, 0.1f, 1), kHover(0.5f, 0.5f, 0.5f, 1), kActive(0.9f, 0.6f, 0.2f, 1);

// A strip of three tabs over `pages` pages; each tab's events are traced as "tab:selected" and
// "tab:deselected".
class TabGroupTest : public ::testing::Test {
 protected:
  void Build(int pages, bool colors = true, bool scale = true) {
    group = CreateUIObject<TabGroup>("Tabs");
    group->changeColorOnSelect = colors;
    group->scaleOnFocus = scale;
    group->scaleFocusValue = 1.2f;
    // Short enough to run out within the 12 steps the tests take after a change.
    group->animationTime = 0.1f;
    group->tabIdle = kIdle;
    group->tabHover = kHover;
    group->tabActive = kActive;
    for (int i = 0; i < 3; ++i) tabs.push_back(MakeTab("tab" + std::to_string(i)));
    for (TabButton* tab : tabs) group->tabButtons.emplace_back(tab);
    for (int j = 0; j < pages; ++j) {
      GameObject* page = GameObject::Create("page" + std::to_string(j));
      // Only the first page starts visible, so a test can tell pages left alone from pages
      // switched.
      page->SetActive(j == 0);
      group->switchObject.emplace_back(page);
    }
    tw.Step();  // the tabs take their images
  }
  // Links the tab to the group but doesn't list it in tabButtons; Build does that, and the stray
  // tab relies on its absence. The handlers copy the name because they outlive the argument.
  TabButton* MakeTab(const std::string& name) {
    auto* image = CreateUIObject<Image>(name, group->transform());
    image->SetColor(Color::white());
    auto* tab = image->gameObject()->AddComponent<TabButton>();
    tab->tabGroup = group;
    tab->onTabSelected.Add([this, name] { trace.push_back(name + ":selected"); });
    tab->onTabDeselected.Add([this, name] { trace.push_back(name + ":deselected"); });
    return tab;
  }
  Color ColorOf(TabButton* tab) { return tab->GetComponent<Image>()->color(); }
  std::vector<bool> Pages() {
    std::vector<bool> shown;
    for (const Ref<GameObject>& page : group->switchObject) shown.push_back(page->activeSelf());
    return shown;
  }

  engine::testing::TestWorld tw;
  TabGroup* group = nullptr;
  std::vector<TabButton*> tabs;
  std::vector<std::string> trace;
};

TEST_F(TabGroupTest, SelectingATabShowsItsPageOnlyAndPaintsAndScalesIt) {
  Build(4);  // one page more than tabs
  group->OnTabSelected(tabs[1]);
  // The fourth page has no tab and must still be hidden.
  EXPECT_EQ(Pages(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(ColorOf(tabs[1]), kActive);
  EXPECT_EQ(ColorOf(tabs[0]), kIdle);
  EXPECT_EQ(trace, std::vector<std::string>{"tab1:selected"});
  tw.Step(12);
  EXPECT_NEAR(tabs[1]->transform()->localScale().x, 1.2f, 1e-4);
  // Selecting another tab shrinks the old one back to 1, yet its deselected event doesn't fire.
  group->OnTabSelected(tabs[2]);
  tw.Step(12);
  EXPECT_NEAR(tabs[1]->transform()->localScale().x, 1.0f, 1e-4);
  EXPECT_EQ(trace, (std::vector<std::string>{"tab1:selected", "tab2:selected"}));  // no deselect of the old one
}

TEST_F(TabGroupTest, ATabOutsideTheListHidesEveryPage) {
  Build(3);
  auto* stray = MakeTab("stray");
  tw.Step();
  // A tab that isn't listed has no index and so matches no page; even page 0, visible until now,
  // is hidden.
  group->OnTabSelected(stray);
  EXPECT_EQ(Pages(), (std::vector<bool>{false, false, false}));
}

TEST_F(TabGroupTest, HoverPaintsOthersIdleAndKeepsTheSelectedActive) {
  Build(3);
  group->OnTabEnter(tabs[0]);  // nothing selected yet
  EXPECT_EQ(ColorOf(tabs[0]), kHover);
  EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));  // no page changes before a selection
  group->OnTabSelected(tabs[1]);
  // Hovering over the selected tab must not replace its active colour with the hover colour.
  group->OnTabEnter(tabs[1]);
  EXPECT_EQ(ColorOf(tabs[1]), kActive);
  EXPECT_EQ(ColorOf(tabs[0]), kIdle);
  group->OnTabEnter(tabs[2]);
  EXPECT_EQ(ColorOf(tabs[2]), kHover);
  trace.clear();
  // Leaving tab1 paints the hovered tab2 idle and fires tab1's deselected event, although no other
  // tab was selected.
  group->OnTabExit(tabs[1]);  // the selected one too
  EXPECT_EQ(ColorOf(tabs[2]), kIdle);
  EXPECT_EQ(trace, std::vector<std::string>{"tab1:deselected"});
}

TEST_F(TabGroupTest, WithoutColoursOrScaleNothingIsPaintedOrScaled) {
  Build(3, false, false);
  group->OnTabEnter(tabs[0]);
  group->OnTabSelected(tabs[1]);
  group->OnTabExit(tabs[2]);
  tw.Step(12);
  for (TabButton* tab : tabs) {
    EXPECT_EQ(ColorOf(tab), Color::white());
    EXPECT_NEAR(tab->transform()->localScale().x, 1.0f, 1e-6);
  }
}

TEST_F(TabGroupTest, FocusSlidesBothMarkersToTheTab) {
  Build(3);
  group->tabFocus = CreateUIObject("Focus")->GetComponent<RectTransform>();
  group->secondaryFocus = CreateUIObject("Focus2")->GetComponent<RectTransform>();
  tabs[2]->GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
  group->FocusTab(tabs[1]->GetComponent<RectTransform>());
  // Two steps leave the first slide unfinished. If it kept running beside the second, both would
  // move the same markers.
  tw.Step(2);
  group->FocusTab(tabs[2]->GetComponent<RectTransform>());  // stops the first slide
  tw.Step(12);
  EXPECT_NEAR(group->tabFocus->anchoredPosition().x, 300, 1e-3);
  EXPECT_NEAR(group->secondaryFocus->anchoredPosition().x, 300, 1e-3);
}

}  // namespace
}  // namespace game
