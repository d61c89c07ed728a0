/*
 * Stores a capsule's unscaled local settings, reports accepted writes through ShapeChanged, and
 * copies them into a ShapeDesc on request.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/physics/detail/shape_desc.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // A rejected axis keeps the old direction and reports no change, so direction_ stays within 0 to
  // 2 for code that uses it as an index.
  if (axis < 0 || axis > 2) return;
  direction_ = axis;
  ShapeChanged();
}

void CapsuleCollider::DescribeShape(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeDesc::Kind::Capsule;
  out.center = center_;
  out.radius = radius_;
  out.height = height_;
  out.direction = direction_;
}

void CapsuleCollider::CopyPublicState(const CapsuleCollider& other) {
  SetCenter(other.center_);
  SetRadius(other.radius_);
  SetHeight(other.height_);
  SetDirection(other.direction_);
}

}  // namespace engine
