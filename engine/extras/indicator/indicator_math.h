#pragma once
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

// Where an off-screen indicator goes.
struct IndicatorPlacement {
  bool onScreen = false;
  Vector2 position;    // pixels, origin bottom-left
  float angle = 0.0f;  // degrees, counter-clockwise from +x (screen right), in (-180, 180]
};

// Pure maths of an off-screen target indicator, in screen pixels (origin bottom-left, y up).
//
// The input is a target's screen point as Camera::WorldToScreenPoint gives it: z is the depth
// along the view axis, negative behind the camera, and a point behind a perspective camera comes
// out mirrored through the screen centre. The edge placement mirrors such a point back, so the
// arrow points to the side where the target really is.
struct IndicatorMath {
  // In front of the camera and strictly inside the screen.
  static bool IsOnScreen(Vector3 screenPoint, Vector2 screenSize);

  // The point where the line from the centre towards the target (mirrored when behind) meets the
  // rectangle centre +- halfExtents, and that line's angle. A target exactly behind the centre
  // points straight down.
  static IndicatorPlacement ClampToEdge(Vector3 screenPoint, Vector2 centre, Vector2 halfExtents);

  // On screen: the point itself, with the angle from the centre. Off screen (or behind): clamped
  // to the screen's edge inset by `margin` pixels on every side.
  static IndicatorPlacement Place(Vector3 screenPoint, Vector2 screenSize, float margin);

  // Angle of the direction from the centre to the target (mirrored when behind), in degrees.
  static float ArrowAngle(Vector3 screenPoint, Vector2 centre);

  static float Distance(Vector3 a, Vector3 b);
};

}  // namespace engine
