/*
 * Stands between transforms, collider pieces and Box2D shapes. FrameOf reduces a 3D transform to a
 * 2D pose and scale, Placed moves a piece by a pose, IsUsable screens out what Box2D could not
 * take, and ToShape fills the Box2D shape. SamePieces compares two lists of pieces with a
 * tolerance, so that rounding noise does not count as a change of shape.
 */
#include "engine/physics2d/detail/shape_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/transform.h"

namespace engine::detail {

namespace {

// Box2D welds polygon points closer than half its linear slop; keep a margin above that.
constexpr float kWeldDistance = 0.6f * b2_linearSlop;
constexpr float kMinRadius = 1e-4f;
// Box2D's mass computation needs an area above its epsilon.
constexpr double kMinArea = 1e-6;

bool InRange(Vector2 v) { return IsFinite(v) && std::fabs(v.x) < kMaxCoordinate && std::fabs(v.y) < kMaxCoordinate; }

Vector2 Rotated(Vector2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

// The tolerance is absolute below 1 and relative above it: 1e-5 for values near 0.5, but 0.01 for
// values near 1000.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b))); }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

}  // namespace

bool IsFinite(float v) { return std::isfinite(v); }
bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Position must also stay below kMaxCoordinate, while angle and scale need only be finite.
bool Frame2D::usable() const { return InRange(position) && IsFinite(angle) && IsFinite(scale); }

Frame2D FrameOf(const Transform& transform) {
  Frame2D frame;
  Vector3 p = transform.position();
  frame.position = {p.x, p.y};
  Vector3 right = transform.rotation() * Vector3::right();
  // When the right axis points straight along z it has no direction in the plane, and the angle
  // falls back to 0.
  frame.angle = (right.x == 0.0f && right.y == 0.0f) ? 0.0f : std::atan2(right.y, right.x);
  // The matrix columns of x and y, read along the rotated axes: scale with its sign.
  Matrix4x4 m = transform.localToWorldMatrix();
  float c = std::cos(frame.angle), s = std::sin(frame.angle);
  // Projecting on the axis keeps the sign that a column's length would lose: an unrotated x scale
  // of -2 has the column (-2, 0) and gives -2.
  frame.scale.x = m(0, 0) * c + m(1, 0) * s;
  frame.scale.y = -m(0, 1) * s + m(1, 1) * c;
  return frame;
}

// Only rotates and moves; radius and kind are copied as they are, so any scale must already be in
// the piece.
ColliderPiece2D Placed(const ColliderPiece2D& piece, float angle, Vector2 translation) {
  ColliderPiece2D out = piece;
  float c = std::cos(angle), s = std::sin(angle);
  out.center = Rotated(piece.center, c, s) + translation;
  for (int i = 0; i < piece.pointCount; ++i) {
    out.points[static_cast<size_t>(i)] = Rotated(piece.points[static_cast<size_t>(i)], c, s) + translation;
  }
  return out;
}

bool IsUsable(const ColliderPiece2D& piece) {
  if (piece.kind == ColliderPiece2D::Kind::Circle) {
    return InRange(piece.center) && IsFinite(piece.radius) && piece.radius >= kMinRadius &&
           piece.radius < kMaxCoordinate;
  }
  if (piece.pointCount < 3 || piece.pointCount > ColliderPiece2D::kMaxPoints) return false;
  Vector2 unique[ColliderPiece2D::kMaxPoints];
  int count = 0;
  for (int i = 0; i < piece.pointCount; ++i) {
    Vector2 v = piece.points[static_cast<size_t>(i)];
    if (!InRange(v)) return false;
    bool fresh = true;
    // A point counts only if it is far enough from all those kept so far, not just from the one
    // before it.
    for (int j = 0; j < count && fresh; ++j) fresh = (v - unique[j]).sqrMagnitude() >= kWeldDistance * kWeldDistance;
    if (fresh) unique[count++] = v;
  }
  if (count < 3) return false;
  // Twice the area of the outline, relative to its first point (the pieces are convex).
  double area2 = 0;
  // Sums a fan of triangles from the first point. A unit square gives 1 + 1 = 2, so its area is 1.
  for (int i = 1; i + 1 < count; ++i) {
    Vector2 a = unique[i] - unique[0], b = unique[i + 1] - unique[0];
    area2 += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
  }
  // The sign depends on the winding, and either winding is accepted.
  return std::fabs(area2) * 0.5 > kMinArea;
}

bool SamePieces(const std::vector<ColliderPiece2D>& a, const std::vector<ColliderPiece2D>& b) {
  // Pieces are matched by index, so the same pieces in another order count as different.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const ColliderPiece2D& p = a[i];
    const ColliderPiece2D& q = b[i];
    if (p.kind != q.kind || p.pointCount != q.pointCount) return false;
    if (p.kind == ColliderPiece2D::Kind::Circle) {
      if (!Near(p.center, q.center) || !Near(p.radius, q.radius)) return false;
      continue;
    }
    for (int k = 0; k < p.pointCount; ++k) {
      if (!Near(p.points[static_cast<size_t>(k)], q.points[static_cast<size_t>(k)])) return false;
    }
  }
  return true;
}

// The result points at the caller's own circle or polygon, so it lasts only as long as that object
// and until it is filled again. The point count is not checked here; IsUsable must have passed
// first.
const b2Shape* ToShape(const ColliderPiece2D& piece, b2CircleShape& circle, b2PolygonShape& polygon) {
  if (piece.kind == ColliderPiece2D::Kind::Circle) {
    circle.m_p.Set(piece.center.x, piece.center.y);
    circle.m_radius = piece.radius;
    return &circle;
  }
  b2Vec2 points[ColliderPiece2D::kMaxPoints];
  for (int i = 0; i < piece.pointCount; ++i) {
    points[i].Set(piece.points[static_cast<size_t>(i)].x, piece.points[static_cast<size_t>(i)].y);
  }
  polygon.Set(points, piece.pointCount);
  return &polygon;
}

}  // namespace engine::detail
