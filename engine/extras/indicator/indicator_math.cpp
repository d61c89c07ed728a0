/*
 * Turns a target's screen point into an indicator's position and angle. Place decides the case: an
 * on-screen point keeps its position, and the rest go to ClampToEdge with a rectangle shrunk by
 * the margin. ArrowAngle and ClampToEdge share Towards and AngleOf, so both mirror a point behind
 * the camera alike.
 */
#include "engine/extras/indicator/indicator_math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"

namespace engine {

namespace {
// Direction from the centre towards where the target really is.
Vector2 Towards(Vector3 screenPoint, Vector2 centre) {
  Vector2 d{screenPoint.x - centre.x, screenPoint.y - centre.y};
  if (screenPoint.z < 0) d = Vector2{-d.x, -d.y};
  return d;
}

// In (-180, 180]: atan2 of a negative zero y would give -180.
float AngleOf(Vector2 d) {
  const float degrees = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
  return degrees <= -180.0f ? 180.0f : degrees;
}
}  // namespace

bool IndicatorMath::IsOnScreen(Vector3 p, Vector2 size) {
  return p.z > 0 && p.x > 0 && p.x < size.x && p.y > 0 && p.y < size.y;
}

float IndicatorMath::ArrowAngle(Vector3 screenPoint, Vector2 centre) {
  const Vector2 d = Towards(screenPoint, centre);
  // At the exact centre there is no direction to measure, so a target behind points straight down,
  // as in ClampToEdge.
  if (d.x == 0 && d.y == 0) return screenPoint.z < 0 ? -90.0f : 0.0f;
  return AngleOf(d);
}

IndicatorPlacement IndicatorMath::ClampToEdge(Vector3 screenPoint, Vector2 centre, Vector2 halfExtents) {
  Vector2 d = Towards(screenPoint, centre);
  if (d.x == 0 && d.y == 0) d = Vector2{0, -1};
  // Scale the direction until it first touches a side.
  const float sx = d.x != 0 ? halfExtents.x / std::fabs(d.x) : Mathf::Infinity;
  const float sy = d.y != 0 ? halfExtents.y / std::fabs(d.y) : Mathf::Infinity;
  // The smaller scale is the side met first: half extents (100, 50) and d = (200, 50) give sx 0.5
  // and sy 1, so the offset is (100, 25).
  const float s = std::min(sx, sy);
  IndicatorPlacement out;
  out.position = {centre.x + d.x * s, centre.y + d.y * s};
  out.angle = AngleOf(d);
  return out;
}

IndicatorPlacement IndicatorMath::Place(Vector3 screenPoint, Vector2 screenSize, float margin) {
  const Vector2 centre{screenSize.x * 0.5f, screenSize.y * 0.5f};
  if (IsOnScreen(screenPoint, screenSize)) {
    return {true, {screenPoint.x, screenPoint.y}, ArrowAngle(screenPoint, centre)};
  }
  // A margin above half the screen gives a zero extent; a negative one would put the indicator on
  // the opposite side.
  const Vector2 half{std::max(0.0f, centre.x - margin), std::max(0.0f, centre.y - margin)};
  return ClampToEdge(screenPoint, centre, half);
}

float IndicatorMath::Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

}  // namespace engine
