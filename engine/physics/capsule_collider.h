#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A capsule around `center` along a local axis (`direction` 0 x, 1 y, 2 z). `height` is measured
// end to end, caps included; a height below twice the radius gives a sphere. The radius is
// scaled by the larger of the two other axes of the lossy scale, the height by the axis itself.
class CapsuleCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);  // other values than 0, 1, 2 are ignored

  // Copies this type's own settings from `other` (for component copies between objects).
  void CopyPublicState(const CapsuleCollider& other);

 private:
  void DescribeShape(detail::ShapeDesc& out) const override;

  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
