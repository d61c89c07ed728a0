#pragma once
#include "engine/core/object/component.h"
#include "engine/render/mesh/mesh.h"

namespace engine {

// Hands its object's MeshRenderer the mesh to draw.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  // A copy's own mesh (see mesh()) is copied too.
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_), ownsMesh_(other.ownsMesh_) {
    if (ownsMesh_ && mesh_) mesh_ = std::make_shared<Mesh>(*mesh_);
  }

  // By reference: the visibility pass reads it for every renderer each frame, and a copy would
  // count the shared pointer up and down each time.
  const MeshPtr& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = false;
  }
  // This filter's own copy of the mesh, made (and put in place) on first use so that editing it
  // leaves the shared one alone. None if there is no mesh.
  MeshPtr mesh() {
    if (mesh_ && !ownsMesh_) {
      mesh_ = std::make_shared<Mesh>(*mesh_);
      ownsMesh_ = true;
    }
    return mesh_;
  }

 private:
  MeshPtr mesh_;
  bool ownsMesh_ = false;
};

}  // namespace engine
