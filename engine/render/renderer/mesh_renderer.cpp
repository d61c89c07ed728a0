#include "engine/render/renderer/mesh_renderer.h"

#include "engine/core/object/game_object.h"
#include "engine/render/mesh/mesh_filter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return Renderer::bounds();
  return TransformBounds(filter->sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

}  // namespace engine
