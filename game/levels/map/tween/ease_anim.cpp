/*
 * Turns an EaseAnim value into a function that gives a tween's offset from its start. Each curve
 * is written as k(x) over 0 to 1, the Ease template scales it by duration and change, and kEases
 * lists the results for EaseOf to index. The functions hold no state, so tweens can share the
 * returned pointers.
 */
#include "game/levels/map/tween/ease_anim.h"

#include <cmath>
#include <iterator>

#include "game/levels/map/tarnix.h"

namespace Tarnix {

namespace {

// Single precision throughout, constants included.
constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = kPi / 2;
constexpr float kBack = 1.70158f;
// The added 1 makes the curve land on its end: InBack(1) is kBack1 - kBack, which is 1.
constexpr float kBack1 = kBack + 1;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kBackInOut1 = kBackInOut + 1;

// Four arcs of one parabola, the later ones lifted so that they meet at 1. At u = 1 the last gives
// 7.5625 x (0.125 / 2.75)^2 + 0.984375 = 0.015625 + 0.984375 = 1.
float Bounce(float u) {
  if (u < 1 / 2.75f) return 7.5625f * u * u;
  if (u < 2 / 2.75f) {
    u -= 1.5f / 2.75f;
    return 7.5625f * u * u + 0.75f;
  }
  if (u < 2.5f / 2.75f) {
    u -= 2.25f / 2.75f;
    return 7.5625f * u * u + 0.9375f;
  }
  u -= 2.625f / 2.75f;
  return 7.5625f * u * u + 0.984375f;
}

float Pow2(float e) { return std::pow(2.0f, e); }

// k(x) of each ease, x = t / d.
float Linear(float x) { return x; }
float InSine(float x) { return 1 - std::cos(x * kHalfPi); }
float OutSine(float x) { return std::sin(x * kHalfPi); }
float InOutSine(float x) { return (1 - std::cos(x * kPi)) / 2; }
float InQuad(float x) { return x * x; }
float OutQuad(float x) { return x * (2 - x); }
// The two halves mirror each other: 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutQuad(float x) { return x < 0.5f ? 2 * x * x : -1 + x * (4 - 2 * x); }
float InCubic(float x) { return x * x * x; }
float OutCubic(float x) { x -= 1; return x * x * x + 1; }
float InOutCubic(float x) { if (x < 0.5f) return 4 * x * x * x; x -= 1; return 1 + 4 * x * x * x; }
float InQuart(float x) { return x * x * x * x; }
float OutQuart(float x) { x -= 1; return 1 - x * x * x * x; }
float InOutQuart(float x) { if (x < 0.5f) return 8 * x * x * x * x; x -= 1; return 1 - 8 * x * x * x * x; }
float InQuint(float x) { return x * x * x * x * x; }
float OutQuint(float x) { x -= 1; return 1 + x * x * x * x * x; }
float InOutQuint(float x) { if (x < 0.5f) return 16 * x * x * x * x * x; x -= 1; return 1 + 16 * x * x * x * x * x; }
// Without the test the start would give 2^-10, about 0.001, and not 0.
float InExpo(float x) { return x == 0 ? 0 : Pow2(10 * (x - 1)); }
float OutExpo(float x) { return x == 1 ? 1 : 1 - Pow2(-10 * x); }
float InOutExpo(float x) {
  if (x == 0) return 0;
  if (x == 1) return 1;
  const float y = 2 * x;
  return y < 1 ? Pow2(10 * (y - 1)) / 2 : (2 - Pow2(-10 * (y - 1))) / 2;
}
// Needs x within -1..1, or the root is NaN; SimpleTweenObject::Step switches to the end value
// before t can pass d.
float InCirc(float x) { return 1 - std::sqrt(1 - x * x); }
float OutCirc(float x) { x -= 1; return std::sqrt(1 - x * x); }
float InOutCirc(float x) {
  const float y = 2 * x;
  if (y < 1) return (1 - std::sqrt(1 - y * y)) / 2;
  const float z = y - 2;
  return (std::sqrt(1 - z * z) + 1) / 2;
}
// Dips below 0 on the way, to about -0.088 at x = 0.5, so a tween can leave the range between its
// start and end.
float InBack(float x) { return x * x * (kBack1 * x - kBack); }
float OutBack(float x) { x -= 1; return 1 + x * x * (kBack1 * x + kBack); }
float InOutBack(float x) {
  const float y = 2 * x;
  if (y < 1) return y * y * (kBackInOut1 * y - kBackInOut) / 2;
  const float z = y - 2;
  return (z * z * (kBackInOut1 * z + kBackInOut) + 2) / 2;
}
// The elastic forms are 0/0 at one point; there each takes its limit (0, 1 and 1/2).
float InElastic(float x) { return x == 0 ? 0 : 1 + (0.04f - 0.04f / x) * std::sin(25 * x); }
float OutElastic(float x) { return x == 1 ? 1 : 0.04f * x / (x - 1) * std::sin(25 * (x - 1)); }
float InOutElastic(float x) {
  const float y = x - 0.5f;
  if (y == 0) return 0.5f;
  if (y < 0) return (0.02f + 0.01f / y) * std::sin(50 * y);
  return 1 + (0.02f - 0.01f / y) * std::sin(50 * y);
}
float InBounce(float x) { return 1 - Bounce(1 - x); }
float OutBounce(float x) { return Bounce(x); }
float InOutBounce(float x) { return x < 0.5f ? (1 - Bounce(1 - 2 * x)) / 2 : Bounce(2 * x - 1) / 2 + 0.5f; }

template <float (*K)(float)>
float Ease(float t, float c, float d) {
  return c * K(t / d);
}

// The order has to follow EaseAnim, as EaseOf uses the enum's number as the index; the assert
// below checks the count alone.
constexpr EaseFunction kEases[] = {
    Ease<Linear>,
    Ease<InSine>, Ease<OutSine>, Ease<InOutSine>,
    Ease<InQuad>, Ease<OutQuad>, Ease<InOutQuad>,
    Ease<InCubic>, Ease<OutCubic>, Ease<InOutCubic>,
    Ease<InQuart>, Ease<OutQuart>, Ease<InOutQuart>,
    Ease<InQuint>, Ease<OutQuint>, Ease<InOutQuint>,
    Ease<InExpo>, Ease<OutExpo>, Ease<InOutExpo>,
    Ease<InCirc>, Ease<OutCirc>, Ease<InOutCirc>,
    Ease<InBack>, Ease<OutBack>, Ease<InOutBack>,
    Ease<InElastic>, Ease<OutElastic>, Ease<InOutElastic>,
    Ease<InBounce>, Ease<OutBounce>, Ease<InOutBounce>,
};
static_assert(std::size(kEases) == 31);

}  // namespace

EaseFunction EaseOf(EaseAnim ease) {
  // Compared as an int, so that a value cast from outside the list, such as 31 or -1, falls to the
  // linear entry.
  const int i = static_cast<int>(ease);
  return i >= 1 && i < static_cast<int>(std::size(kEases)) ? kEases[i] : kEases[0];
}

}  // namespace Tarnix
