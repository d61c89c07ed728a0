/*
 * Keeps the pointer flags from the events and derives the control's state from them on request.
 * The flags are recorded even while the control is not interactable, since currentState() puts
 * Disabled above them.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Pressed comes before the inside test, so a held control stays Pressed when the pointer slides
  // off it.
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

RectTransform* Selectable::rectTransform() const { return AsRect(transform()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::Awake() { EnsureRectTransform(gameObject()); }

void Selectable::OnDisable() {
  // Cleared here so that a control enabled again does not start out highlighted or pressed.
  pointerInside_ = false;
  pointerDown_ = false;
}

}  // namespace engine
