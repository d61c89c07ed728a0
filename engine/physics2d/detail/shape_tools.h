#pragma once
// Engine-internal: turning collider pieces into Box2D shapes.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/physics2d/collider_piece2d.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// Coordinates beyond this are treated as bad input, as are NaN and infinities.
inline constexpr float kMaxCoordinate = 1e8f;

bool IsFinite(float v);
bool IsFinite(Vector2 v);

// Where a transform puts 2D shapes: position, rotation about z (radians, from the rotation alone)
// and the scale along the rotated x and y axes, with sign (a mirrored transform has one negative).
struct Frame2D {
  Vector2 position;
  float angle = 0.0f;
  Vector2 scale{1.0f, 1.0f};

  bool usable() const;
};
Frame2D FrameOf(const Transform& transform);

// The piece rotated by `angle` (radians) about the origin, then moved by `translation`.
ColliderPiece2D Placed(const ColliderPiece2D& piece, float angle, Vector2 translation);
// Whether Box2D can take the piece: a circle of some size, or a polygon of three or more points
// far enough apart (Box2D welds closer ones) enclosing some area, all coordinates finite.
bool IsUsable(const ColliderPiece2D& piece);
// Near-equal pieces need no new fixtures.
bool SamePieces(const std::vector<ColliderPiece2D>& a, const std::vector<ColliderPiece2D>& b);

// Fills the shape of the piece's kind and returns it; the piece must be usable.
const b2Shape* ToShape(const ColliderPiece2D& piece, b2CircleShape& circle, b2PolygonShape& polygon);

}  // namespace engine::detail
