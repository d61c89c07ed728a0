#pragma once
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/core/math/rect.h"

namespace engine {

class Camera;
class RectTransform;

// Keeps a camera's viewport on a UI rectangle, so a camera of its own can show 3D content in a
// window of a screen: every frame, after the tweens, the camera's normalized rect becomes the
// part of the screen that `window` covers. The camera is switched off while the window is
// inactive or entirely off the screen, and on again when it comes back.
class RectViewport : public Behaviour {
 public:
  Ref<Camera> camera;
  Ref<RectTransform> window;

  // The window's rectangle on the screen, normalized and clipped to it (empty when off screen).
  Rect ScreenRect() const;

 protected:
  void LateUpdate() override;
};

}  // namespace engine
