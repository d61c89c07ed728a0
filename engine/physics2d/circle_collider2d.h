#pragma once
#include "engine/physics2d/collider2d.h"

namespace engine {

// A circle centred on the offset. Scale takes the larger of |x| and |y|: it stays a circle.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vector2 offset = {}) : radius_(radius) { SetOffset(offset); }

  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }

  void AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
