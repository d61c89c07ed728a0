#pragma once
#include "engine/core/object/behaviour.h"
#include "engine/ui/canvas/raycast_filter.h"

namespace engine {

// Clips the graphics below its object to its rectangle: the pointer only hits them inside it
// (a scroll view's viewport). The render layer clips the drawing the same way.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;
};

}  // namespace engine
