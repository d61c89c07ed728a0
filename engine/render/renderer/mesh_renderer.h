#pragma once
#include "engine/render/renderer/renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object with its materials. Its bounds are that mesh's
// bounds under the object's transform (the object's position alone without a mesh).
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
};

}  // namespace engine
