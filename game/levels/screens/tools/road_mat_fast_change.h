#pragma once
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

// An authoring tool kept in the build: restyles a road piece with a material and a mesh. Its
// three commands are named operations under their menu texts ("Change material", "Get
// children mesh", "Change mesh use") as well as their own names, for tools and tests.
class RoadMatFastChange : public Behaviour {
 public:
  MaterialPtr roadMat;
  Ref<MeshRenderer> targetMesh;
  MeshPtr changeMesh;

  // targetMesh's shared material becomes roadMat.
  void ChangeMat();
  // targetMesh = the first mesh renderer on this object or its children.
  void GetTargetMesh();
  // The first mesh holder on this object or its children gets changeMesh.
  void ChangeTargetMesh();

  const NamedOperations* Operations() const override;
};

}  // namespace game
