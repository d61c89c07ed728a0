#include "engine/physics2d/polygon_collider2d.h"

#include "engine/physics2d/detail/polygon_split.h"

namespace engine {

void PolygonCollider2D::AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const {
  std::vector<Vector2> scaled;
  scaled.reserve(points_.size());
  for (Vector2 p : points_) scaled.push_back(Vector2::Scale(p + offset(), scale));
  size_t before = out.size();
  detail::SplitPolygon(std::move(scaled), out);
  // An outline that makes no piece still counts as a (bad) shape, so that it gets reported.
  if (out.size() == before) out.push_back(ColliderPiece2D::Polygon(nullptr, 0));
}

}  // namespace engine
