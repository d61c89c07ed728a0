#include "engine/render/renderer/mesh_renderer.h"

#include "engine/core/object/game_object.h"

namespace engine {

// Components are appended, so the first filter stays the first until it is destroyed.
const MeshFilter* MeshRenderer::Filter() const {
  const MeshFilter* kept = filter_.get();
  if (kept && !kept->isBeingDestroyed()) return kept;
  MeshFilter* found = GetComponent<MeshFilter>();
  filter_ = Ref<MeshFilter>(found);
  return found;
}

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = Filter();
  const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
  if (!mesh) return Renderer::bounds();
  const Transform* t = transform();
  const Bounds local = mesh->bounds();
  if (mesh == keptMesh_ && t->worldVersion() == keptVersion_ && IdenticalBits(local.center, keptLocal_.center) &&
      IdenticalBits(local.extents, keptLocal_.extents)) {
    return kept_;
  }
  kept_ = TransformBounds(local, t->localToWorldMatrix());
  keptVersion_ = t->worldVersion();  // read after the matrix, which leaves the transform clean
  keptMesh_ = mesh;
  keptLocal_ = local;
  return kept_;
}

}  // namespace engine
