/*
 * Implements the scalar helpers that are not constexpr in the header. The angle functions build on
 * one another: Repeat wraps a difference into one turn, DeltaAngle picks the shorter signed way,
 * and LerpAngle and MoveTowardsAngle apply it to the unwrapped start angle. Nothing is stored
 * between calls; SmoothDamp carries its motion in the caller's velocity variable.
 */
#include "engine/core/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
// Exactly 180 stays positive.
float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning target itself, not a computed sum, lets callers compare for arrival exactly. A
  // negative maxDelta never passes this test, so the step below leads away.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // With a negative maxDelta both comparisons cannot hold, so moving away still works. Going from
  // 350 to 10 by 15 gives 365, not 5.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Critically damped spring, integrated with a rational approximation of exp(-omega*dt).
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance caps the speed: the spring pulls toward a point at most maxSpeed *
  // smoothTime away, and the real target is kept for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float originalTarget = target;
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot: stop on the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Clearing velocity as well keeps the next call from carrying on past the target.
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve 3t^2 - 2t^3 is flat at both ends; t = 0.25 gives 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Floor, unlike truncation, wraps negatives upward: -30 with length 360 gives -30 + 360 = 330. The
// clamp absorbs rounding in the quotient. Length must be positive.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
  // The denormal floor is what makes 0 equal 0, since the comparison is strict and the relative
  // part is then 0.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
  // Done by hand rather than through the FPU rounding mode so the result never depends on it.
  const float lower = std::floor(f);
  const float fraction = f - lower;  // exact for floats
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  // An exact half goes to whichever neighbour is even: 2.5 has lower 2 and stays there, -2.5 has
  // lower -3 and moves up to -2.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }
// Floor must come before the cast, which truncates toward zero: -1.5 gives -2, not -1. The result
// must fit an int.
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

// std::min and std::max need at least one element, hence the size check in these four.
float Mathf::Min(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::min(values); }
int Mathf::Min(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::min(values); }
float Mathf::Max(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::max(values); }
int Mathf::Max(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

int Mathf::ClosestPowerOfTwo(int value) {
  const int upper = NextPowerOfTwo(value);
  const int lower = upper > 1 ? upper / 2 : 1;
  // For 5 the distances to 4 and 8 are 1 and 3, so 4 wins; for 6 they tie and the strict
  // comparison picks 8.
  return (value - lower < upper - value) ? lower : upper;
}

int Mathf::NextPowerOfTwo(int value) {
  // The loop stops at 2^30 because another doubling would not fit a 32-bit signed int.
  int power = 1;
  while (power < value && power < (1 << 30)) power <<= 1;
  return power;
}

}  // namespace engine
