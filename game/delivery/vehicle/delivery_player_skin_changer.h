#pragma once
#include <string>

#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

// Dresses the driver in the head and body skins the hand-over record has chosen, checked every
// frame: a changed choice is applied at the next frame. An id the record's tables don't hold
// leaves the renderer as it is.
class DeliveryPlayerSkinChanger : public Behaviour {
 public:
  std::string headSkinID;  // the head skin applied
  Ref<SkinnedMeshRenderer> headSkinMesh;
  std::string bodySkinID;
  Ref<SkinnedMeshRenderer> bodySkinMesh;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
