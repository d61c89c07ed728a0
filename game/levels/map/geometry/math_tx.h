#pragma once
#include <cstdint>

#include "game/levels/map/tarnix.h"

namespace Tarnix {

// Small math helpers of the level-map package.
struct MathTx {
  // The angle in degrees from the x axis to v, counter-clockwise, in 0..360: the unsigned angle
  // between v and (1, 0), or 360 minus it when v.y < 0. 0 when |v| is below 1e-15. Measured in
  // double, so very large vectors keep their angle.
  static float GetFullAngleOX(Vector2 v);

  // a + (b - a) * t with t limited to 0..1. The integer forms compute in double (b - a cannot
  // overflow), round halves to the even neighbour and give a at t = 0 and b at t = 1 exactly.
  static int Lerp(int a, int b, float t);
  static int64_t Lerp(int64_t a, int64_t b, float t);
  static double Lerp(double a, double b, float t);
};

}  // namespace Tarnix
