#pragma once
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"
#include "engine/extras/indicator/indicator_target.h"

namespace engine {

class Camera;

// The off-screen target indicator of a HUD: which targets it points at, where a target lies on
// the screen and which way an arrow from a centre points at it. It draws nothing itself; a HUD
// component reads it every frame and turns its own arrow.
class OffScreenIndicator : public Behaviour {
 public:
  // The targets it points at: IndicatorTarget::Enabled(), oldest enabling first.
  std::vector<IndicatorTarget*> targets() const { return IndicatorTarget::Enabled(); }
  // The first of them, none when there is none. Unlike targets(), it allocates nothing, so a
  // HUD can ask every frame.
  IndicatorTarget* FirstTarget() const;
  bool HasTarget() const { return FirstTarget() != nullptr; }

  // The target's screen point through the camera (pixels, z the depth along the view; negative
  // behind it, see IndicatorMath). The origin without a camera.
  static Vector3 ScreenPosition(const Camera* camera, Vector3 worldPosition);
  // The angle in radians, counter-clockwise from screen right, of an arrow at the edge of the
  // rectangle centre +- bounds that points towards the screen point (a point behind the camera
  // is mirrored back first, so the arrow shows the side where the target really is).
  static float ArrowAngle(Vector3 screenPosition, Vector3 screenCentre, Vector3 screenBounds);
};

}  // namespace engine
