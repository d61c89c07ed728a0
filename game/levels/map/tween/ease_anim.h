#pragma once

namespace Tarnix {

// The 31 eases of the map's tweens, in this order from 0.
enum class EaseAnim {
  EaseLinear,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
};

// An ease: t seconds elapsed, c the change (end - start), d the duration; the offset from the
// start, c * k(t / d). Every k runs from 0 at the start to 1 at the end.
using EaseFunction = float (*)(float t, float c, float d);

// The ease of that name; EaseLinear for values outside the list.
EaseFunction EaseOf(EaseAnim ease);

}  // namespace Tarnix
