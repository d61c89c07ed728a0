/*
 * Switches a customer between waiting and served. _GivePackage makes the change on contact and may
 * open a puzzle through _SetPuzzle; the puzzle's outcome comes back through FinishPuzzle. The give
 * flag guards the delivery count, so that it rises once between two activations.
 */
#include "game/delivery/triggers/give_package_go.h"

#include "engine/physics/collider.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_camera_manager.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_ui_manager.h"

namespace game {

void GivePackageGO::OnEnable() {
  give = false;
  if (signContainer) signContainer->SetActive(true);
  if (packageContainer) packageContainer->SetActive(false);
  _PlayState("Wave");
}

void GivePackageGO::_GivePackage() {
  if (give) return;
  give = true;
  if (DeliveryController* controller = DeliveryController::Instance()) ++controller->deliveryDoneCount;
  if (signContainer) signContainer->SetActive(false);
  if (packageContainer) packageContainer->SetActive(true);
  _SetPuzzle();
  // Comes after _SetPuzzle, so "Happy" is the last state asked for even when the puzzle has just
  // requested "Idle".
  _PlayState("Happy");
}

void GivePackageGO::_SetPuzzle() {
  // An empty id returns before the camera, the interface or the vehicle is touched.
  if (puzzleID.empty()) return;
  if (DeliveryCameraManager* cameras = DeliveryCameraManager::Instance()) cameras->_SetCamToNPC(npcCam.get());
  DeliveryUIManager* ui = DeliveryUIManager::Instance();
  if (ui && ui->puzzleUI) ui->puzzleUI->_SetConversations(puzzleID, npcName, Conversations);
  if (MovementDriver* input = MovementDriver::Instance()) input->canMove = false;
  _PlayState("Idle");
}

void GivePackageGO::_SetPuzzleDone() { FinishPuzzle(true); }
void GivePackageGO::_SetPuzzleFailed() { FinishPuzzle(false); }

void GivePackageGO::FinishPuzzle(bool done) {
  if (signContainer) signContainer->SetActive(false);
  if (packageContainer) packageContainer->SetActive(true);
  if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
  // Sets the whole served state itself, so it also works on a customer that _GivePackage has not
  // served since activation; a later _GivePackage then returns without counting.
  give = true;
  Debug::Log("Puzzle " + puzzleID + (done ? " Done" : " Failed"));
  _PlayState(done ? "Happy" : "Idle");
}

void GivePackageGO::_PlayState(const std::string& StateName) {
  if (animator) animator->Play(StateName);
}

}  // namespace game
