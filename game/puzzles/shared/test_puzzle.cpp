/*
 * Closes a puzzle as won or lost, once. Both outcomes set the guard, write the hand-over record,
 * start the log and then leave the scene.
 */
#include "game/puzzles/shared/test_puzzle.h"

#include "game/delivery/run/delivery_controller.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/data_log_manager.h"

namespace game {

void TestPuzzle::_PuzzleDone() {
  if (ended_) return;
  ended_ = true;
  // Written before the unloading step, whose trigger makes listeners read the outcome.
  if (deliveryDataTransferObj) deliveryDataTransferObj->puzzleDone = true;
  if (DeliveryController* run = DeliveryController::Instance()) run->_AddPuzzleCash(kDoneCash);
  SendMission("success");
  _UnloadScenePuzzle();
}

void TestPuzzle::_PuzzleFailed() {
  if (ended_) return;
  ended_ = true;
  if (deliveryDataTransferObj) deliveryDataTransferObj->puzzleDone = false;
  SendMission("failed");
  _UnloadScenePuzzle();
}

void TestPuzzle::SendMission(const char* isWin) {
  DataLogManager* log = DataLogManager::Instance();
  if (!log) return;
  // Without a record the mission is still logged, under an empty id.
  const std::string id = deliveryDataTransferObj ? deliveryDataTransferObj->puzzleID : std::string();
  StartCoroutine(log->SendOndrelMissonLog(id, isWin));
}

void TestPuzzle::_UnloadScenePuzzle() {
  // This copy by its handle: another copy of the same name may still be unloading.
  if (Scene* own = gameObject()->scene()) Scenes::UnloadSceneAsync(own);
  // Raised right after the unload is requested, so listeners run while the scene may still be
  // present.
  if (LevelController* flow = LevelController::Instance()) flow->TriggerPuzzleControl(false);
}

const NamedOperations* TestPuzzle::Operations() const {
  // Built on the first call and shared by all instances.
  static const NamedOperations ops = NamedOperations::Of<TestPuzzle>({
      {"_PuzzleDone", &TestPuzzle::_PuzzleDone},
      {"_PuzzleFailed", &TestPuzzle::_PuzzleFailed},
  });
  return &ops;
}

}  // namespace game
