/*
 * Keeps the run's counters and exchanges them with the hand-over record around a puzzle.
 * _SetPuzzleData must run before _LoadPuzzle, which overwrites the live counters with whatever the
 * record holds. The run's set-up and the return from a puzzle both finish by resetting the record,
 * so its values have to be read before then.
 */
#include "game/delivery/run/delivery_controller.h"

#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

void DeliveryController::Awake() {
  Application::SetTargetFrameRate(kTargetFrameRate);
  StaticInstance<DeliveryController>::Awake();
}

void DeliveryController::_SpawnedMapGamePlaysetup() {
  // Each manager is looked up and skipped when absent, so one that is missing does not stop the
  // others from being set up.
  if (VehiclesManager* spawner = VehiclesManager::Instance()) spawner->_GameplaySetup();
  if (DeliveryUIManager* ui = DeliveryUIManager::Instance()) ui->_GameplaySetup();
  if (MovementDriver* driver = MovementDriver::Instance()) driver->_GameplaySetup();
  if (deliveryDataTransferObj) deliveryDataTransferObj->_ResetDelivery();
}

void DeliveryController::_BackFromPuzzle() {
  // OnEnable calls this on every activation, so an empty puzzle id has to leave the record
  // untouched.
  if (!deliveryDataTransferObj || deliveryDataTransferObj->puzzleID.empty()) return;
  DeliveryMapManager* maps = DeliveryMapManager::Instance();
  if (maps && maps->spawnedMap && maps->spawnedMap->spawnedMapDetail) {
    maps->spawnedMap->spawnedMapDetail->_SetGivePackagePuzzle();
  }
  // Reset after the marking, so the puzzle id is still in the record while the customer is marked.
  deliveryDataTransferObj->_ResetDelivery();
}

void DeliveryController::_SetPuzzleData() {
  if (!deliveryDataTransferObj) return;
  deliveryDataTransferObj->lastDeliveryInBag = deliveryInBag;
  deliveryDataTransferObj->lastDeliveryDoneCount = deliveryDoneCount;
  deliveryDataTransferObj->lastPlayTime = playTime;
}

void DeliveryController::_LoadPuzzle() {
  if (!deliveryDataTransferObj) return;
  deliveryInBag = deliveryDataTransferObj->lastDeliveryInBag;
  deliveryDoneCount = deliveryDataTransferObj->lastDeliveryDoneCount;
  playTime = deliveryDataTransferObj->lastPlayTime;
}

void DeliveryController::_AddCash(int cashNum) {
  if (!moneyDisplayDataObj) return;
  moneyDisplayDataObj->cash += cashNum;
  moneyDisplayDataObj->ChangeValue(CashType::cash, MoneyAction::LevelReward);
}

void DeliveryController::_GameplaySetup() {
  // The bag, done count and play time are left alone here, so values that _LoadPuzzle restored
  // before Start are kept.
  crashCount = 0;
  puzzleCash = 0;
}

int DeliveryController::CurrentLevel() {
  DeliveryController* controller = Instance();
  return controller && controller->deliveryDataTransferObj ? controller->deliveryDataTransferObj->level : 0;
}

void DeliveryController::_TimeCount() { playTime += Time::deltaTime(); }

}  // namespace game
