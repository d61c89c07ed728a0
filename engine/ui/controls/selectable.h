#pragma once
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {

class Graphic;
class RectTransform;

// Base of the controls: an interactable flag and the pointer state. A control reacts only while
// IsInteractable(); it still catches the pointer when it does not.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // The graphic that shows the control's state (the render layer may tint it by currentState()).
  Ref<Graphic> targetGraphic;

  // Its own flag, enabled and active, and every canvas group above allowing interaction.
  bool IsInteractable() const;
  SelectionState currentState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  RectTransform* rectTransform() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void Awake() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
