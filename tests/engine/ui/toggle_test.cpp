/*
 * Checks single toggles and toggle groups by comparing a log of notifications with the state they
 * end in. The Toggles helper builds a row of toggles on one canvas, optionally in a group, and
 * each listener appends to the shared log. Tests change state through setters, taps or activation.
 * Since the log keeps order, it also shows which toggle in a group is told first.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// The listeners capture this object's address, so it must stay where it was built for as long as
// its toggles can notify; a copy would not receive their entries.
struct Toggles {
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;  // "<index>:<on|off>"
  ToggleGroup* group = nullptr;

  Toggles(int count, bool grouped, bool allowSwitchOff) {
    Canvas* canvas = CreateCanvas();
    if (grouped) {
      group = canvas->gameObject()->AddComponent<ToggleGroup>();
      group->allowSwitchOff = allowSwitchOff;
    }
    for (int i = 0; i < count; ++i) {
      // Toggle 0 sits at the canvas origin, which is the screen centre, so a tap there hits it.
      // The others follow 200 apart and, being 100 in size, do not overlap.
      RectTransform* rt = MakeRect("t" + std::to_string(i), canvas->transform(), {0, 200.0f * static_cast<float>(i)}, {100, 100});
      rt->gameObject()->AddComponent<Image>();
      auto* t = rt->gameObject()->AddComponent<Toggle>();
      // Switched off silently before the group and listener are attached, so each test starts with
      // everything off and an empty log.
      t->SetIsOnWithoutNotify(false);
      t->graphic = MakeRect("check", t->transform(), {}, {20, 20})->gameObject()->AddComponent<Image>();
      if (group) t->SetGroup(group);
      t->onValueChanged.Add([this, i](bool on) { log.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
      toggles.push_back(t);
    }
  }
};

TEST(ToggleTest, NotifiesUnlessToldNotTo) {
  TestWorld tw;
  Toggles s(1, false, false);
  Toggle* t = s.toggles[0];
  t->SetIsOn(true);
  t->SetIsOn(true);  // no change: silent
  t->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(t->isOn());
  // A silent change skips the listener but still has to hide the check graphic.
  EXPECT_FLOAT_EQ(t->graphic->rendererAlpha(), 0);
  t->SetIsOn(true);
  EXPECT_FLOAT_EQ(t->graphic->rendererAlpha(), 1);
  EXPECT_EQ(s.log, (std::vector<std::string>{"0:on", "0:on"}));
}

TEST(ToggleTest, TapFlipsAnInteractableToggle) {
  TestWorld tw;
  Toggles s(1, false, false);
  // Both taps are queued up front; the second arrives in frame 4, after the toggle has been made
  // non-interactable.
  tw.input().Tap(1, kScreenCentre).Tap(4, kScreenCentre);
  tw.Step(3);
  EXPECT_TRUE(s.toggles[0]->isOn());
  s.toggles[0]->SetInteractable(false);
  tw.Step(3);
  EXPECT_TRUE(s.toggles[0]->isOn());
  EXPECT_EQ(s.log, (std::vector<std::string>{"0:on"}));
}

TEST(ToggleTest, GroupKeepsOneOn) {
  TestWorld tw;
  Toggles s(3, true, false);
  tw.Step(1);  // the group's start turns the first one on
  EXPECT_EQ(s.log, (std::vector<std::string>{"0:on"}));
  s.toggles[2]->SetIsOn(true);
  EXPECT_EQ(s.group->GetFirstActiveToggle(), s.toggles[2]);
  // The refused switch-off still notifies, with the state it kept: that is the second "2:on" in
  // the log below.
  s.toggles[2]->SetIsOn(false);  // the last one on cannot be switched off
  EXPECT_TRUE(s.toggles[2]->isOn());
  s.toggles[1]->SetIsOnWithoutNotify(true);  // others go off silently too
  // The toggle that gives way reports off before the new one reports on. The silent switch to
  // toggle 1 adds nothing.
  EXPECT_EQ(s.log, (std::vector<std::string>{"0:on", "0:off", "2:on", "2:on"}));
  EXPECT_EQ(s.group->ActiveToggles(), (std::vector<Toggle*>{s.toggles[1]}));
}

TEST(ToggleTest, GroupAllowingSwitchOffLetsAllGoOff) {
  TestWorld tw;
  Toggles s(2, true, true);
  tw.Step(1);
  // With switching off allowed, the group's start does not turn a toggle on.
  EXPECT_FALSE(s.group->AnyTogglesOn());
  s.toggles[0]->SetIsOn(true);
  s.toggles[1]->SetIsOn(true);
  s.toggles[1]->SetIsOn(false);
  EXPECT_FALSE(s.group->AnyTogglesOn());
  EXPECT_EQ(s.log, (std::vector<std::string>{"0:on", "0:off", "1:on", "1:off"}));
}

TEST(ToggleTest, DisabledMemberLeavesTheGroup) {
  TestWorld tw;
  Toggles s(2, true, false);
  tw.Step(1);
  s.toggles[1]->gameObject()->SetActive(false);
  s.toggles[1]->SetIsOn(true);  // not a member while inactive: the first stays on
  EXPECT_TRUE(s.toggles[0]->isOn());
  // Both are on at this moment, and the one that rejoins wins over the one that stayed.
  s.toggles[1]->gameObject()->SetActive(true);  // rejoining on turns the other off
  EXPECT_FALSE(s.toggles[0]->isOn());
}

}  // namespace
}  // namespace engine::testing
