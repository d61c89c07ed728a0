#pragma once

namespace engine {

// Shapes of a tween's progress over time: linear and Robert Penner's set.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// Eased progress for t in [0,1]: 0 at t = 0 and 1 at t = 1 for every ease. Back and elastic
// eases leave [0,1] in between (they overshoot); t outside [0,1] is clamped.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
