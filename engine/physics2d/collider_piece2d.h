#pragma once
#include <array>
#include <cstddef>

#include "engine/core/math/vector2.h"

namespace engine {

// One convex part of a collider's outline: a circle, or a convex polygon of 3 to 8 points in
// either winding. A collider describes itself as a list of pieces, which the 2D physics turns
// into shapes; pieces too small to be shapes (see Collider2D) are left out.
struct ColliderPiece2D {
  static constexpr int kMaxPoints = 8;
  enum class Kind { Circle, Polygon };

  Kind kind = Kind::Circle;
  Vector2 center;  // circle
  float radius = 0.0f;
  std::array<Vector2, kMaxPoints> points{};  // polygon
  int pointCount = 0;

  static ColliderPiece2D Circle(Vector2 center, float radius) {
    ColliderPiece2D p;
    p.center = center;
    p.radius = radius;
    return p;
  }
  // Keeps the first kMaxPoints points.
  static ColliderPiece2D Polygon(const Vector2* points, int count) {
    ColliderPiece2D p;
    p.kind = Kind::Polygon;
    p.pointCount = count < kMaxPoints ? count : kMaxPoints;
    for (int i = 0; i < p.pointCount; ++i) p.points[static_cast<std::size_t>(i)] = points[i];
    return p;
  }
};

}  // namespace engine
