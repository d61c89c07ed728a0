#pragma once
#include "engine/core/event/event.h"
#include "engine/core/object/ref.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control; a tap flips it while interactable. Its graphic (the check mark) is shown
// while it is on, through the graphic's renderer alpha.
//
// In a group, turning one toggle on turns the others off; a group that does not allow switching
// off keeps its last toggle on (turning it off is refused, and the refusal is still notified
// with true, as the common engine does).
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic() const;

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
