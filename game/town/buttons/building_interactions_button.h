#pragma once
#include <string>

#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"
#include "game/town/my_tower_events_controller.h"

namespace game {

// The group of three buttons floating over a building, a screen-space element: unlock, upgrade
// and collect, of which at most the ones that make sense now are shown. A tap raises the
// matching event of the hub with the group's building id.
class BuildingInteractionsButton : public Behaviour {
 public:
  std::string m_buildingId;
  Ref<RectTransform> m_unlockButton;
  Ref<RectTransform> m_upgradeButton;
  Ref<RectTransform> m_collectButton;
  Ref<MyTowerEventsController> m_eventController;

  void Setup(const std::string& buildingId, MyTowerEventsController* eventController);
  void Activate(bool value);
  // Its own object is active in the scene.
  bool Active() const;
  // Unlock shows with canUnlock, upgrade with canUpgrade unless collect shows, collect with
  // canCollect.
  void UpdateView(bool canUnlock, bool canUpgrade, bool canCollect);

  // The three buttons' handlers. Collect hides its button before it raises the event.
  void UnlockBuilding();
  void UpgradeBuilding();
  void CollectMoney();

 private:
  static void Show(const Ref<RectTransform>& button, bool visible);
};

}  // namespace game
