#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as seen in the current frame (see InputState::Latch).
struct Touch {
  int fingerId = -1;
  Vector2 position = Vector2::zero();
  // Movement since the previous frame; zero on Began and Stationary.
  Vector2 deltaPosition = Vector2::zero();
  TouchPhase phase = TouchPhase::Canceled;
  int tapCount = 1;
  // Time since the previous frame this finger was seen in; 0 on Began.
  float deltaTime = 0;
};

}  // namespace engine
