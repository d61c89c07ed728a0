/*
 * Applies a material and a mesh to a road piece through commands that can be called by name.
 * ChangeMat works on targetMesh, so GetTargetMesh must run first unless the field is already set,
 * while ChangeTargetMesh looks up its mesh filter anew on each call.
 */
#include "game/levels/screens/tools/road_mat_fast_change.h"

#include "engine/render/mesh/mesh_filter.h"

namespace game {

void RoadMatFastChange::ChangeMat() {
  if (targetMesh) targetMesh->SetSharedMaterial(roadMat);
}

// Replaces the target even when no renderer is found; ChangeMat then does nothing.
void RoadMatFastChange::GetTargetMesh() { targetMesh = GetComponentInChildren<MeshRenderer>(); }

void RoadMatFastChange::ChangeTargetMesh() {
  if (auto* holder = GetComponentInChildren<MeshFilter>()) holder->SetSharedMesh(changeMesh);
}

const NamedOperations* RoadMatFastChange::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<RoadMatFastChange>({
      {"ChangeMat", &RoadMatFastChange::ChangeMat},
      {"Change material", &RoadMatFastChange::ChangeMat},
      {"GetTargetMesh", &RoadMatFastChange::GetTargetMesh},
      {"Get children mesh", &RoadMatFastChange::GetTargetMesh},
      {"ChangeTargetMesh", &RoadMatFastChange::ChangeTargetMesh},
      {"Change mesh use", &RoadMatFastChange::ChangeTargetMesh},
  });
  return &ops;
}

}  // namespace game
