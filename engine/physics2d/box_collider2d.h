#pragma once
#include "engine/physics2d/collider2d.h"

namespace engine {

// An axis-aligned box in the collider's space, centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : size_(size) { SetOffset(offset); }

  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
  }

  void AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
