/*
 * Runs the click list for left clicks while the control is interactable; other clicks are dropped.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/events/pointer_event_data.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
