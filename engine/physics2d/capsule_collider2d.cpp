/*
 * Builds the capsule from a rectangle and two end circles, or from a single circle when no
 * straight part is left.
 */
#include "engine/physics2d/capsule_collider2d.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const {
  Vector2 c = Vector2::Scale(offset(), scale);
  float w = std::fabs(size_.x * scale.x);
  float h = std::fabs(size_.y * scale.y);
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float radius = (vertical ? w : h) * 0.5f;
  // A vertical 0.5 by 1 capsule at scale 1 has radius 0.25 and half 0.25.
  float half = (vertical ? h : w) * 0.5f - radius;  // from the centre to each end's circle
  // The limit is relative to the radius, so it works at any size and avoids a sliver of a
  // rectangle. The negated test also sends NaN and a zero-sized capsule here.
  if (!(half > 1e-6f * radius)) {
    out.push_back(ColliderPiece2D::Circle(c, radius));
    return;
  }
  Vector2 along = vertical ? Vector2{0.0f, half} : Vector2{half, 0.0f};
  Vector2 across = vertical ? Vector2{radius, 0.0f} : Vector2{0.0f, radius};
  Vector2 body[4] = {c - along - across, c - along + across, c + along + across, c + along - across};
  out.push_back(ColliderPiece2D::Polygon(body, 4));
  out.push_back(ColliderPiece2D::Circle(c - along, radius));
  out.push_back(ColliderPiece2D::Circle(c + along, radius));
}

}  // namespace engine
