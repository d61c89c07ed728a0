#pragma once
#include <string>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Still scenery of one paint (trees, road markings) merged into one mesh: one renderer, one
// bounds test and one draw for what would otherwise be dozens of objects.
namespace content::town {

class SceneryBatch {
 public:
  // `mesh` scaled by `scale`, then moved to `position` (in the batch's own space).
  void Add(const engine::Mesh& mesh, engine::Vector3 position, engine::Vector3 scale = engine::Vector3::one());
  bool empty() const { return vertices_.empty(); }
  // An object under `parent` drawing everything added, in `paint`.
  engine::GameObject* Build(engine::Transform* parent, const std::string& name, const engine::MaterialPtr& paint) const;

 private:
  std::vector<engine::Vector3> vertices_, normals_;
  std::vector<engine::Vector2> uv_;
  std::vector<int> triangles_;
};

}  // namespace content::town
