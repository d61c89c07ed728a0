#pragma once
#include <cstdint>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

// The current World's seeded random numbers.
struct Random {
  static void InitState(uint32_t seed);
  static int Range(int min, int max);        // [min, max)
  static float Range(float min, float max);  // [min, max]
  static float value();                      // [0, 1]
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
};

}  // namespace engine
