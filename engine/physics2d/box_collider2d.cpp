/*
 * Turns the box into one four-cornered polygon, scaled but not yet rotated or placed.
 */
#include "engine/physics2d/box_collider2d.h"

#include <cmath>

namespace engine {

void BoxCollider2D::AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const {
  Vector2 c = Vector2::Scale(offset(), scale);
  // A mirroring scale flips the offset but not the extents: width 2 at scale -3 gives hx = 3.
  float hx = std::fabs(size_.x * scale.x) * 0.5f;
  float hy = std::fabs(size_.y * scale.y) * 0.5f;
  Vector2 corners[4] = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
  out.push_back(ColliderPiece2D::Polygon(corners, 4));
}

}  // namespace engine
