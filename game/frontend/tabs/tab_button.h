#pragma once
#include "engine/core/event/action_list.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"

namespace game {

class TabGroup;

// One tab of a tab strip. The pointer's click, enter and exit go to its group, which paints the
// tabs and switches the pages; the two events are for handlers bound in the scene data.
class TabButton : public Behaviour, public IPointerClickHandler, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  Ref<TabGroup> tabGroup;
  ActionList onTabSelected;
  // Raised when the pointer leaves the tab, or through Deselect.
  ActionList onTabDeselected;
  // The tab's own image, taken when the tab starts.
  Ref<Image> background;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  // Raise the events only; the group is not told.
  void Select();
  void Deselect();

 protected:
  void Start() override;
};

}  // namespace game
