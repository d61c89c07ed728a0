#pragma once
#include <string>

#include "game/base/game_namespace.h"

namespace game {

// The town's event hub, a shared data asset: the building buttons raise the unlock, upgrade and
// collect events, the dialog the two confirm events; the building manager, the HUD and the
// tutorial listen. Each operation raises its event only when it has listeners; the town raises
// the events directly, the operations serve bindings.
class MyTowerEventsController : public DataAsset {
 public:
  MyTowerEventsController() : DataAsset("New Tower Event") {}

  Event<const std::string&> onCollectBuilding;
  Event<const std::string&> onUnlockBuilding;
  Event<const std::string&> onUpgradeBuilding;
  // response: the action was allowed when the accept button was tapped.
  Event<const std::string&, bool> onUpgradeConfirm;
  Event<const std::string&, bool> onUnlockConfirm;

  void CollectBuilding(const std::string& id) { RaiseIfHeard(onCollectBuilding, id); }
  void UnlockBuilding(const std::string& id) { RaiseIfHeard(onUnlockBuilding, id); }
  void UpgradeBuilding(const std::string& id) { RaiseIfHeard(onUpgradeBuilding, id); }
  void ConfirmUpgrade(const std::string& id, bool response) { RaiseIfHeard(onUpgradeConfirm, id, response); }
  void ConfirmUnlock(const std::string& id, bool response) { RaiseIfHeard(onUnlockConfirm, id, response); }

 private:
  template <class... A, class... V>
  static void RaiseIfHeard(const Event<A...>& event, const V&... values) {
    if (!event.empty()) event.Raise(values...);
  }
};

}  // namespace game
