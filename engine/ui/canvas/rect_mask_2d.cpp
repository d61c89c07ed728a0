/*
 * Answers pointer hit tests with the object's own rectangle; an object without one clips nothing,
 * so each point passes.
 */
#include "engine/ui/canvas/rect_mask_2d.h"

#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/rect/rect_transform_utility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
  const auto* rect = AsRect(transform());
  return !rect || RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

}  // namespace engine
