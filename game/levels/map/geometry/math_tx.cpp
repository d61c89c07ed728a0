#include "game/levels/map/geometry/math_tx.h"

#include <algorithm>
#include <cmath>

namespace Tarnix {

float MathTx::GetFullAngleOX(Vector2 v) {
  const double x = v.x, y = v.y;
  const double length = std::hypot(x, y);
  if (length < 1e-15) return 0;
  const double angle = std::acos(std::clamp(x / length, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
  return static_cast<float>(y < 0 ? 360.0 - angle : angle);
}

namespace {

template <class I>
I LerpWhole(I a, I b, float t) {
  if (!(t > 0)) return a;  // NaN too
  if (t >= 1) return b;
  const double da = static_cast<double>(a), db = static_cast<double>(b);
  const double rounded = std::nearbyint(da + (db - da) * static_cast<double>(t));  // halves to even
  // Rounding may step past an end that double cannot hold exactly; the result stays between a and b.
  const I lo = std::min(a, b), hi = std::max(a, b);
  const bool atHi = rounded >= static_cast<double>(hi), atLo = rounded <= static_cast<double>(lo);
  if (atHi && atLo) return t < 0.5f ? a : b;  // ends that double cannot tell apart
  if (atHi) return hi;
  if (atLo) return lo;
  return static_cast<I>(rounded);
}

}  // namespace

int MathTx::Lerp(int a, int b, float t) { return LerpWhole(a, b, t); }
int64_t MathTx::Lerp(int64_t a, int64_t b, float t) { return LerpWhole(a, b, t); }
double MathTx::Lerp(double a, double b, float t) { return a + (b - a) * static_cast<double>(Mathf::Clamp01(t)); }

}  // namespace Tarnix
