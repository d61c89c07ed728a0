/*
 * Gathers copies of meshes into shared arrays, each placed and scaled as it is added, and turns
 * them into one object on request. Add may be called many times before Build.
 */
#include "content/town/scenery_batch.h"

#include <memory>

#include "engine/core/object/game_object.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/renderer/mesh_renderer.h"

namespace content::town {

using namespace engine;

void SceneryBatch::Add(const Mesh& mesh, Vector3 position, Vector3 scale) {
  // Taken before this mesh's vertices go in. Its triangles count from 0, so with 24 vertices
  // already held its index 2 becomes 26.
  const int base = static_cast<int>(vertices_.size());
  // An axis scaled to 0 gets 0 here, which avoids a division by zero.
  const Vector3 inverse{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, scale.z != 0 ? 1 / scale.z : 0};
  const std::vector<Vector3>& normals = mesh.normals();
  const std::vector<Vector2>& uv = mesh.uv();
  for (size_t i = 0; i < mesh.vertices().size(); ++i) {
    vertices_.push_back(position + Vector3::Scale(mesh.vertices()[i], scale));
    // A normal takes the inverse scale, so a squashed sphere still lights as one.
    normals_.push_back(i < normals.size() ? Vector3::Scale(normals[i], inverse).normalized() : Vector3::up());
    uv_.push_back(i < uv.size() ? uv[i] : Vector2::zero());
  }
  for (int index : mesh.triangles()) triangles_.push_back(base + index);
}

GameObject* SceneryBatch::Build(Transform* parent, const std::string& name, const MaterialPtr& paint) const {
  auto mesh = std::make_shared<Mesh>(name);
  // The arrays are copied, so the batch keeps its contents and can be added to or built again.
  mesh->SetVertices(vertices_);
  mesh->SetNormals(normals_);
  mesh->SetUV(uv_);
  mesh->SetTriangles(triangles_);
  mesh->RecalculateBounds();
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
  return go;
}

}  // namespace content::town
