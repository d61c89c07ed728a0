#pragma once
#include <cstdint>

#include "engine/core/object/ref.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/renderer/renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object with its materials. Its bounds are that mesh's
// bounds under the object's transform (the object's position alone without a mesh); they are
// kept and worked out again only when the transform, the filter or the mesh's bounds changed.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  // A copy looks up its own filter.
  MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

  Bounds bounds() const override;

 private:
  const MeshFilter* Filter() const;

  mutable Ref<MeshFilter> filter_;
  mutable const Mesh* keptMesh_ = nullptr;  // what the kept bounds were worked out from
  mutable Bounds keptLocal_;
  mutable uint64_t keptVersion_ = ~uint64_t{0};
  mutable Bounds kept_;
};

}  // namespace engine
