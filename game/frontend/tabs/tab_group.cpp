/*
 * Keeps the strip's colours, scales and pages in line with selectedTab, which OnTabSelected sets
 * and the hover handlers respect. Each pointer handler calls ResetTabs before painting its own
 * tab, so a hover colour does not linger on another one.
 */
#include "game/frontend/tabs/tab_group.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"

namespace game {

void TabGroup::Paint(const TabButton* tab, Color color) const {
  if (changeColorOnSelect && tab && tab->background) tab->background->SetColor(color);
}

void TabGroup::ScaleTo(TabButton* tab, float scale) const {
  if (scaleOnFocus && tab) Tween::Scale(tab->transform(), scale, animationTime).SetEase(scaleFocusEase);
}

void TabGroup::ResetTabs() {
  for (const Ref<TabButton>& tab : tabButtons) {
    if (!tab || (selectedTab && tab.get() == selectedTab.get())) continue;
    Paint(tab.get(), tabIdle);
    ScaleTo(tab.get(), 1.0f);
  }
}

void TabGroup::OnTabSelected(TabButton* tabButton) {
  if (!tabButton) return;
  tabButton->onTabSelected.Invoke();
  // Set before ResetTabs, which skips the selected tab; in the other order the previous tab would
  // keep its active colour and scale.
  selectedTab = tabButton;
  ResetTabs();
  Paint(tabButton, tabActive);
  // Stays -1 for a tab missing from tabButtons, which matches no page, so all of them are hidden.
  int index = -1;
  for (size_t i = 0; i < tabButtons.size(); ++i) {
    if (tabButtons[i].get() == tabButton) {
      index = static_cast<int>(i);
      break;
    }
  }
  for (size_t j = 0; j < switchObject.size(); ++j) {
    if (switchObject[j]) switchObject[j]->SetActive(static_cast<int>(j) == index);
  }
  ScaleTo(tabButton, scaleFocusValue);
}

void TabGroup::OnTabEnter(TabButton* tabButton) {
  ResetTabs();
  if (!tabButton) return;
  if (!selectedTab || tabButton != selectedTab.get()) Paint(tabButton, tabHover);
}

void TabGroup::OnTabExit(TabButton* tabButton) {
  ResetTabs();
  if (tabButton) tabButton->onTabDeselected.Invoke();
}

void TabGroup::FocusTab(RectTransform* iconPos) {
  if (!iconPos) return;
  for (const Ref<RectTransform>& marker : {tabFocus, secondaryFocus}) {
    if (!marker) continue;
    Tween::Kill(marker.get());
    UITween::AnchoredMove(marker.get(), iconPos->anchoredPosition(), animationTime).SetEase(animationEase);
  }
}

}  // namespace game
