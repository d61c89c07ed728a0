#pragma once
#include <utility>
#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

// A simple polygon through `points` (either winding), shifted by the offset. A convex polygon of
// up to 8 points is one shape; any other is split into triangles. A self-crossing outline keeps
// only the triangles that could be cut from it.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() = default;  // a 1 x 1 square
  explicit PolygonCollider2D(std::vector<Vector2> points, Vector2 offset = {}) : points_(std::move(points)) {
    SetOffset(offset);
  }

  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
  }

  void AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
