/*
 * Finds skin meshes by id with a linear search over the tables, and puts the run's saved state
 * back to its start values.
 */
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

namespace {
SkinnedMeshRenderer* FindSkin(const std::vector<DeliveryDataTransferObj::SkinInfo>& skins, const std::string& id) {
  for (const auto& skin : skins) {
    // An entry whose mesh reference is empty gives null, the same answer as an unknown id.
    if (skin.skinId == id) return skin.skinMesh.get();
  }
  return nullptr;
}
}  // namespace

void DeliveryDataTransferObj::_ResetDelivery() {
  lastPos = Vector3::zero();
  lastLeftRightPos = Vector3::zero();
  // Identity is a valid rotation, unlike the field's all-zero start value.
  lastRotation = Quaternion::identity();
  lastDeliveryInBag = 0;
  lastDeliveryDoneCount = 0;
  lastPlayTime = 0;
  lastWayID.clear();
  puzzleID.clear();
  puzzleDone = false;
}

SkinnedMeshRenderer* DeliveryDataTransferObj::_GetHeadSkinMesh(const std::string& meshID) const { return FindSkin(headSkins, meshID); }
SkinnedMeshRenderer* DeliveryDataTransferObj::_GetBodySkinMesh(const std::string& meshID) const { return FindSkin(bodySkins, meshID); }

}  // namespace game
