#pragma once
#include <string>

#include "engine/ui/graphics/text.h"
#include "game/base/static_instance.h"
#include "game/foundation/money_display_data.h"
#include "game/town/my_tower_events_controller.h"

namespace game {

// The town's heads-up display: the star total, the cash balance, how many of the town's
// buildings are unlocked, and the buttons back to the menu and to the ranking. The building
// manager gives it its starting numbers; then it follows the wallet and the confirmed unlocks.
//
// On arrival the count shows the stored "BuildingCount"; after the first confirmed unlock of
// the visit it shows the buildings unlocked at load plus one per unlock since.
class MyTowerHUD : public StaticInstance<MyTowerHUD> {
 public:
  Ref<MoneyDisplayData> moneyData;
  Ref<MyTowerEventsController> myTowerEventsController;
  Ref<Text> buildingCountText;
  Ref<Text> moneyCountText;
  Ref<Text> starCountText;
  int totalBuilding = 0;
  int buildingUnlock = 0;

  void SetData(int starCount, int buildingUnlock, int totalBuilding);
  // The cash balance, with thousands separators.
  void SetMoneyData();
  // Listener of the hub's unlock confirm: a true one counts.
  void SetTowerData(const std::string& buildingId, bool confirm);
  // Back to the main menu, once per visit.
  void BackToMenu();
  void ShowRanking() {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowCount(int unlocked);
  bool leaving_ = false;
};

// The employee recruiting screen of the town; it does nothing yet.
class RecuitEmployeePuzzle : public Behaviour {
 public:
  Ref<MoneyDisplayData> moneyData;
  Ref<GameObject> recuitMenu;

  void RecuitEmployee() {}
};

}  // namespace game
