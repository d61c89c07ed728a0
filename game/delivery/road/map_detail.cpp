/*
 * Hands a finished puzzle's outcome to the customer it belongs to and, for authoring, shifts a
 * detail to a later block of levels.
 */
#include "game/delivery/road/map_detail.h"

#include "game/delivery/run/delivery_controller.h"

namespace game {

void MapDetail::_SetGivePackagePuzzle() {
  DeliveryController* controller = DeliveryController::Instance();
  if (!controller || !controller->deliveryDataTransferObj) return;
  const DeliveryDataTransferObj& record = *controller->deliveryDataTransferObj;
  // Without this test an empty record would match a customer that has no puzzle id.
  if (record.puzzleID.empty()) return;
  for (const Ref<GivePackageGO>& customer : givePackageGOs) {
    if (!customer || customer->puzzleID != record.puzzleID) continue;
    if (record.puzzleDone) {
      customer->_SetPuzzleDone();
    } else {
      customer->_SetPuzzleFailed();
    }
    // Only the first customer with the id is marked.
    return;
  }
}

void MapDetail::AddLevel() {
  // Each call adds another block: level 3 becomes 43, then 83.
  activeLvl += kLevelsPerBlock;
  givePackageGOs.clear();
  for (GivePackageGO* customer : GetComponentsInChildren<GivePackageGO>()) givePackageGOs.emplace_back(customer);
  gameObject()->SetName("Map_Detail_Level_(" + std::to_string(activeLvl) + ")");
}

const NamedOperations* MapDetail::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<MapDetail>({{"Shift level", &MapDetail::AddLevel}});
  return &ops;
}

}  // namespace game
