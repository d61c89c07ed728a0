#pragma once
// Engine-internal: convex pieces of a polygon outline.
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/physics2d/collider_piece2d.h"

namespace engine::detail {

// Appends convex pieces covering the simple polygon `points` (either winding): the polygon
// itself when convex (fanned into parts of at most 8 points when larger), else triangles cut off
// as ears. Repeated points are dropped; an outline with fewer than three points or no area adds
// nothing, and a self-crossing one only the triangles that could be cut.
void SplitPolygon(std::vector<Vector2> points, std::vector<ColliderPiece2D>& out);

}  // namespace engine::detail
