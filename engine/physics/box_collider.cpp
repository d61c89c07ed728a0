/*
 * Stores a box's unscaled local settings, reports each write through ShapeChanged, and hands them
 * over in a ShapeDesc when a shape has to be built or measured.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/detail/shape_desc.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::DescribeShape(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeDesc::Kind::Box;
  out.center = center_;
  out.size = size_;
}

void BoxCollider::CopyPublicState(const BoxCollider& other) {
  SetCenter(other.center_);
  SetSize(other.size_);
}

}  // namespace engine
