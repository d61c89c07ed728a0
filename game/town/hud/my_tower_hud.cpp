/*
 * Writes the star total, the balance and the building count into their labels. SetData supplies
 * the starting numbers, and the listeners added in Start keep balance and count current until
 * OnDestroy removes them.
 */
#include "game/town/hud/my_tower_hud.h"

#include "game/foundation/number_format.h"
#include "game/levels/flow/level_controller.h"
#include "game/town/buildings/building_manager.h"

namespace game {

void MyTowerHUD::Start() {
  // Shown once by hand, because the listener runs only when the balance changes.
  SetMoneyData();
  if (moneyData) moneyData->OnMoneyChange.Add(this, &MyTowerHUD::SetMoneyData);
  if (myTowerEventsController) myTowerEventsController->onUnlockConfirm.Add(this, &MyTowerHUD::SetTowerData);
}

void MyTowerHUD::OnDestroy() {
  if (moneyData) moneyData->OnMoneyChange.Remove(this, &MyTowerHUD::SetMoneyData);
  if (myTowerEventsController) myTowerEventsController->onUnlockConfirm.Remove(this, &MyTowerHUD::SetTowerData);
}

void MyTowerHUD::ShowCount(int unlocked) {
  if (buildingCountText) buildingCountText->SetText(std::to_string(unlocked) + "/" + std::to_string(totalBuilding));
}

void MyTowerHUD::SetData(int starCount, int unlocked, int total) {
  if (starCountText) starCountText->SetText(std::to_string(starCount));
  const int stored = Prefs::GetInt(BuildingManager::kBuildingCountKey, 0);
  // Has to be set before ShowCount, which prints it after the slash: 3 stored of 8 gives "3/8".
  totalBuilding = total;
  buildingUnlock = unlocked;
  ShowCount(stored);
  Debug::Log(std::to_string(stored));
}

void MyTowerHUD::SetMoneyData() {
  if (moneyCountText && moneyData) moneyCountText->SetText(FormatN0(moneyData->cash));
}

void MyTowerHUD::SetTowerData(const std::string&, bool confirm) {
  // A refused unlock arrives through the same event and must not count.
  if (!confirm) return;
  buildingUnlock += 1;
  ShowCount(buildingUnlock);
}

void MyTowerHUD::BackToMenu() {
  LevelController* flow = LevelController::Instance();
  // Without a flow controller the flag stays false, so a later tap can still leave.
  if (leaving_ || !flow) return;
  leaving_ = true;
  flow->ToMainMenu();
}

}  // namespace game
