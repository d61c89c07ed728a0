#pragma once
#include "engine/physics2d/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A capsule filling the box `size` centred on the offset: a vertical one has half-circle ends at
// top and bottom of radius size.x / 2, a horizontal one at left and right of radius size.y / 2.
// When the box is not longer than it is wide along the direction, the capsule is a circle of
// that radius.
class CapsuleCollider2D : public Collider2D {
 public:
  CapsuleCollider2D() = default;
  explicit CapsuleCollider2D(Vector2 size, CapsuleDirection2D direction = CapsuleDirection2D::Vertical,
                             Vector2 offset = {})
      : size_(size), direction_(direction) {
    SetOffset(offset);
  }

  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
  }
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
  }

  void AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const override;

 private:
  Vector2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
