/*
 * Records and ages the points of a trail and bounds them. PrepareFrame changes the list, and
 * GetPosition and bounds read what it left.
 */
#include "engine/render/renderer/trail_renderer.h"

#include <algorithm>

#include "engine/core/api/time.h"
#include "engine/core/object/transform.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::PrepareFrame() {
  const float now = Time::time();
  auto young = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time_; });
  // Points are stored oldest first, so everything before the first young one has expired. With
  // time_ at 5, a point born at 2 survives at 7 and goes just after; if none is young, the list
  // empties.
  points_.erase(points_.begin(), young);
  if (!emitting_) return;
  const Vector3 here = transform()->position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
    points_.push_back({here, now});
  }
}

Bounds TrailRenderer::bounds() const {
  Bounds b(transform()->position(), Vector3::zero());
  for (const Point& p : points_) b.Encapsulate(p.position);
  b.Expand(std::max(startWidth_, endWidth_));
  return b;
}

}  // namespace engine
