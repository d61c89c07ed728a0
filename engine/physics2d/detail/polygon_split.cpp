/*
 * Cuts a polygon outline into convex pieces small enough for Box2D. SplitPolygon cleans the
 * points, turns them counter-clockwise and picks one of three ways: a small convex outline goes
 * out whole, a large one as a fan, and a concave one is clipped ear by ear. The later tests rely
 * on the counter-clockwise order, where a positive Cross means a convex corner.
 */
#include "engine/physics2d/detail/polygon_split.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::detail {

namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1. Doubles keep the sign reliable for thin corners.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Shoelace sum: twice the area, negative when the points run clockwise.
double SignedArea2(const std::vector<Vector2>& p) {
  double sum = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

void AddTriangle(Vector2 a, Vector2 b, Vector2 c, std::vector<ColliderPiece2D>& out) {
  Vector2 t[3] = {a, b, c};
  out.push_back(ColliderPiece2D::Polygon(t, 3));
}

}  // namespace

void SplitPolygon(std::vector<Vector2> points, std::vector<ColliderPiece2D>& out) {
  std::vector<Vector2> p;
  for (Vector2 v : points) {
    if (p.empty() || !(p.back() == v)) p.push_back(v);
  }
  while (p.size() > 1 && p.front() == p.back()) p.pop_back();
  if (p.size() < 3) return;
  double area2 = SignedArea2(p);
  if (!std::isfinite(area2) || area2 == 0.0) return;
  if (area2 < 0) std::reverse(p.begin(), p.end());
  const size_t n = p.size();
  // A flatness tolerance relative to the outline's size.
  double extent = 0;
  for (Vector2 v : p) extent = std::max({extent, std::fabs(static_cast<double>(v.x - p[0].x)), std::fabs(static_cast<double>(v.y - p[0].y))});
  // Cross grows with the square of lengths, so the tolerance does too: an extent of 10 gives 1e-7.
  const double flat = 1e-9 * extent * extent;

  bool convex = true;
  for (size_t i = 0; i < n && convex; ++i) convex = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) >= -flat;
  if (convex) {
    if (n <= static_cast<size_t>(ColliderPiece2D::kMaxPoints)) {
      out.push_back(ColliderPiece2D::Polygon(p.data(), static_cast<int>(n)));
      return;
    }
    // Fans from the first point, at most 8 points each.
    for (size_t i = 1; i + 1 < n;) {
      // With p[0] this makes at most 8 points. For n = 12 the parts are p0, p1 to p7 and then p0,
      // p7 to p11; p7 is shared so that no gap is left.
      size_t j = std::min(i + 6, n - 1);
      Vector2 part[ColliderPiece2D::kMaxPoints];
      int count = 0;
      part[count++] = p[0];
      for (size_t k = i; k <= j; ++k) part[count++] = p[k];
      out.push_back(ColliderPiece2D::Polygon(part, count));
      i = j;
    }
    return;
  }

  // Ear clipping: cut off convex corners that hold no other point.
  std::vector<size_t> ring(n);
  for (size_t i = 0; i < n; ++i) ring[i] = i;
  // Each pass removes one corner or returns, so the loop ends. Six points clipped without flat
  // corners give three ears here and a fourth triangle after the loop.
  while (ring.size() > 3) {
    const size_t m = ring.size();
    bool cut = false;
    for (size_t k = 0; k < m && !cut; ++k) {
      Vector2 a = p[ring[(k + m - 1) % m]], b = p[ring[k]], c = p[ring[(k + 1) % m]];
      if (Cross(a, b, c) <= flat) continue;
      bool holdsPoint = false;
      for (size_t q = 0; q < m && !holdsPoint; ++q) {
        Vector2 v = p[ring[q]];
        // Compared by position, not index, so another vertex lying exactly on a corner does not
        // block the ear.
        if (v == a || v == b || v == c) continue;
        holdsPoint = InTriangle(v, a, b, c);
      }
      if (holdsPoint) continue;
      AddTriangle(a, b, c, out);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      cut = true;
    }
    if (cut) continue;
    // No ear: drop a flat corner if there is one, else the outline crosses itself.
    bool dropped = false;
    for (size_t k = 0; k < m && !dropped; ++k) {
      if (std::fabs(Cross(p[ring[(k + m - 1) % m]], p[ring[k]], p[ring[(k + 1) % m]])) <= flat) {
        // A flat corner encloses next to nothing, so it goes without a triangle, and its
        // neighbours may then form an ear.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
        dropped = true;
      }
    }
    if (!dropped) return;
  }
  if (ring.size() == 3 && Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > flat) AddTriangle(p[ring[0]], p[ring[1]], p[ring[2]], out);
}

}  // namespace engine::detail
