#pragma once
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles.
//
// Every canvas is treated as screen-space overlay: UI world space is screen pixels (origin
// bottom-left, y up), so the camera arguments, which callers pass as the common engine has them,
// are accepted and not used. A screen point meets a rectangle where the line through it along
// +z crosses the rectangle's plane, so tilted rectangles work too.
struct RectTransformUtility {
  // The screen point in `rect`'s own space (pivot at the origin); false when the rectangle's
  // plane is edge-on to the screen or the rectangle is flat in x or y. A rectangle flat only in
  // z (scale (1, 1, 0)) works.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // Whether the point falls inside the rectangle (lower and left edges inside, upper and right not).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);

  // A UI world point on the screen: itself, as UI world space is screen pixels.
  static Vector2 WorldToScreenPoint(Vector3 uiWorldPoint) { return {uiWorldPoint.x, uiWorldPoint.y}; }
  // A scene world point on the screen through a camera's projection * view matrix (OpenGL clip
  // space), for a screen of the given size in pixels. Points behind the camera come out mirrored
  // by the perspective divide; check the camera's side first when it matters.
  static Vector2 WorldToScreenPoint(const Matrix4x4& viewProjection, Vector3 worldPoint, Vector2 screenSize);
  // As above, for the current World's screen.
  static Vector2 WorldToScreenPoint(const Matrix4x4& viewProjection, Vector3 worldPoint);
};

}  // namespace engine
