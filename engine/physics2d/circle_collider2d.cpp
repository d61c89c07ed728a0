/*
 * Emits one circle whose radius follows the larger scale axis, while its offset scales per axis.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const {
  // Scale (2, -3) gives factor 3, so radius 0.5 becomes 1.5.
  float factor = std::max(std::fabs(scale.x), std::fabs(scale.y));
  out.push_back(ColliderPiece2D::Circle(Vector2::Scale(offset(), scale), radius_ * factor));
}

}  // namespace engine
