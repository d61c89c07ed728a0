/*
 * Stores a sphere's centre and radius, reports each change through ShapeChanged, and describes the
 * sphere in a ShapeDesc on request.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/physics/detail/shape_desc.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::DescribeShape(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeDesc::Kind::Sphere;
  // Centre and radius go out in the collider's own units, with no scale applied here.
  out.center = center_;
  out.radius = radius_;
}

void SphereCollider::CopyPublicState(const SphereCollider& other) {
  SetCenter(other.center_);
  SetRadius(other.radius_);
}

}  // namespace engine
