/*
 * Polls the spawned map every frame until its detail carries a mission text, then fills and shows
 * the popup once. The activated flag is the latch: it stays true after a tap hides the popup, so
 * only the next enabling can bring it up again.
 */
#include "game/levels/screens/hud/mission_info_ui.h"

#include "engine/tween/tweens.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/levels/screens/screen_input.h"

namespace game {

namespace {
// Null until the manager, the map and its detail are all there; Update then tries again next
// frame.
const MapDetail* CurrentDetail() {
  const DeliveryMapManager* maps = DeliveryMapManager::Instance();
  return maps && maps->spawnedMap ? maps->spawnedMap->spawnedMapDetail.get() : nullptr;
}
}  // namespace

void MissionInfoUI::ShowPopup(bool show) {
  if (popup) popup->gameObject()->SetActive(show);
}

void MissionInfoUI::OnEnable() {
  activated = false;
  ShowPopup(false);
}

void MissionInfoUI::PlayScaleIn() {
  if (!popup) return;
  // Ended first, or a tween still running would write its own scale over the new start.
  scaleIn_.Kill();
  popup->SetLocalScale(Vector3::one() * popupScaleFrom);
  scaleIn_ = Tween::Scale(popup.get(), popupScaleTo, popupScaleTime).SetEase(popupScaleEase);
}

void MissionInfoUI::Update() {
  const MapDetail* detail = CurrentDetail();
  if (detail && !detail->missionStr.empty() && !activated) {
    activated = true;
    ShowPopup(true);
    PlayScaleIn();
    const DeliveryController* run = DeliveryController::Instance();
    const int level = run && run->deliveryDataTransferObj ? run->deliveryDataTransferObj->level : 0;
    if (levelTxt) levelTxt->SetText("Level " + std::to_string(level));
    if (ContentLbl) ContentLbl->SetText(detail->missionStr);
  }
  if (activated && TappedThisFrame()) ShowPopup(false);
}

}  // namespace game
