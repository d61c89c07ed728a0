/*
 * Places the local bounds in the world through the root bone, or through the renderer's own
 * transform without one.
 */
#include "engine/render/renderer/skinned_mesh_renderer.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  // This replaces bounds from SetLocalBounds; a null mesh keeps the old ones.
  if (mesh_) localBounds_ = mesh_->bounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
  const Transform* frame = rootBone_ ? rootBone_.get() : transform();
  return TransformBounds(localBounds_, frame->localToWorldMatrix());
}

}  // namespace engine
