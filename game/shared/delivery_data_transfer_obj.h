#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "game/base/game_namespace.h"
#include "game/shared/player.h"
#include "game/shared/vehicles.h"

namespace game {

// The record carried between the menu, delivery and puzzle scenes: the level and the chosen
// vehicle and driver skins, the state of a run saved before a puzzle, and the puzzle hand-off.
// One shared instance lives for the whole run; it is never stored in the preferences.
class DeliveryDataTransferObj : public DataAsset {
 public:
  class VehicleSkinInfo {
   public:
    TemplateRef<Vehicles> vehiclePrefab;
    AnimatorControllerPtr playerAnimController;
    const std::string& skinID() const { return skinID_; }
    void _SetSkinID(const std::string& strID) { skinID_ = strID; }

   private:
    std::string skinID_;
  };

  struct SkinInfo {
    std::string skinId;
    Ref<SkinnedMeshRenderer> skinMesh;  // in a template: its mesh and materials dress the driver
  };

  int level = 0;
  std::string vehicleID;
  std::string playerID;
  std::string playerHeadID;
  std::string playerBodyID;
  std::vector<VehicleSkinInfo> vehicleSkins;
  std::vector<TemplateRef<Player>> playerPrefabs;
  std::vector<SkinInfo> headSkins;
  std::vector<SkinInfo> bodySkins;

  // Saved state of an interrupted run.
  Vector3 lastPos;
  Vector3 lastLeftRightPos;
  Quaternion lastRotation{0, 0, 0, 0};  // all zero until a first reset
  std::string lastWayID;
  int lastDeliveryInBag = 0;
  int lastDeliveryDoneCount = 0;
  float lastPlayTime = 0;

  // Puzzle hand-off: "" means no puzzle is pending.
  std::string puzzleID;
  bool puzzleDone = false;

  // Clears the saved state and the puzzle hand-off; the level, ids and tables stay.
  void _ResetDelivery();
  // The first entry with exactly that id; none when there is none.
  SkinnedMeshRenderer* _GetHeadSkinMesh(const std::string& meshID) const;
  SkinnedMeshRenderer* _GetBodySkinMesh(const std::string& meshID) const;
};

}  // namespace game
