#include "game/puzzles/shared/puzzle_ui.h"

#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_camera_manager.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/foundation/helpers.h"
#include "game/levels/flow/level_controller.h"

namespace game {

namespace {
void Show(const Ref<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}
void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
void SetImmortal(bool immortal) {
  if (VehiclesManager* spawner = VehiclesManager::Instance()) spawner->_SetPuzzle(immortal);
}
}  // namespace

void PuzzleUI::OnEnable() {
  Show(adBttn, false);
  Show(okBttn, false);
  Show(closeBttn, false);
}

void PuzzleUI::SetDim(bool on) {
  if (puzzleDimBG) puzzleDimBG->SetEnabled(on);
}

void PuzzleUI::_SetConversations(const std::string& puzzleIDStr, const std::string& nameStr,
                                 const std::vector<std::string>& stringList) {
  puzzleID = puzzleIDStr;
  npcName = nameStr;
  Conversations = stringList;
  Show(popup, true);
  SetDim(true);
  SetImmortal(true);
  if (MovementDriver* input = MovementDriver::Instance()) input->_HoldRun(this, true);
  if (gameObject()->activeInHierarchy()) StartCoroutine(TypeConversations());
}

Coroutine PuzzleUI::TypeConversations() {
  Show(closeBttn, true);
  SetLabel(popupTitleText, npcName);
  SetLabel(contentText, "");
  const std::vector<std::string> lines = Conversations;  // the list may change while typing
  std::string shown;
  for (size_t line = 0; line < lines.size(); ++line) {
    if (line > 0) shown.clear();
    for (char c : lines[line]) {
      shown += c;
      SetLabel(contentText, shown);
      co_await Helpers::NewWaitForSeconds(kTypeWait);
    }
  }
  Show(adBttn, true);
  Show(okBttn, true);
}

void PuzzleUI::HidePopup() {
  if (popup) popup->SetActive(false);
}

void PuzzleUI::_CloseButton() {
  if (DeliveryCameraManager* cameras = DeliveryCameraManager::Instance()) cameras->_BackToFollowCam();
  if (MovementDriver* input = MovementDriver::Instance()) {
    input->_HoldRun(this, false);
    input->canMove = true;
  }
  SetImmortal(false);
  Show(popup, false);
  SetDim(false);
}

void PuzzleUI::_LoadPuzzleScene() {
  _CloseButton();
  DeliveryController* controller = DeliveryController::Instance();
  if (controller && controller->deliveryDataTransferObj) {
    controller->deliveryDataTransferObj->puzzleID = puzzleID;
    controller->deliveryDataTransferObj->puzzleDone = false;
  }
  if (controller) controller->_SetPuzzleData();
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (Vehicles* vehicle = spawner ? spawner->spawnedVehicle.get() : nullptr) {
    if (auto* follower = vehicle->GetComponent<DeliveryMovement>()) follower->_SetPuzzleData();
  }
  Scenes::LoadScene(puzzleID, LoadSceneMode::Additive);
  if (LevelController* flow = LevelController::Instance()) flow->TriggerPuzzleControl(true);
  SetImmortal(false);
}

}  // namespace game
