#pragma once
#include <vector>

#include "engine/core/object/ref.h"
#include "engine/core/object/transform.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/renderer/renderer.h"

namespace engine {

// A mesh deformed by a skeleton. The skinning itself is the backend's; this holds the data:
// the mesh, the bones (one per bind pose, in the mesh's order) and the root bone, whose
// transform the local bounds are relative to (the renderer's own transform without one).
class SkinnedMeshRenderer : public Renderer {
 public:
  MeshPtr sharedMesh() const { return mesh_; }
  // Also takes the mesh's bounds as the local bounds.
  void SetSharedMesh(MeshPtr mesh);

  const std::vector<Ref<Transform>>& bones() const { return bones_; }
  void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
  Ref<Transform> rootBone() const { return rootBone_; }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }

  Bounds localBounds() const { return localBounds_; }
  void SetLocalBounds(Bounds bounds) { localBounds_ = bounds; }
  bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }

  Bounds bounds() const override;

 private:
  MeshPtr mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  Bounds localBounds_;
  bool updateWhenOffscreen_ = false;
};

}  // namespace engine
