/*
 * Passes pointer events to the group with the tab itself as argument, so the group can compare it
 * with its selection; without a group the pointer does nothing.
 */
#include "game/frontend/tabs/tab_button.h"

#include "game/frontend/tabs/tab_group.h"

namespace game {

void TabButton::Start() { background = GetComponent<Image>(); }

void TabButton::OnPointerClick(PointerEventData&) {
  if (tabGroup) tabGroup->OnTabSelected(this);
}

void TabButton::OnPointerEnter(PointerEventData&) {
  if (tabGroup) tabGroup->OnTabEnter(this);
}

void TabButton::OnPointerExit(PointerEventData&) {
  if (tabGroup) tabGroup->OnTabExit(this);
}

void TabButton::Select() { onTabSelected.Invoke(); }

void TabButton::Deselect() { onTabDeselected.Invoke(); }

}  // namespace game
