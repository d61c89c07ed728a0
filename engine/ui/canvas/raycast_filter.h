#pragma once
#include "engine/core/math/vector2.h"

namespace engine {

class Camera;

// A component that can veto a pointer hit on the graphics at or below its object (canvas groups
// that let the pointer through, masks that clip). Graphics ask every filter from their own object
// up to the canvas.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace engine
