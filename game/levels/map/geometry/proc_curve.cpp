/*
 * Computes point lists for offset lines, arcs and circles, and tangent points, from the arguments
 * alone. The circle functions turn angles in degrees into points through OnCircle, which works in
 * the XY plane and takes z from the centre. The two curve functions copy the given end points
 * unchanged and compute only the points between them.
 */
#include "game/levels/map/geometry/proc_curve.h"

#include <cmath>
#include <string>

#include "game/levels/map/float_text.h"
#include "game/levels/map/geometry/math_tx.h"

namespace Tarnix {

std::vector<Vector3> ProcCurve::SimpleCurve2D(Vector3 start, Vector3 end, int pointsCount, float h) {
  if (pointsCount <= 1) return {end};
  Vector2 shift;
  const float dx = end.x - start.x, dy = end.y - start.y;
  // A vertical chord has no finite slope, so the division is skipped and shift keeps its default.
  if (dx != 0) {
    const float slope = dy / dx;
    // Perpendicular to the chord direction (1, slope). The sign of h picks the side, so the length
    // applied next is its absolute value.
    const Vector2 normal = Vector2(-slope * h, h).normalized();
    shift = normal * std::fabs(h);
  }
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(pointsCount));
  points.push_back(start);
  for (int i = 1; i < pointsCount - 1; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pointsCount - 1);
    // Every inner point gets the same shift. From (0, 0) to (4, 0) with 5 points and h = 1, the
    // result is (0, 0), (1, 1), (2, 1), (3, 1), (4, 0).
    points.push_back(Vector3::LerpUnclamped(start, end, t) + Vector3(shift));
  }
  points.push_back(end);
  return points;
}

std::vector<Vector2> ProcCurve::ArcCurve2D(Vector2 start, Vector2 end, int sidePointsNumber, float h) {
  const int s = Mathf::Max(sidePointsNumber, 1);
  const Vector2 chord = end - start;
  const float length = chord.magnitude();
  // For a chord towards +x this points to -y, so a positive h bows the arc downwards. Coinciding
  // ends give no direction and no offset.
  const Vector2 normal = length > 0 ? Vector2(chord.y, -chord.x) / length : Vector2::zero();
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(2 * s + 1));
  points.push_back(start);
  for (int j = 1; j < 2 * s; ++j) {
    const float steps = static_cast<float>(j - s) / static_cast<float>(s);  // -1 .. 1 over the chord
    // A parabola that is 0 at both ends and h in the middle: with s = 2 and h = 4 the inner
    // offsets are 3, 4, 3.
    const float offset = h * (1 - steps * steps);
    points.push_back(Vector2::LerpUnclamped(start, end, static_cast<float>(j) / static_cast<float>(2 * s)) + normal * offset);
  }
  points.push_back(end);
  return points;
}

// A quarter turn that keeps the length: left takes (1, 0) to (0, 1), right to (0, -1).
Vector2 ProcCurve::Perpendicular(Vector2 v, bool left) { return left ? Vector2(-v.y, v.x) : Vector2(v.y, -v.x); }

namespace {
Vector3 OnCircle(Vector3 center, float radius, float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  return {center.x + std::cos(rad) * radius, center.y + std::sin(rad) * radius, center.z};
}
}  // namespace

std::vector<Vector3> ProcCurve::CirclePointsAroundZ(Vector3 startPoint, Vector3 center, float degAngle, int pointsCount) {
  if (pointsCount <= 0) return {};
  const Vector3 offset = startPoint - center;
  const float radius = offset.magnitude();
  const float a0 = MathTx::GetFullAngleOX({offset.x, offset.y});
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(pointsCount));
  points.push_back(startPoint);
  for (int i = 1; i < pointsCount; ++i) {
    // Divides by pointsCount, not by one less, so the end angle is left out: 360 degrees in 4
    // points gives turns of 0, 90, 180 and 270 without repeating the start.
    points.push_back(OnCircle(center, radius, a0 + degAngle * static_cast<float>(i) / static_cast<float>(pointsCount)));
  }
  return points;
}

std::array<Vector2, 2> ProcCurve::GetTangenteToCircleFromOuterPoint(Vector2 center, float circleRadius, Vector2 outerPoint) {
  const float d = Vector2::Distance(center, outerPoint);
  if (d < circleRadius || d <= 0) {
    Debug::Log("No tangents, point inside circle");
    // The centre given twice marks failure, so callers can tell it from real tangent points.
    return {center, center};
  }
  const Vector2 u = (outerPoint - center) / d;
  const float r2 = circleRadius * circleRadius;
  // Distance from the centre to the chord joining both tangent points. For radius 3 and d = 5 it
  // is 1.8, and half the chord is 2.4.
  const float along = r2 / d;
  // For an outer point on the circle the difference is about 0 and may round below it; fmax keeps
  // the root from giving NaN.
  const float halfChord = std::sqrt(std::fmax(r2 - along * along, 0.0f));
  const Vector2 base = center + u * along;
  const Vector2 side = Perpendicular(u, true) * halfChord;
  return {base + side, base - side};
}

std::vector<Vector3> ProcCurve::ArcPoints(Vector3 center, float circleRadius, float startAngle, float endAngle, int pointsCount) {
  if (startAngle == endAngle || pointsCount < 2) return {OnCircle(center, circleRadius, startAngle)};
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(pointsCount));
  // Both ends are included here: 0 to 90 degrees in 4 points steps by 30. An end below the start
  // gives a negative step and a clockwise arc.
  const float step = (endAngle - startAngle) / static_cast<float>(pointsCount - 1);
  for (int i = 0; i < pointsCount; ++i) points.push_back(OnCircle(center, circleRadius, startAngle + step * static_cast<float>(i)));
  return points;
}

std::vector<Vector3> ProcCurve::ArcPoints(Vector3 center, float circleRadius, Vector2 startDirection, Vector2 endDirection,
                                          int pointsCount) {
  const float startAngle = MathTx::GetFullAngleOX(startDirection);
  const float endAngle = MathTx::GetFullAngleOX(endDirection);
  Debug::Log("startAngle: " + FloatText(startAngle));
  Debug::Log("endAngle: " + FloatText(endAngle));
  // Catches nearly equal vectors. Parallel ones of different length, such as (1, 0) and (2, 0),
  // pass, but their equal angles give a single point in the other overload.
  if (pointsCount < 2 || (startDirection - endDirection).sqrMagnitude() < 1e-10f) {
    return {OnCircle(center, circleRadius, startAngle)};
  }
  // Both angles lie in 0..360 and are not unwrapped: a start at 350 and an end at 10 sweep 340
  // degrees clockwise through 180, not 20 across the x axis.
  return ArcPoints(center, circleRadius, startAngle, endAngle, pointsCount);
}

}  // namespace Tarnix
