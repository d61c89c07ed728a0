/*
 * Holds a mesh and a convex flag and describes them as a shape; setting either ends in
 * ShapeChanged, even when the value is the same.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/detail/shape_desc.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // Makes a new mesh object, so colliders sharing the previous one keep it unchanged.
  SetSharedMesh(std::make_shared<const CollisionMesh>(CollisionMesh{std::move(vertices), std::move(triangles)}));
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

void MeshCollider::DescribeShape(detail::ShapeDesc& out) const {
  out.kind = convex_ ? detail::ShapeDesc::Kind::ConvexMesh : detail::ShapeDesc::Kind::TriangleMesh;
  out.mesh = mesh_;
}

void MeshCollider::CopyPublicState(const MeshCollider& other) {
  SetSharedMesh(other.mesh_);
  SetConvex(other.convex_);
}

}  // namespace engine
