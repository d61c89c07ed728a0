#pragma once

#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers for game logic. Angles are in degrees unless a function takes radians (the
// trigonometric wrappers do).
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // Smallest positive float (a denormal), as used by Approximately.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // t clamped to [0,1].
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0,1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Lerp along the shorter way round the circle; the result is not wrapped into [0,360).
  static float LerpAngle(float a, float b, float t);
  // Shortest signed difference target - current, in (-180,180].
  static float DeltaAngle(float current, float target);
  // Steps toward target by at most maxDelta without overshooting; a negative maxDelta moves away.
  static float MoveTowards(float current, float target, float maxDelta);
  // MoveTowards that goes the shorter way round; once within reach it returns target as given.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Critically damped approach to target; velocity carries state between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  // Hermite ease between from and to, t clamped to [0,1].
  static float SmoothStep(float from, float to, float t);
  // t wrapped into [0,length): unlike fmod, negative t wraps too.
  static float Repeat(float t, float length);
  // t bounced between 0 and length.
  static float PingPong(float t, float length);
  // Equal within a relative tolerance of 1e-6 (or a few denormals near zero).
  static bool Approximately(float a, float b);

  // Rounding: halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
  static float Round(float f);
  static int RoundToInt(float f);
  static float Floor(float f);
  static float Ceil(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  static constexpr int Abs(int i) { return i < 0 ? -i : i; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // An empty list gives 0.
  static float Min(std::initializer_list<float> values);
  static int Min(std::initializer_list<int> values);
  static float Max(std::initializer_list<float> values);
  static int Max(std::initializer_list<int> values);

  static float Sqrt(float f);
  static float Pow(float f, float p);
  static float Exp(float power);
  static float Log(float f);  // natural logarithm
  static float Log(float f, float base);
  static float Log10(float f);
  static float Sin(float radians);
  static float Cos(float radians);
  static float Tan(float radians);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);

  // Strictly positive powers of two only.
  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // Nearest power of two; ties go up, values below 1 give 1, large values stop at 2^30.
  static int ClosestPowerOfTwo(int value);
  // Smallest power of two >= value; values below 1 give 1, large values stop at 2^30.
  static int NextPowerOfTwo(int value);
};

}  // namespace engine
