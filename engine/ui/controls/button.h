#pragma once
#include "engine/core/event/action_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

// A control that runs its click list when tapped while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  ActionList onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
