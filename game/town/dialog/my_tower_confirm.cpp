/*
 * Fills and slides the two panels that ask the player to confirm an unlock or an upgrade, then
 * reports the answer to the event hub. The Toggle methods store the building id, paint the
 * requirements and call Open; the Confirm methods get their answer from AnswerOnce, raise the
 * event and close. They are tied together by open_, which Open sets and AnswerOnce and CloseDialog
 * clear, so a tap counts only for the panel opened last. The colours and flags set at opening do
 * not decide the answer.
 */
#include "game/town/dialog/my_tower_confirm.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/foundation/number_format.h"
#include "game/services/ads_manager.h"
#include "game/town/buildings/building_manager.h"

namespace game {

void MyTowerConfirm::Awake() {
  dimBG = GetComponent<Image>();
  if (dimBG) dimBG->SetEnabled(false);
  if (unlockDialog) unlockDialog->SetAnchoredPosition(closePosition);
  if (upgradeDialog) upgradeDialog->SetAnchoredPosition(closePosition);
  // Kept so that OnDestroy removes the listener from the same manager it was added to, without
  // asking Instance() again.
  ads_ = AdsManager::Instance();
  if (ads_) ads_->OnAdClosedEvent.Add(this, &MyTowerConfirm::RequestNewInterstitialAd);
}

void MyTowerConfirm::OnDestroy() {
  if (ads_) ads_->OnAdClosedEvent.Remove(this, &MyTowerConfirm::RequestNewInterstitialAd);
}

void MyTowerConfirm::Slide(RectTransform* panel, Vector2 to) const {
  if (panel) UITween::AnchoredMove(panel, to, toggleTimer).SetEase(easeToggle);
}

void MyTowerConfirm::Show(const Ref<Text>& label, const std::string& text, Color color) {
  if (!label) return;
  label->SetText(text);
  label->SetColor(color);
}

// Stops both slides where they are and sends `panel` open, the other closed.
void MyTowerConfirm::Open(Panel panel) {
  // A slide still running would otherwise keep pulling its panel towards the old target while the
  // new one starts.
  for (RectTransform* rect : {unlockDialog.get(), upgradeDialog.get()}) {
    if (rect) Tween::Kill(rect);
  }
  Slide(upgradeDialog.get(), panel == Panel::Upgrade ? openPosition : closePosition);
  Slide(unlockDialog.get(), panel == Panel::Unlock ? openPosition : closePosition);
  open_ = panel;
  if (dimBG) dimBG->SetEnabled(true);
}

void MyTowerConfirm::ToggleUnlock(const BuildingMap& building, bool gotRequirement, bool gotMoney,
                                  const std::string& currentCash) {
  // Without a type or a price entry nothing opens, and the previous target and panel state stay as
  // they were.
  if (!building.buildingRef || building.buildingRef->upgradeConditions.empty()) return;
  const BuildingUpConditions& entry = building.buildingRef->upgradeConditions.front();
  targetBuilding = building.buildingId;
  canUnlock = gotRequirement && gotMoney;
  Show(starRequire, std::to_string(entry.starRequire), gotRequirement ? textAccecpt : textDeny);
  // Reads as balance over price: a balance of "1,500" against a price of 2000 shows "1,500/2,000".
  Show(unlockRequire, currentCash + "/" + FormatN0(entry.cash), gotMoney ? textAccecpt : textDeny);
  if (unlockButtonText) unlockButtonText->SetColor(canUnlock ? accecptButtonText : denyButtonText);
  Open(Panel::Unlock);
}

void MyTowerConfirm::ToggleUpgrade(const BuildingMap& building, bool gotRequirement, bool gotMoney,
                                   const std::string& currentCash) {
  const int level = building.currentLevel;
  // The panel compares this level with the next, so both must be in the table.
  if (!building.buildingRef || level < 1 || level >= static_cast<int>(building.buildingRef->upgradeConditions.size())) {
    Debug::LogWarning("MyTowerConfirm: building \"" + building.buildingId + "\" at level " + std::to_string(level) +
                      " has no upgrade to show");
    return;
  }
  const auto& table = building.buildingRef->upgradeConditions;
  // At level 1 these are entries 0 and 1. With three entries, levels 1 and 2 pass the check above,
  // while 0 and 3 end in the warning.
  const BuildingUpConditions& now = table[static_cast<size_t>(level - 1)];
  const BuildingUpConditions& next = table[static_cast<size_t>(level)];
  targetBuilding = building.buildingId;
  canUpgrade = gotMoney && gotRequirement;
  Show(employeeRequire, std::to_string(next.starRequire), gotRequirement ? textAccecpt : textDeny);
  Show(upgradeRequire, currentCash + "/" + FormatN0(next.cash), gotMoney ? textAccecpt : textDeny);
  if (nextLevelText) nextLevelText->SetText("Level " + std::to_string(level) + " > Level " + std::to_string(level + 1));
  if (nextLevelBenifit) {
    nextLevelBenifit->SetText(FormatN0(now.earningPerHours) + "/2h > " + FormatN0(next.earningPerHours) + "/2h");
  }
  if (upgradeButtonText) upgradeButtonText->SetColor(canUpgrade ? accecptButtonText : denyButtonText);
  Open(Panel::Upgrade);
}

std::optional<bool> MyTowerConfirm::AnswerOnce(Panel panel, bool (BuildingManager::*test)(const BuildingMap&) const) {
  // No answer differs from false: the callers drop the tap without raising an event or closing
  // anything.
  if (open_ != panel) return std::nullopt;
  // Cleared before the test and the event, so another tap while the panel slides away stops at the
  // check above.
  open_ = Panel::None;
  BuildingMap* building = buildingManager ? buildingManager->GetBuildingById(targetBuilding) : nullptr;
  // With no manager or no building found the answer is false, which is still reported as a
  // refusal.
  return building && (buildingManager.get()->*test)(*building);
}

void MyTowerConfirm::ConfirmUnlock() {
  const std::optional<bool> allowed = AnswerOnce(Panel::Unlock, &BuildingManager::CanUnlock);
  if (!allowed) return;
  canUnlock = *allowed;
  // Raised for a refusal too, so listeners have to check the flag before they act.
  if (m_myTowerEvent) m_myTowerEvent->ConfirmUnlock(targetBuilding, canUnlock);
  CloseDialog();
}

void MyTowerConfirm::ConfirmUpgrade() {
  const std::optional<bool> allowed = AnswerOnce(Panel::Upgrade, &BuildingManager::CanUpgrade);
  if (!allowed) return;
  canUpgrade = *allowed;
  if (m_myTowerEvent) m_myTowerEvent->ConfirmUpgrade(targetBuilding, canUpgrade);
  CloseDialog();
}

void MyTowerConfirm::CloseDialog() {
  Slide(upgradeDialog.get(), closePosition);
  Slide(unlockDialog.get(), closePosition);
  // Closing without an answer also ends the opening, so an accept tap on a panel still sliding out
  // does nothing.
  open_ = Panel::None;
  if (dimBG) dimBG->SetEnabled(false);
}

void MyTowerConfirm::RequestInitAd() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
}

void MyTowerConfirm::RequestNewInterstitialAd() {
  if (AdsManager* ads = AdsManager::Instance()) ads->DestroyInterstitialAd();
}

}  // namespace game
