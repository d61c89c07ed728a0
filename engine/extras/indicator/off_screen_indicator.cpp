/*
 * Answers a HUD's questions from the World's target registry, the camera and IndicatorMath,
 * keeping no state of its own.
 */
#include "engine/extras/indicator/off_screen_indicator.h"

#include "engine/core/math/mathf.h"
#include "engine/core/world/world.h"
#include "engine/extras/indicator/indicator_math.h"
#include "engine/render/camera/camera.h"

namespace engine {

IndicatorTarget* OffScreenIndicator::FirstTarget() const {
  World* world = World::current();
  // The registry can be absent, which counts as having no target.
  IndicatorTargetRegistry* registry = world ? world->FindSystem<IndicatorTargetRegistry>() : nullptr;
  return registry ? registry->first() : nullptr;
}

Vector3 OffScreenIndicator::ScreenPosition(const Camera* camera, Vector3 worldPosition) {
  return camera ? camera->WorldToScreenPoint(worldPosition) : Vector3::zero();
}

float OffScreenIndicator::ArrowAngle(Vector3 screenPosition, Vector3 screenCentre, Vector3 screenBounds) {
  // The bounds only shape the position, which is dropped here; a point straight above the centre
  // gives 90 degrees, about 1.571 radians.
  const IndicatorPlacement placement =
      IndicatorMath::ClampToEdge(screenPosition, {screenCentre.x, screenCentre.y}, {screenBounds.x, screenBounds.y});
  return placement.angle * Mathf::Deg2Rad;
}

}  // namespace engine
