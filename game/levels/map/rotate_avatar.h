#pragma once
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/levels/map/level_button.h"

namespace Tarnix {

// The avatar marker on the current level's button. Every frame (late, after the scroll view has
// moved the map) it takes the button's world position, turns towards 180 degrees in the upper half
// of its parent (anchored y above 0) or 0 in the lower half, the shorter way round at twice the
// frame time of the gap a frame, and wobbles +-5 degrees; maskRect is turned back by the marker's
// turn as it stood before the frame. Without a current button or a canvas (mainCanvas, else the
// map's) it does nothing.
class RotateAvatar : public Behaviour {
 public:
  Ref<RectTransform> Group;
  Ref<RectTransform> maskRect;
  float groupAngleZ = 0;
  bool topHalf = false;
  Ref<LevelButton> activeButton;
  Ref<Canvas> mainCanvas;

  void Start() override;
  void LateUpdate() override;
  // After the scroll view's own late update.
  int ExecutionOrder() const override { return 100; }
};

}  // namespace Tarnix
