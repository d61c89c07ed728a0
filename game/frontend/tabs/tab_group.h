#pragma once
#include <vector>

#include "engine/core/math/color.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"
#include "game/frontend/tabs/tab_button.h"

namespace game {

// A tab strip: one tab selected at a time. It paints idle, hovered and selected tabs, shows the
// page of the selected tab (page i belongs to tab i of tabButtons) and hides the others, can
// scale the selected tab up, and can slide a focus marker under a tab. Until the first selection
// it changes no page.
class TabGroup : public Behaviour {
 public:
  std::vector<Ref<TabButton>> tabButtons;
  bool changeColorOnSelect = true;
  Color tabIdle = Color::white();
  Color tabHover = Color::white();
  Color tabActive = Color::white();
  Ref<TabButton> selectedTab;
  std::vector<Ref<GameObject>> switchObject;
  Ref<RectTransform> tabFocus;
  Ref<RectTransform> secondaryFocus;  // optional
  float animationTime = 0.25f;
  Ease animationEase = Ease::OutQuad;
  bool scaleOnFocus = false;
  Ease scaleFocusEase = Ease::OutQuad;
  float scaleFocusValue = 1.0f;

  // The selected tab's event, then the selection: colours, pages and scale.
  void OnTabSelected(TabButton* tabButton);
  // Repaints the others idle, and this one hovered unless it is the selected tab.
  void OnTabEnter(TabButton* tabButton);
  // Repaints the others idle and raises the tab's onTabDeselected (the selected one's too).
  void OnTabExit(TabButton* tabButton);
  // Every tab but the selected one back to idle colour and scale 1.
  void ResetTabs();
  // Slides the focus markers to iconPos's anchored position, stopping their running slides.
  void FocusTab(RectTransform* iconPos);

 private:
  void Paint(const TabButton* tab, Color color) const;
  void ScaleTo(TabButton* tab, float scale) const;
};

}  // namespace game
