#pragma once
#include "engine/core/object/behaviour.h"

namespace content::puzzles {

// Keeps the orthographic camera on its object seeing world units as screen pixels, (0, 0) at the
// screen's bottom-left: where a screen-space canvas puts its pieces, so that presses and the
// drags' screen-to-world points land on them. Fitted when enabled and after every frame, for a
// window that changes size.
class PixelCamera : public engine::Behaviour {
 public:
  static constexpr float kDistance = 100;  // in front of the canvas, looking along +z

  void Fit();

 protected:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

}  // namespace content::puzzles
