#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center`; the radius grows with the largest axis of the lossy scale.
class SphereCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  // Copies this type's own settings from `other` (for component copies between objects).
  void CopyPublicState(const SphereCollider& other);

 private:
  void DescribeShape(detail::ShapeDesc& out) const override;

  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
