/*
 * Converts between screen points, world points and a rectangle's own space, mainly for hit tests.
 * RectangleContainsScreenPoint builds on the local point conversion, which builds on the world
 * one, and a failure at any stage reads as no hit. The rectangle tests ignore the camera and treat
 * world x and y as screen pixels; WorldToScreenPoint instead projects through a given matrix.
 */
#include "engine/ui/rect/rect_transform_utility.h"

#include <cmath>

#include "engine/core/api/application.h"
#include "engine/core/math/vector4.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* /*camera*/, Vector3& worldPoint) {
  if (!rect) return false;
  // The position and rotation read below must reflect the current anchors.
  rect->ForceUpdateRectTransforms();
  Vector3 normal = rect->rotation() * Vector3::back();
  Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
  Vector3 direction = Vector3::forward();
  float facing = Vector3::Dot(direction, normal);
  // A rectangle seen edge-on has no single crossing point, and the division below would blow up.
  // worldPoint is left unwritten.
  if (std::fabs(facing) < 1e-6f) return false;
  // The distance may be negative, so a rectangle at negative z is found too. The normal's sign
  // cancels out, so either face can be hit.
  float t = Vector3::Dot(rect->position() - origin, normal) / facing;
  worldPoint = origin + direction * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // Solved in the rectangle's plane along its own x and y axes rather than through the inverse
  // matrix, so that a rectangle flattened in z (a scale tween to (1, 1, 0)) is still hit.
  const Vector3 ax = rect->TransformVector(Vector3::right());
  const Vector3 ay = rect->TransformVector(Vector3::up());
  const Vector3 d = world - rect->position();
  const float xx = Vector3::Dot(ax, ax), xy = Vector3::Dot(ax, ay), yy = Vector3::Dot(ay, ay);
  const float det = xx * yy - xy * xy;
  if (!(std::fabs(det) > 1e-12f)) return false;  // flat in x or y too: no area to hit
  const float dx = Vector3::Dot(d, ax), dy = Vector3::Dot(d, ay);
  // Solves d = x * ax + y * ay. With ax = (2, 0, 0), ay = (0, 1, 0) and d = (6, 3, 0), det is 4
  // and the result (3, 3). The xy terms matter when the axes are not perpendicular.
  localPoint = {(dx * yy - dy * xy) / det, (dy * xx - dx * xy) / det};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Matrix4x4& viewProjection, Vector3 worldPoint,
                                                 Vector2 screenSize) {
  Vector4 clip = viewProjection * Vector4(worldPoint.x, worldPoint.y, worldPoint.z, 1.0f);
  // There is nothing to divide by, and the zero result looks the same as a point at the screen's
  // origin.
  if (clip.w == 0.0f) return {};
  float nx = clip.x / clip.w;
  float ny = clip.y / clip.w;
  // Maps -1..1 to 0..size, so 0 on an 800 wide screen lands at 400.
  return {(nx + 1.0f) * 0.5f * screenSize.x, (ny + 1.0f) * 0.5f * screenSize.y};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Matrix4x4& viewProjection, Vector3 worldPoint) {
  return WorldToScreenPoint(viewProjection, worldPoint,
                            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

}  // namespace engine
