#pragma once
#include "engine/physics/collider.h"

namespace engine {

// An oriented box: `size` along the object's local axes around `center`.
class BoxCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

  // Copies this type's own settings from `other` (for component copies between objects).
  void CopyPublicState(const BoxCollider& other);

 private:
  void DescribeShape(detail::ShapeDesc& out) const override;

  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
