#pragma once
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Geometry for a mesh collider: vertices in the object's local space and a triangle list (three
// vertex indices per triangle). Shared, immutable once handed to a collider.
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// A collider made of a mesh. Convex: the convex hull of the vertices, usable on any body.
// Otherwise the triangles themselves, hit from both sides. As in the common engine such a mesh is
// meant for static colliders and kinematic bodies: on a dynamic body it only follows the object
// (it takes no part in the body's motion) and a warning is logged. Triangles with an index out of
// range or no area are skipped; two triangle meshes never touch each other.
class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  // Copies this type's own settings from `other` (for component copies between objects).
  void CopyPublicState(const MeshCollider& other);

 private:
  void DescribeShape(detail::ShapeDesc& out) const override;

  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
