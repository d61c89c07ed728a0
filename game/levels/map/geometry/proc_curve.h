#pragma once
#include <array>
#include <vector>

#include "game/levels/map/tarnix.h"

namespace Tarnix {

// Procedural point lists in the xy plane.
struct ProcCurve {
  // pointsCount points from start to end (end last): the inner ones at even steps on the line,
  // shifted |h| to one side (the sign of h picks it) unless the line is vertical. A count of 1 or
  // less gives the end point alone.
  static std::vector<Vector3> SimpleCurve2D(Vector3 start, Vector3 end, int pointsCount, float h);
  // 2s + 1 points (s = sidePointsNumber, at least 1) from start to end: an arch that stands h off
  // the chord's middle along the chord's normal (dy, -dx) / |chord| and falls as 1 - (i / s)^2 at
  // the i-th step towards either end. A chord of no length gives no arch.
  static std::vector<Vector2> ArcCurve2D(Vector2 start, Vector2 end, int sidePointsNumber, float h);
  // v turned a quarter to the left (-y, x) or to the right (y, -x).
  static Vector2 Perpendicular(Vector2 v, bool left);
  // pointsCount points: startPoint, then points on the circle about center through startPoint
  // (radius |startPoint - center|) at degAngle * i / pointsCount degrees further (i = 1 ..
  // pointsCount - 1), at center's z. A count of 0 or less gives none.
  static std::vector<Vector3> CirclePointsAroundZ(Vector3 startPoint, Vector3 center, float degAngle, int pointsCount);
  // The two points where the tangents from outerPoint touch the circle (the left one first, seen
  // from the center towards outerPoint). A point inside the circle, or at a circle's center, has
  // none: "No tangents, point inside circle" is logged and both points are the center.
  static std::array<Vector2, 2> GetTangenteToCircleFromOuterPoint(Vector2 center, float circleRadius, Vector2 outerPoint);
  // pointsCount points on the circle from startAngle to endAngle (degrees) in even steps, at
  // center's z. With equal angles or fewer than 2 points asked: the single point at startAngle.
  static std::vector<Vector3> ArcPoints(Vector3 center, float circleRadius, float startAngle, float endAngle, int pointsCount);
  // The same between the directions' angles to the x axis (logged as "startAngle: a" and
  // "endAngle: b"); directions less than 1e-5 apart count as equal.
  static std::vector<Vector3> ArcPoints(Vector3 center, float circleRadius, Vector2 startDirection, Vector2 endDirection,
                                        int pointsCount);
};

}  // namespace Tarnix
