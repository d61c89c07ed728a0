/*
 * Compares the applied skin ids with the record's each frame and, when one differs, copies mesh
 * and materials from the record's renderer onto the driver's, head and body separately.
 */
#include "game/delivery/vehicle/delivery_player_skin_changer.h"

#include "game/delivery/run/delivery_controller.h"

namespace game {

namespace {
void Dress(SkinnedMeshRenderer* target, const SkinnedMeshRenderer* source) {
  if (!target || !source) return;
  target->SetSharedMesh(source->sharedMesh());
  target->SetSharedMaterials(source->sharedMaterials());
}
}  // namespace

void DeliveryPlayerSkinChanger::OnEnable() {
  // With the ids forgotten, a non-empty choice counts as changed and is put on again by the next
  // Update that finds a record.
  headSkinID.clear();
  bodySkinID.clear();
}

void DeliveryPlayerSkinChanger::Update() {
  DeliveryController* controller = DeliveryController::Instance();
  if (!controller || !controller->deliveryDataTransferObj) return;
  const DeliveryDataTransferObj& record = *controller->deliveryDataTransferObj;
  if (headSkinID != record.playerHeadID) {
    // Stored before the lookup, so an id without a mesh is looked up once and not every frame.
    headSkinID = record.playerHeadID;
    Dress(headSkinMesh.get(), record._GetHeadSkinMesh(headSkinID));
  }
  if (bodySkinID != record.playerBodyID) {
    bodySkinID = record.playerBodyID;
    Dress(bodySkinMesh.get(), record._GetBodySkinMesh(bodySkinID));
  }
}

}  // namespace game
