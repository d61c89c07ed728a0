#pragma once
#include <vector>

#include "engine/core/math/matrix4x4.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"

namespace engine {

class Light;
class LineRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TrailRenderer;
class World;

// A mesh to draw: a MeshRenderer with its MeshFilter's mesh, or a skinned mesh renderer (drawn
// in its bind pose under its own transform).
struct MeshItem {
  Renderer* renderer = nullptr;
  MeshPtr mesh;
  MaterialPtr material;  // the first one; none draws white
  Matrix4x4 model;
  int layer = 0;
};

// Everything of the World that draws this frame: enabled components on active objects of the
// loaded scenes (the persistent one included), in hierarchy order.
struct SceneContents {
  std::vector<MeshItem> meshes;
  std::vector<SpriteRenderer*> sprites;
  std::vector<LineRenderer*> lines;
  std::vector<TrailRenderer*> trails;
  std::vector<ParticleSystem*> particles;
  // The directional light that lights the scene (the first one with shadows, else the first).
  Light* sun = nullptr;

  void Clear();
};

// Walks the scenes into `out` (cleared first).
void CollectScene(World& world, SceneContents& out);

}  // namespace engine
