/*
 * Keeps a toggle's on state, its check mark and its group in step. A click goes through SetIsOn to
 * Set, which stores the value, applies the group's rules, then updates the mark and raises the
 * event. Membership follows the enabled state: OnEnable joins the group, OnDisable and OnDestroy
 * leave it.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // Stored before the group is told: when the group turns the others off, each of them finds this
  // one on through AnyTogglesOn, so its own switch-off is not refused.
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() const {
  if (Graphic* g = graphic.get()) g->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

}  // namespace engine
